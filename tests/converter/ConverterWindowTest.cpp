/*
 * Checks the converter's start and its main window against real files in a temporary data root.
 * The start tests prepare folders, a names file or a pointer file, call start(), and then read
 * back both the disk and the widgets, because the load step changes both. The later tests start
 * first and then choose a group, move the pointer or click an icon. The expected names, counts and
 * sizes are worked out from the files each test wrote.
 */
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>

#include "converter/ActionIcon.h"
#include "converter/ConverterDocuments.h"
#include "converter/CsvLayout.h"
#include "converter/GroupView.h"
#include "store/GroupNames.h"
#include "tests/converter/ConverterFixture.h"

using namespace convertertest;
using converter::Form1;

namespace {

QStringList ComboEntries(const QComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) entries.append(box.itemText(i));
    return entries;
}

// Both ends are included: from 0 to 59 gives 60 names.
QStringList Names(const QString& prefix, int from, int to) {
    QStringList names;
    for (int n = from; n <= to; ++n) names.append(prefix + QString::number(n));
    return names;
}

}  // namespace

TEST_F(ConverterTest, FirstStartMakesTheFoldersAndTheOldNamesFileAndShowsGroupZero) {
    start();
    EXPECT_EQ(form().windowTitle(), QStringLiteral("トワロ[Kumohaneアプリ]"));
    EXPECT_EQ(form().LabelVVer->text(), QStringLiteral("Ver. 27.00"));
    EXPECT_EQ(form().size(), QSize(598, 423));
    EXPECT_TRUE(QFileInfo(shell.appData + QStringLiteral("/Towaro")).isDir());
    EXPECT_EQ(program().paths().workFolder, shell.appData + QStringLiteral("/Towaro"));
    EXPECT_EQ(program().paths().dataRoot, shell.drive);
    for (int group = 0; group < 60; ++group) EXPECT_TRUE(QFileInfo(groupFolder(group)).isDir());
    // Groups are numbered 0 to 59, so a folder for 60 would mean one pass too many.
    EXPECT_FALSE(QFileInfo::exists(groupFolder(60)));
    // The converter makes only the data folder and the group folders.
    EXPECT_FALSE(QFileInfo::exists(dataRoot() + QStringLiteral("Add_Data/Image")));

    // The old names file holds the 60 default names and one more line, "0", after them.
    QStringList addIni = Names(QStringLiteral("ｸﾞﾙｰﾌﾟ "), 0, 59);
    addIni.append(QStringLiteral("0"));
    EXPECT_EQ(fileBytes(dataRoot() + QStringLiteral("Add_Data/add.ini")), Cp932Lines(addIni));

    // Without "addex.ini" the default names are shown and group 0 is chosen.
    EXPECT_EQ(ComboEntries(*form().ComboG), Names(QStringLiteral("ｸﾞﾙｰﾌﾟ "), 0, 59));
    EXPECT_EQ(form().ComboG->currentIndex(), 0);
    EXPECT_EQ(form().ComboG->toolTip(), QStringLiteral("グループの選択"));
    EXPECT_EQ(form().FileG->model()->rowCount(), 0);
    EXPECT_EQ(form().LabelInfo->text(), QStringLiteral("保存：0件(■0件 □0件)\r\nサイズ：0Bytes"));
    EXPECT_TRUE(form().PictureNBar0->isHidden());

    // The options frame has to lie on this panel: both corner coordinates and the width must
    // match, while the height is not compared.
    const QLabel* panel = form().LabelW.at(8);
    EXPECT_EQ(form().PictureOutPut->x(), panel->x());
    EXPECT_EQ(form().PictureOutPut->y(), panel->y());
    EXPECT_EQ(form().PictureOutPut->width(), panel->width());
    EXPECT_EQ(form().Image1[3]->size(), QSize(48, 48));
    EXPECT_TRUE(form().Image1[3]->acceptDrops());
    EXPECT_FALSE(form().Image1[1]->acceptDrops());
}

// Group 0 is the group shown at start, whose reading does the upkeep of its folder.
TEST_F(ConverterTest, OldTemporaryFilesOfInterruptedWritesAreRemovedAtStart) {
    const QStringList leftovers{"drive/Add_Data/.00k3j9x0a1b2c",
                                "drive/Add_Data/Gro7/.00k3j9x0a1b2d",
                                "drive/Add_Data/Gro0/.00k3j9x0a1b2e"};
    // The files are aged before start(), since the removal is part of the start. They lie in the
    // data folder itself, in a group that is not shown and in the group that is shown, so all
    // three places are covered.
    for (const QString& file : leftovers) {
        temp.write(file, "half");
        temp.makeOld(file, 2);
    }
    start();
    for (const QString& file : leftovers) EXPECT_FALSE(QFileInfo::exists(temp.file(file)));
}

// The converter's start resolves a name under both marks as the address book's does: the newer
// file keeps it, the older one takes the next free number; of two equal files one is left. In
// the group shown at start (0), the list shows the files as they are after that.
TEST_F(ConverterTest, ANameUnderBothMarksKeepsBothTextsAtStart) {
    // Group 0 is shown at start and group 2 is not; the names have to be resolved in both.
    const QStringList groups{QStringLiteral("drive/Add_Data/Gro0/"),
                             QStringLiteral("drive/Add_Data/Gro2/")};
    for (const QString& group : groups) {
        temp.write(group + QStringLiteral("■  青木"), "old");
        temp.write(group + QStringLiteral("□  青木"), "new");
        // This file already holds number 1, so the older "■  青木" has to move on to number 2.
        temp.write(group + QStringLiteral("□  青木   1"), "another");
        temp.write(group + QStringLiteral("■  佐藤"), "same");
        temp.write(group + QStringLiteral("□  佐藤"), "same");
        for (const char* older : {"■  青木", "■  佐藤"})
            temp.makeOld(group + QString::fromUtf8(older), 1);
    }
    start();
    // "■" sorts before "□", which puts the renamed file first. Of the two equal files under 佐藤,
    // the aged "■" one is gone.
    const QStringList resolved{QStringLiteral("■  青木   2"), QStringLiteral("□  佐藤"),
                               QStringLiteral("□  青木"), QStringLiteral("□  青木   1")};
    for (const QString& group : groups) {
        EXPECT_EQ(QDir(temp.file(group)).entryList(QDir::Files, QDir::Name), resolved)
            << group.toStdString();
        EXPECT_EQ(temp.read(group + QStringLiteral("■  青木   2")), QByteArray("old"));
        EXPECT_EQ(temp.read(group + QStringLiteral("□  青木")), QByteArray("new"));
    }
    EXPECT_EQ(form().FileG->model()->rowCount(), 4);
    // The four texts left are "old", "same", "new" and "another": 3 + 4 + 3 + 7 = 17 bytes. Only
    // the renamed file is checked.
    EXPECT_EQ(form().LabelInfo->text(), QStringLiteral("保存：4件(■1件 □3件)\r\nサイズ：17Bytes"));
}

TEST_F(ConverterTest, AnExistingOldNamesFileIsKept) {
    // This list is much shorter than the one a first start writes, so a rewritten file would show
    // at once.
    temp.write(QStringLiteral("drive/Add_Data/add.ini"), Cp932Lines({"友人", "0"}));
    start();
    EXPECT_EQ(fileBytes(dataRoot() + QStringLiteral("Add_Data/add.ini")),
              Cp932Lines({"友人", "0"}));
}

TEST_F(ConverterTest, PointerFileNamesTheDataRootByItsFirstItem) {
    // The expected data root ends in a slash, and the tests append "Add_Data/..." to a data root
    // without adding one.
    const QString shared = temp.file(QStringLiteral("shared")) + u'/';
    QDir().mkpath(shared);
    // The line has a leading space, quotes around the folder and a second item after the comma.
    // Only the folder inside the quotes may be taken, and the second line must have no effect.
    temp.write(QStringLiteral("drive/kumopath.txt"),
               Cp932Lines({QStringLiteral(" \"%1\",other").arg(shared), "second line"}));
    start();
    EXPECT_EQ(program().paths().dataRoot, shared);
    EXPECT_TRUE(QFileInfo(shared + QStringLiteral("Add_Data/Gro59")).isDir());
}

TEST_F(ConverterTest, PointerFileNamingNoFolderLeavesTheDriveRoot) {
    // The folder named here is never created, so the start has to fall back to the drive root.
    temp.write(QStringLiteral("drive/kumopath.txt"),
               Cp932Lines({temp.file(QStringLiteral("missing/"))}));
    start();
    EXPECT_EQ(program().paths().dataRoot, shell.drive);
}

struct GroupListCase {
    const char* name;
    QStringList fileLines;
    QStringList expectedFirst;  // the leading names of the list
    int expectedSelected;
};

class ConverterGroupListTest : public ConverterTest,
                               public ::testing::WithParamInterface<GroupListCase> {};

// The 60 folders exist before the start, and the list must have 60 entries even when the file
// names fewer groups. With 25 names in the file, entries 0 to 24 come from it and 25 to 59 are
// default names.
TEST_P(ConverterGroupListTest, LoadsTheNamesFileWithTheNamesOfTheLaterFolders) {
    for (int group = 0; group < 60; ++group)
        temp.makeFolder(QStringLiteral("drive/Add_Data/Gro%1").arg(group));
    temp.write(QStringLiteral("drive/Add_Data/addex.ini"), Cp932Lines(GetParam().fileLines));
    start();
    const QStringList entries = ComboEntries(*form().ComboG);
    ASSERT_EQ(entries.size(), 60);
    EXPECT_EQ(entries.mid(0, GetParam().expectedFirst.size()), GetParam().expectedFirst);
    // Every later group has its default name at its own position.
    EXPECT_EQ(entries.mid(30), Names(QStringLiteral("ｸﾞﾙｰﾌﾟ "), 30, 59));
    EXPECT_EQ(form().ComboG->currentIndex(), GetParam().expectedSelected);
}

GroupListCase WithNames(const char* name, const QString& firstLine, int count,
                        QStringList expectedFirst, int selected) {
    QStringList lines{firstLine};
    // The names run from 0 to count - 1, so the number in a name is also its expected position in
    // the list.
    lines += Names(QStringLiteral("名前"), 0, count - 1);
    return {name, lines, expectedFirst, selected};
}

// Position 3 is inside the list and is kept. The positions -1 and 75 are outside 0 to 59, and both
// select group 0.
INSTANTIATE_TEST_SUITE_P(
    , ConverterGroupListTest,
    ::testing::Values(WithNames("thirty_names", "3", 30, Names(QStringLiteral("名前"), 0, 29), 3),
                      WithNames("negative_position", "-1", 30, {QStringLiteral("名前0")}, 0),
                      WithNames("position_beyond_the_list", "75", 30, {QStringLiteral("名前0")}, 0),
                      // A short file keeps the later names at their folders' positions.
                      WithNames("short_file", "2", 25,
                                Names(QStringLiteral("名前"), 0, 24) +
                                    Names(QStringLiteral("ｸﾞﾙｰﾌﾟ "), 25, 29),
                                2)),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConverterTest, ChoosingAGroupShowsItsRecordsAndTheirSummary) {
    start();
    // 25 records, 3 of them checked, 12,345 bytes in all.
    for (int i = 0; i < 25; ++i) {
        // Records 0 to 2 get "■" and 3 to 24 get "□", which gives the 3 and 22 of the summary. The
        // two-digit numbers make 名00 the first entry.
        const QString mark = i < 3 ? QStringLiteral("■") : QStringLiteral("□");
        temp.write(
            QStringLiteral("drive/Add_Data/Gro4/%1  名%2").arg(mark).arg(i, 2, 10, QChar(u'0')),
            QByteArray(i == 0 ? 12345 - 24 * 100 : 100, 'x'));
    }
    // An unfinished write's hidden temporary file is no record.
    temp.write(QStringLiteral("drive/Add_Data/Gro4/.■  名00.abc123"), QByteArray(5000, 'x'));
    // The records were written after start(), so choosing the group has to read its folder now.
    form().ComboG->setCurrentIndex(4);
    EXPECT_EQ(program().groups().groupFolder(), groupFolder(4));
    EXPECT_EQ(form().FileG->model()->rowCount(), 25);
    EXPECT_EQ(form().FileG->model()->index(0, 0).data().toString(), QStringLiteral("■  名00"));
    // 12,345 bytes / 1024 is a little over 12 and shows as 12KB. Counting the 5,000 bytes of the
    // hidden file would make 17,345 bytes, or 16KB, and a 26th record.
    EXPECT_EQ(form().LabelInfo->text(), QStringLiteral("保存：25件(■3件 □22件)\r\nサイズ：12KB"));
}

TEST(GroupSummaryText, UsesBytesUpTo1024AndThenKilobytesAndMegabytes) {
    using converter::GroupSummaryText;
    // The arguments are the number of records, the number of checked ones and the bytes; the
    // unchecked count is the difference.
    EXPECT_EQ(GroupSummaryText(0, 0, 0), QStringLiteral("保存：0件(■0件 □0件)\r\nサイズ：0Bytes"));
    EXPECT_EQ(GroupSummaryText(2, 1, 1024),
              QStringLiteral("保存：2件(■1件 □1件)\r\nサイズ：1024Bytes"));
    // Each unit is used up to and including 1024 of it, and fractions are dropped. So 1025 bytes
    // give 1KB, 1024 * 1024 + 1023 bytes still give 1024KB, and 1025 * 1024 bytes are 1025KB and
    // therefore 1MB.
    EXPECT_EQ(GroupSummaryText(2, 1, 1025), QStringLiteral("保存：2件(■1件 □1件)\r\nサイズ：1KB"));
    EXPECT_EQ(GroupSummaryText(1, 0, 1024 * 1024 + 1023),
              QStringLiteral("保存：1件(■0件 □1件)\r\nサイズ：1024KB"));
    EXPECT_EQ(GroupSummaryText(1, 0, 1025 * 1024),
              QStringLiteral("保存：1件(■0件 □1件)\r\nサイズ：1MB"));
}

TEST_F(ConverterTest, TheHighlightFollowsThePointerOverTheIcons) {
    start();
    form().show();
    hover(form().Image1[2]);
    EXPECT_FALSE(form().ShapeCMask0->isHidden());
    EXPECT_EQ(form().ShapeCMask0->geometry(), form().Image1[2]->geometry());
    hover(form().Image1[0]);
    EXPECT_EQ(form().ShapeCMask0->geometry(), form().Image1[0]->geometry());
    hover(form().LabelW.at(0));
    EXPECT_TRUE(form().ShapeCMask0->isHidden());
    // The highlight is brought back first; otherwise the last check would pass on the state the
    // label left behind.
    hover(form().Image1[3]);
    hover(&form());
    EXPECT_TRUE(form().ShapeCMask0->isHidden());
}

TEST_F(ConverterTest, TemplateIconWritesTheHeaderLineAndOpensIt) {
    start();
    const QString path = shell.appData + QStringLiteral("/Towaro/インポート用雛型.csv");
    // An older template with other content is already there, and the click has to replace it
    // without asking.
    temp.write(QStringLiteral("appdata/Towaro/インポート用雛型.csv"), "old,rows\r\n1,2\r\n");
    click(form().Image1[2]);
    EXPECT_EQ(fileBytes(path),
              testsupport::Cp932(QStringLiteral(
                  "郵便番号,住所１,住所２,会社名など,氏名１,氏名２,電話１,電話２,メール,ＵＲＬ,"
                  "データ１,データ２,データ３,データ４,データ５,データ６,データ７,データ８,"
                  "データ９,データ１０,記号,メモ,\r\n")));
    EXPECT_EQ(shell.opened, QStringList{path});
    EXPECT_TRUE(messages().isEmpty());

    // The unchanged template, dropped or copied, is one header row and stores nothing.
    dialogs.answer(platform::dialogs::Answer::Yes);
    dropFile(form().Image1[3], path);
    // The same header arrives once as comma-separated text in a file and once as tab-separated
    // text on the clipboard. Both have to be recognised, so that the row counts neither as a
    // success nor as a failure.
    QGuiApplication::clipboard()->setText(converter::ColumnNames().join(u'\t') + "\r\n");
    dialogs.answer(platform::dialogs::Answer::Yes);
    click(form().Image1[3]);
    EXPECT_EQ(messages(),
              (QStringList{"インポートを開始しますか？\r\n※すでに同名の登録がある場合は上書"
                           "きされる可能性がありますので、ご注意下さい",
                           "0件成功　0件失敗しました",
                           "インポートを開始しますか？\r\n※すでに同名の登録がある場合は上書"
                           "きされる可能性がありますので、ご注意下さい",
                           "0件成功　0件失敗しました"}));
    // Message 0 is the question before the import and message 1 its result.
    EXPECT_EQ(dialogs.messages()[1].title, QStringLiteral("インポート"));
    EXPECT_EQ(dialogs.messages()[1].icon, platform::dialogs::MessageIcon::Information);
    EXPECT_EQ(dialogs.messages()[0].icon, platform::dialogs::MessageIcon::Exclamation);
    EXPECT_TRUE(recordFiles(0).isEmpty());
}

TEST_F(ConverterTest, ManualIconOpensTheManualOfTheProgramFolder) {
    start();
    const QString manual = shell.program + QStringLiteral("/towaro.htm");
    click(form().Image1[0]);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("ファイルを開けません\r\n") + manual});
    // The manual appears only after the first click, so the second click has to look for the file
    // again. One entry in shell.opened after two clicks shows that the first opened nothing.
    temp.write(QStringLiteral("program/Towaro/towaro.htm"), "<html></html>");
    click(form().Image1[0]);
    EXPECT_EQ(shell.opened, QStringList{manual});
}
