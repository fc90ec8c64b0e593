/*
 * Runs the loading, repairing, importing and saving of group names against real files in a
 * temporary folder. A test creates the data folders first, since the number of group folders found
 * decides how many names a load returns, then puts a names file in place and loads it. The file
 * holds the selected position on its first line and the names after it, in code page 932. The
 * helpers build both the input files and the expected bytes from the same lists.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/text/TextLines.h"
#include "store/DataFolders.h"
#include "store/GroupNames.h"
#include "tests/support/TempFolder.h"

using namespace store;
using testsupport::Cp932;
using testsupport::TempFolder;

namespace {

QString Root(const TempFolder& temp) { return temp.path() + u'/'; }

// The position takes the first line, so name i stands on line i + 1 counted from 0: with 7 and the
// names g0 and g1, the lines are 7, g0, g1.
QByteArray NamesFile(int selected, const QStringList& names) {
    return Cp932(platform::text::JoinLinesCrLf(QStringList{QString::number(selected)} + names));
}

// The number in a name is its position, so a name that has moved shows in a failed comparison: "g"
// and 3 give g0, g1, g2.
QStringList Names(const QString& prefix, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names.append(prefix + QString::number(i));
    return names;
}

}  // namespace

TEST(GroupNames, FirstStartWritesDefaultsAndSelectsGroup0) {
    TempFolder temp;
    CreateDataFolders(Root(temp));
    GroupList list = LoadGroupNames(Root(temp));
    EXPECT_EQ(list.names, DefaultGroupNames(60));
    EXPECT_EQ(list.names[59], QStringLiteral("ｸﾞﾙｰﾌﾟ 59"));
    EXPECT_EQ(list.selected, 0);
    EXPECT_FALSE(list.damaged);
    // The new file stores -1 as its position, yet the load reports 0, because a stored position
    // outside the list stands for group 0.
    EXPECT_EQ(temp.read(QStringLiteral("Add_Data/addex.ini")), NamesFile(-1, DefaultGroupNames()));
}

TEST(GroupNames, ThirtyStoredNamesGetDefaultsForTheNewFoldersAndKeepTheSelection) {
    TempFolder temp;
    CreateDataFolders(Root(temp));
    // Thirty names are a whole file, not a damaged one, even with 60 folders: positions 30 to 59
    // get default names and the stored position 7 stays valid.
    temp.write(QStringLiteral("Add_Data/addex.ini"), NamesFile(7, Names("友人", 30)));
    GroupList list = LoadGroupNames(Root(temp));
    ASSERT_EQ(list.names.size(), 60);
    EXPECT_EQ(list.names[29], QStringLiteral("友人29"));
    EXPECT_EQ(list.names[30], QStringLiteral("ｸﾞﾙｰﾌﾟ 30"));
    EXPECT_EQ(list.selected, 7);
    EXPECT_FALSE(list.damaged);
}

TEST(GroupNames, AFileWithLfLineEndsReadsAsItsCrLfForm) {
    TempFolder temp;
    CreateDataFolders(Root(temp));
    // No CR LF is left in the file, so a reader that split at CR LF alone would take position and
    // names as one single line.
    temp.write(QStringLiteral("Add_Data/addex.ini"),
               NamesFile(7, Names("友人", 60)).replace("\r\n", "\n"));
    GroupList list = LoadGroupNames(Root(temp));
    EXPECT_EQ(list.names, Names("友人", 60));
    EXPECT_EQ(list.selected, 7);
    EXPECT_FALSE(list.damaged);
}

TEST(GroupNames, ShortFileIsRepairedWithFillersAndFlaggedDamaged) {
    TempFolder temp;
    CreateDataFolders(Root(temp));
    temp.write(QStringLiteral("Add_Data/addex.ini"), NamesFile(3, Names("g", 25)));
    GroupList list = LoadGroupNames(Root(temp));
    EXPECT_TRUE(list.damaged);
    ASSERT_EQ(list.names.size(), 60);
    EXPECT_EQ(list.names[24], QStringLiteral("g24"));
    // Two kinds of repair meet here. The 25 stored names fall short of 30, so positions 25 to 29
    // get the filler name and the list counts as damaged; positions 30 to 59 get defaults, just as
    // after a whole file of 30 names.
    EXPECT_EQ(list.names.mid(25, 5), QStringList(5, kFillerGroupName));
    EXPECT_EQ(list.names[30], QStringLiteral("ｸﾞﾙｰﾌﾟ 30"));
    EXPECT_EQ(list.selected, 3);
}

TEST(GroupNames, NamesBeyondAMissingFolderAreDroppedAndGroup0Selected) {
    TempFolder temp;
    CreateDataFolders(Root(temp), 30);
    temp.write(QStringLiteral("Add_Data/addex.ini"), NamesFile(12, Names("g", 60)));
    // The first gap in the folder numbers ends the list: without Gro20 the names 0 to 19 stay,
    // though folders with higher numbers are still there.
    QDir(temp.file(QStringLiteral("Add_Data/Gro20"))).removeRecursively();
    GroupList list = LoadGroupNames(Root(temp));
    EXPECT_EQ(list.names, Names("g", 20));
    // The stored position 12 would still fit the 20 names left, but a list that lost names starts
    // again at group 0.
    EXPECT_EQ(list.selected, 0);
}

TEST(GroupNames, StoredPositionOutsideTheListSelectsGroup0) {
    TempFolder temp;
    CreateDataFolders(Root(temp));
    // Three ways for a position to be unusable: below the range, past the last of 60 names, and
    // not a number.
    for (const QByteArray& first : {QByteArray("-1"), QByteArray("99"), QByteArray("abc")}) {
        temp.write(QStringLiteral("Add_Data/addex.ini"),
                   first + "\r\n" + Cp932(platform::text::JoinLinesCrLf(Names("g", 60))));
        EXPECT_EQ(LoadGroupNames(Root(temp)).selected, 0) << first.constData();
    }
}

TEST(GroupNames, ANamesFileThatCannotBeWrittenKeepsTheNamesItWasToGet) {
    TempFolder temp;
    CreateDataFolders(Root(temp));
    // A write through this link fails as on a full disk; the file counts as missing.
    ASSERT_TRUE(QFile::link(temp.file(QStringLiteral("no/folder/x")),
                            temp.file(QStringLiteral("Add_Data/addex.ini"))));
    GroupList list = LoadGroupNames(Root(temp));
    // A failed write has its own flag and does not count as damage; the caller still gets a full
    // list to work with.
    EXPECT_TRUE(list.notWritten);
    EXPECT_FALSE(list.damaged);
    EXPECT_EQ(list.names, DefaultGroupNames(60));
    EXPECT_EQ(list.selected, 0);
}

TEST(GroupNames, OldFileIsImportedOnce) {
    TempFolder temp;
    CreateDataFolders(Root(temp));
    // Ten names and one more line: the oldest form.
    temp.write(QStringLiteral("Add_Data/add.ini"),
               Cp932(platform::text::JoinLinesCrLf(Names("旧", 10) << "0")));
    GroupList list = LoadGroupNames(Root(temp));
    ASSERT_EQ(list.names.size(), 60);
    // Of the eleven lines the last is no name: position 10 holds a default, not "0". The import
    // fills up to 30 names, and the load adds 30 to 59 for the other folders.
    EXPECT_EQ(list.names[9], QStringLiteral("旧9"));
    EXPECT_EQ(list.names[10], QStringLiteral("ｸﾞﾙｰﾌﾟ 10"));
    EXPECT_EQ(list.names[29], QStringLiteral("ｸﾞﾙｰﾌﾟ 29"));
    EXPECT_EQ(list.names[30], QStringLiteral("ｸﾞﾙｰﾌﾟ 30"));
    EXPECT_FALSE(list.damaged);
    // The imported names are stored in the newer file, again with -1 for no chosen group.
    EXPECT_TRUE(temp.read(QStringLiteral("Add_Data/addex.ini")).startsWith("-1\r\n"));

    // A missing old file is no error for the import; it still gives a list of 30 names.
    EXPECT_EQ(ImportOldGroupNames(temp.file("Add_Data/missing")).size(), 30);
    temp.write(QStringLiteral("Add_Data/add31.ini"),
               Cp932(platform::text::JoinLinesCrLf(Names("n", 30) << "0")));
    EXPECT_EQ(ImportOldGroupNames(temp.file("Add_Data/add31.ini")), Names("n", 30));
    // A shorter file keeps its names where they belong.
    temp.write(QStringLiteral("Add_Data/add5.ini"),
               Cp932(platform::text::JoinLinesCrLf(Names("n", 5))));
    // These five lines have no closing "0", and the fifth must still be read as a name.
    QStringList five = ImportOldGroupNames(temp.file("Add_Data/add5.ini"));
    EXPECT_EQ(five[4], QStringLiteral("n4"));
    EXPECT_EQ(five[5], QStringLiteral("ｸﾞﾙｰﾌﾟ 5"));
}

TEST(GroupNames, SaveWritesPositionAndNames) {
    TempFolder temp;
    CreateDataFolders(Root(temp));
    ASSERT_TRUE(SaveGroupNames(Root(temp), Names("g", 60), 7));
    EXPECT_EQ(temp.read(QStringLiteral("Add_Data/addex.ini")), NamesFile(7, Names("g", 60)));
    EXPECT_EQ(LoadGroupNames(Root(temp)).selected, 7);
}

TEST(GroupNames, SavedNameWithLineBreaksKeepsTheLaterNamesInPlace) {
    TempFolder temp;
    CreateDataFolders(Root(temp));
    QStringList names = Names("g", 60);
    // Written as they are, these breaks would add lines to the file and push name 4 and the later
    // ones out of place. Saving takes them out, so the name comes back shorter than it was given.
    names[3] = QStringLiteral("取引\r\n先\r");
    ASSERT_TRUE(SaveGroupNames(Root(temp), names, 4));
    GroupList loaded = LoadGroupNames(Root(temp));
    EXPECT_EQ(loaded.names.size(), 60);
    EXPECT_EQ(loaded.names[3], QStringLiteral("取引先"));
    EXPECT_EQ(loaded.names[4], QStringLiteral("g4"));
}

TEST(GroupNames, ConverterReadsWithoutRepairAndWritesTheOldFileWhenMissing) {
    TempFolder temp;
    CreateGroupFolders(Root(temp));
    GroupList none = LoadConverterGroupNames(Root(temp));
    EXPECT_EQ(none.names, DefaultGroupNames());
    EXPECT_EQ(none.selected, 0);

    // This load also brings 30 stored names up to 60 and turns -1 into group 0.
    temp.write(QStringLiteral("Add_Data/addex.ini"), NamesFile(-1, Names("g", 30)));
    GroupList list = LoadConverterGroupNames(Root(temp));
    EXPECT_EQ(list.names.size(), 60);
    EXPECT_EQ(list.selected, 0);

    ASSERT_TRUE(EnsureOldGroupNamesFile(Root(temp)));
    EXPECT_EQ(temp.read(QStringLiteral("Add_Data/add.ini")),
              Cp932(platform::text::JoinLinesCrLf(DefaultGroupNames() << "0")));
    // A file that exists is left untouched, whatever it holds, and the call still returns true:
    // the result tells that the file is there, not that it was written.
    temp.write(QStringLiteral("Add_Data/add.ini"), "kept");
    EXPECT_TRUE(EnsureOldGroupNamesFile(Root(temp)));
    EXPECT_EQ(temp.read(QStringLiteral("Add_Data/add.ini")), QByteArray("kept"));
}
