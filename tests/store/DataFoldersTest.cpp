#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <stop_token>

#include "store/DataFolders.h"
#include "tests/support/FakeSystemShell.h"
#include "tests/support/TempFolder.h"

using namespace store;
using testsupport::Cp932;
using testsupport::TempFolder;

namespace {

// A shell whose program lies in the given folder; the drive root is temp/drive/.
struct FolderShell : testsupport::FakeSystemShell {
    FolderShell(const TempFolder& temp, const QString& programFolder)
        : FakeSystemShell(temp.path()) {
        program = programFolder;
    }
};

}  // namespace

TEST(DataFolders, WorkFolderIsAppDataWithTheProgramFolderNameAndIsCreated) {
    TempFolder temp;
    FolderShell shell(temp, QStringLiteral("/opt/Apps/Book"));
    FolderResult work = ResolveWorkFolder(shell);
    EXPECT_TRUE(work.ok());
    EXPECT_EQ(work.path, temp.file(QStringLiteral("appdata/Book")));
    EXPECT_TRUE(QFileInfo(work.path).isDir());

    FolderShell atRoot(temp, QStringLiteral("/"));
    EXPECT_EQ(ResolveWorkFolder(atRoot).path, temp.file(QStringLiteral("appdata")) + u'/');
}

TEST(DataFolders, WorkFolderThatCannotBeMadeGivesAnError) {
    TempFolder temp;
    FolderShell shell(temp, QStringLiteral("/opt/Book"));
    temp.write(QStringLiteral("appdata/Book"), "a file in the way");
    FolderResult work = ResolveWorkFolder(shell);
    EXPECT_FALSE(work.ok());
    EXPECT_TRUE(work.error.startsWith(QStringLiteral("フォルダを作成できませんでした。\r\n")));
}

TEST(DataFolders, DataRootComesFromThePointerFileWhenItNamesAFolder) {
    TempFolder temp;
    FolderShell shell(temp, QStringLiteral("/opt/Book"));
    const QString home = shell.driveRoot();
    EXPECT_EQ(ResolveDataRoot(shell), home);

    temp.makeFolder(QStringLiteral("shared"));
    const QString shared = temp.file(QStringLiteral("shared")) + u'/';
    temp.write(QStringLiteral("drive/kumopath.txt"), Cp932(shared + "\r\nsecond line\r\n"));
    EXPECT_EQ(ResolveDataRoot(shell), shared);
    // As Linux editors write it: LF line ends, perhaps a UTF-8 byte-order mark.
    temp.write(QStringLiteral("drive/kumopath.txt"), "\xEF\xBB\xBF" + Cp932(shared + "\nsecond\n"));
    EXPECT_EQ(ResolveDataRoot(shell), shared);

    temp.write(QStringLiteral("drive/kumopath.txt"), Cp932(temp.file("missing/") + "\r\n"));
    EXPECT_EQ(ResolveDataRoot(shell), home);

    // The converter takes the first comma-separated item.
    temp.write(QStringLiteral("drive/kumopath.txt"), Cp932("  \"" + shared + "\",x\r\n"));
    EXPECT_EQ(ResolveConverterDataRoot(shell), shared);
    EXPECT_EQ(ResolveDataRoot(shell), home);
    temp.write(QStringLiteral("drive/kumopath.txt"), Cp932(shared + " ,x\r\n"));
    EXPECT_EQ(ResolveConverterDataRoot(shell), shared);
}

TEST(DataFolders, CreatesTheTreeAndLeavesExistingFoldersAlone) {
    TempFolder temp;
    const QString root = temp.path() + u'/';
    // A data set of a 30-group release with a hand-made extra folder.
    for (int group = 0; group < 30; ++group)
        temp.makeFolder(QStringLiteral("Add_Data/Gro%1").arg(group));
    temp.write(QStringLiteral("Add_Data/Gro3/□  山田"), "record");
    temp.makeFolder(QStringLiteral("Add_Data/Gro75"));

    EXPECT_EQ(CreateDataFolders(root), QString());
    for (int group = 0; group < 60; ++group)
        EXPECT_TRUE(QFileInfo(GroupFolderPath(root, group)).isDir()) << group;
    for (const char* folder : {"ピッコ_差出人縦", "ピッコ_差出人横", "ヌーラ_納品元/はんこ",
                               "ミルテ・カノポ_口座番号", "Image"})
        EXPECT_TRUE(
            QFileInfo(temp.file(QStringLiteral("Add_Data/") + QString::fromUtf8(folder))).isDir());
    EXPECT_EQ(temp.read(QStringLiteral("Add_Data/Gro3/□  山田")), QByteArray("record"));
    EXPECT_TRUE(QFileInfo(temp.file("Add_Data/Gro75")).isDir());
    EXPECT_FALSE(QFileInfo(temp.file("Add_Data/Gro60")).exists());
    EXPECT_EQ(GroupFolderPath(root, 7), root + QStringLiteral("Add_Data/Gro7"));
}

// Interrupted writes are removed from every folder the programs and companions write in; a walk
// stopped early keeps its place, and the next walk goes on from there and round to the start.
TEST(DataFolders, InterruptedWritesGoAwayFromEveryWrittenFolderAfterAStoppedWalkToo) {
    TempFolder temp;
    const QString root = temp.path() + u'/';
    ASSERT_EQ(CreateDataFolders(root), QString());
    temp.makeFolder(QStringLiteral("work"));
    const QStringList leftOvers{"Add_Data/.k3j9x0a1b2c3a",
                                "Add_Data/Gro59/.k3j9x0a1b2c3b",
                                "Add_Data/Image/.k3j9x0a1b2c3c",
                                "Add_Data/ヌーラ_納品元/はんこ/.k3j9x0a1b2c3d",
                                "Add_Data/ミルテ・カノポ_口座番号/.k3j9x0a1b2c3e",
                                "work/.k3j9x0a1b2c3f"};
    const auto present = [&] {
        QStringList left;
        for (const QString& name : leftOvers)
            if (QFileInfo::exists(temp.file(name))) left.append(name);
        return left;
    };
    for (const QString& name : leftOvers) {
        temp.write(name, "x");
        temp.makeOld(name, 2);
    }
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_EQ(RemoveInterruptedWrites(root, temp.file("work"), stopped.get_token(), 62), 62);
    EXPECT_EQ(present(), leftOvers);

    // The place a stopped walk kept: the walk goes on with the picture folder's neighbours and
    // comes round to "Add_Data" and the groups.
    temp.write(QStringLiteral("work/.interrupted-writes"), "62\r\n");
    RemoveInterruptedWritesGoingOn(root, temp.file("work"));
    EXPECT_EQ(present(), QStringList());
    EXPECT_EQ(temp.read(QStringLiteral("work/.interrupted-writes")), QByteArray("0\r\n"));
}

// A name under both marks at the start is a crash's record or two records that earlier releases
// numbered looking only at the checked names: no text is lost. The newer file keeps the name (of
// two equally old files the checked one), the older one takes the next number free under both
// marks; of two files with the same bytes one is left. Only the group folders hold records.
TEST(DataFolders, ANameUnderBothMarksKeepsEveryTextAtStart) {
    TempFolder temp;
    const QString root = temp.path() + u'/';
    ASSERT_EQ(CreateDataFolders(root), QString());
    const QStringList files{"Gro0/■  A",         "Gro0/□  A",          "Gro59/■  山田   1",
                            "Gro59/□  山田   1", "Gro59/■  山田   2",  "Gro59/□  山田   3",
                            "Gro3/■  C",         "Gro3/□  C",          "Gro3/x  E",
                            "Gro3/■  E",         "ヌーラ_納品元/■  D", "ヌーラ_納品元/□  D"};
    for (const QString& file : files) temp.write(QStringLiteral("Add_Data/") + file, file.toUtf8());
    temp.write(QStringLiteral("Add_Data/Gro4/■  F"), "same");
    temp.write(QStringLiteral("Add_Data/Gro4/□  F"), "same");
    for (const char* older : {"Gro0/■  A", "Gro59/□  山田   1", "Gro4/■  F", "ヌーラ_納品元/■  D"})
        temp.makeOld(QStringLiteral("Add_Data/") + QString::fromUtf8(older), 2);
    const QDateTime sameTime = QDateTime::currentDateTime().addSecs(-60);
    for (const char* equal : {"Gro3/■  C", "Gro3/□  C"}) {
        QFile file(temp.file(QStringLiteral("Add_Data/") + QString::fromUtf8(equal)));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(sameTime, QFileDevice::FileModificationTime));
    }

    RemoveInterruptedWrites(root, QString());

    const auto contents = [&](const char* folder) {
        QMap<QString, QByteArray> found;
        const QDir dir(temp.file(QStringLiteral("Add_Data/") + QString::fromUtf8(folder)));
        for (const QString& name : dir.entryList(QDir::Files))
            found.insert(name, temp.read(dir.filePath(name)));
        return found;
    };
    using Files = QMap<QString, QByteArray>;
    EXPECT_EQ(contents("Gro0"), (Files{{"□  A", "Gro0/□  A"}, {"■  A   1", "Gro0/■  A"}}));
    // Numbers taken under the other mark (2) and under the older file's own (3) are passed over.
    EXPECT_EQ(contents("Gro59"), (Files{{"■  山田   1", "Gro59/■  山田   1"},
                                        {"■  山田   2", "Gro59/■  山田   2"},
                                        {"□  山田   3", "Gro59/□  山田   3"},
                                        {"□  山田   4", "Gro59/□  山田   1"}}));
    EXPECT_EQ(contents("Gro3"), (Files{{"■  C", "Gro3/■  C"},
                                       {"□  C   1", "Gro3/□  C"},
                                       {"x  E", "Gro3/x  E"},
                                       {"■  E", "Gro3/■  E"}}));
    EXPECT_EQ(contents("Gro4"), (Files{{"□  F", "same"}}));
    EXPECT_EQ(contents("ヌーラ_納品元").size(), 2);
}

// The group a program shows at its start is read once: its listing removes the stale temporary
// files and resolves a name under both marks (and lists the files as they are then: of equal
// twins one, of different ones both), and the walk of the other folders passes over it.
TEST(DataFolders, TheStartsListingDoesTheUpkeepOfItsFolderAndTheWalkPassesOverIt) {
    TempFolder temp;
    const QString root = temp.path() + u'/';
    ASSERT_EQ(CreateDataFolders(root), QString());
    const QStringList files{"Gro0/■  A",          "Gro0/□  A",           "Gro0/.k3j9x0a1b2c3a",
                            "Gro0/.young0000000", "Gro1/.k3j9x0a1b2c3b", "Gro1/■  B",
                            "Gro1/□  B"};
    for (const QString& file : files) temp.write(QStringLiteral("Add_Data/") + file, "x");
    temp.write(QStringLiteral("Add_Data/Gro0/■  A"), "older A");
    for (const char* old : {"Gro0/■  A", "Gro0/.k3j9x0a1b2c3a", "Gro1/.k3j9x0a1b2c3b", "Gro1/■  B"})
        temp.makeOld(QStringLiteral("Add_Data/") + QString::fromUtf8(old), 2);
    const QString listed = GroupFolderPath(root, 0);
    const auto left = [&] {
        QStringList present;
        for (const QString& file : files)
            if (QFileInfo::exists(temp.file(QStringLiteral("Add_Data/") + file)))
                present.append(file);
        return present;
    };

    RemoveInterruptedWrites(root, QString(), {}, 0, GroupCount(), listed);
    EXPECT_EQ(left(), (QStringList{"Gro0/■  A", "Gro0/□  A", "Gro0/.k3j9x0a1b2c3a",
                                   "Gro0/.young0000000", "Gro1/□  B"}));
    // The older "■  A" holds another text: it is listed under its next number.
    EXPECT_EQ(ListRecordFilesAtStart(listed), (QStringList{"■  A   1", "□  A"}));
    EXPECT_EQ(left(), (QStringList{"Gro0/□  A", "Gro0/.young0000000", "Gro1/□  B"}));
    EXPECT_EQ(temp.read(QStringLiteral("Add_Data/Gro0/■  A   1")), QByteArray("older A"));
}

TEST(DataFolders, FolderFailureIsReported) {
    TempFolder temp;
    temp.write(QStringLiteral("Add_Data"), "a file where the folder belongs");
    const QString error = CreateDataFolders(temp.path() + u'/');
    EXPECT_TRUE(error.contains(temp.file(QStringLiteral("Add_Data")))) << error.toStdString();
}

TEST(DataFolders, ListingSkipsHiddenFilesAndFolders) {
    TempFolder temp;
    temp.write(QStringLiteral("g/□  b"), "");
    temp.write(QStringLiteral("g/■  a"), "");
    temp.write(QStringLiteral("g/.□  c.tmp123"), "");
    temp.makeFolder(QStringLiteral("g/sub"));
    temp.write(QStringLiteral("g/□  B"), "");
    temp.write(QStringLiteral("g/□  a"), "");
    EXPECT_EQ(ListRecordFiles(temp.file("g")), (QStringList{"■  a", "□  a", "□  B", "□  b"}));
}

TEST(DataFolders, ALargeFolderSortedInPartsKeepsTheNameOrder) {
    // More names than one part of the sort takes, so that parts are sorted on threads and
    // merged, in case and width forms and marks that sort across the parts' borders.
    TempFolder temp;
    temp.makeFolder(QStringLiteral("g"));
    const QStringList stems{"b", "B", "ａ", "Ａ", "山田", "やまだ", "ヤマダ", "ｱ", "a1", "A1"};
    QStringList names;
    for (int i = 0; i < 20000; ++i) {
        const QString mark = i % 3 == 0 ? QStringLiteral("■") : QStringLiteral("□");
        names.append(mark + QStringLiteral("  ") + stems[(i * 7) % stems.size()] +
                     QString::number(i % 997));
    }
    names.removeDuplicates();
    for (const QString& name : names) {
        QFile file(temp.file(QStringLiteral("g/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList expected = names;
    std::sort(expected.begin(), expected.end(), RecordFileNameLess);
    EXPECT_EQ(ListRecordFiles(temp.file(QStringLiteral("g"))), expected);
}

TEST(DataFolders, NamesThatBeginAlikeAreSortedByWhatFollows) {
    // Hundreds of names whose first twelve code units are the same, or differ only in case, or
    // end in a character beyond the 16-bit range across the twelfth unit, so that whole groups
    // of them tie in the sort's fixed prefix and are told apart by the rest of the name.
    TempFolder temp;
    temp.makeFolder(QStringLiteral("g"));
    const QStringList starts{"■  山田太郎山田太郎山", "■  山田太郎山田太郎𠮷", "□  ABCDEFGHI",
                             "□  abcdefghi", "□  ABCDEFGHI𠮷"};
    const QStringList rests{"", "a", "A", "b", "B", "ａ", "Ａ", " 1", "1"};
    QStringList names;
    for (const QString& start : starts)
        for (const QString& rest : rests)
            for (int number = 0; number < 12; ++number)
                names.append(start + rest + (number == 0 ? QString() : QString::number(number)));
    names.removeDuplicates();
    for (const QString& name : names) {
        QFile file(temp.file(QStringLiteral("g/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    QStringList expected = names;
    std::sort(expected.begin(), expected.end(), RecordFileNameLess);
    EXPECT_EQ(ListRecordFiles(temp.file(QStringLiteral("g"))), expected);
}

TEST(DataFolders, ListedNamesAreFoundByPositionAndByName) {
    TempFolder temp;
    for (const char* name : {"□  b", "■  a", "□  B"}) temp.write(QStringLiteral("g/") + name, "");
    const RecordFileList files = ListRecordFiles(temp.file(QStringLiteral("g")));
    EXPECT_EQ(files.toStringList(), (QStringList{"■  a", "□  B", "□  b"}));
    EXPECT_EQ(files.name(2), QStringLiteral("□  b"));
    EXPECT_EQ(files.value(1), QStringLiteral("□  B"));
    EXPECT_EQ(files.value(3), QString());
    EXPECT_EQ(files.value(-1), QString());
    EXPECT_EQ(files.indexOf(QStringLiteral("□  b")), 2);
    EXPECT_TRUE(files.contains(QStringLiteral("■  a")));
    EXPECT_EQ(files.indexOf(QStringLiteral("■  A")), -1);
    EXPECT_FALSE(files == (QStringList{"■  a", "□  b", "□  B"}));
}

TEST(DataFolders, AStoppedListingEndsEmpty) {
    TempFolder temp;
    temp.write(QStringLiteral("g/□  a"), "");
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(ListRecordFiles(temp.file(QStringLiteral("g")), stop.get_token()).isEmpty());
    EXPECT_EQ(ListRecordFiles(temp.file(QStringLiteral("g"))), QStringList{"□  a"});
}

TEST(DataFolders, ListingSortsAsTheNameOrderAndCountsLinkedFilesButNoOtherEntries) {
    TempFolder temp;
    // Case, width, kana, marks, numbers and a character beyond the 16-bit range.
    const QStringList names{"□  b",    "■  B",        "■  ａ",     "■  Ａ",     "□  山田   2",
                            "□  山田", "□  山田  10", "■  やまだ", "■  ヤマダ", "■  𠮷田",
                            "■  ｱ",    "■  ア",       "■  a1",     "■  A1",     "□  é"};
    qint64 bytes = 0;
    for (const QString& name : names) {
        temp.write(QStringLiteral("g/") + name, name.toUtf8());
        bytes += name.toUtf8().size();
    }
    const QString folder = temp.file(QStringLiteral("g"));
    QStringList expected = names;
    std::sort(expected.begin(), expected.end(), RecordFileNameLess);
    // A link to a record file is listed as the file; a broken link and a pipe are not.
    ASSERT_EQ(::symlink("■  B", QFile::encodeName(folder + QStringLiteral("/■  link")).constData()),
              0);
    ASSERT_EQ(
        ::symlink("none", QFile::encodeName(folder + QStringLiteral("/■  broken")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/■  pipe")).constData(), 0600),
              0);
    expected.append(QStringLiteral("■  link"));
    std::sort(expected.begin(), expected.end(), RecordFileNameLess);
    EXPECT_EQ(ListRecordFiles(folder), expected);
    const RecordFolder read = ReadRecordFolder(folder);
    EXPECT_EQ(read.files, expected);
    EXPECT_EQ(read.bytes, bytes + QStringLiteral("■  B").toUtf8().size());
}

TEST(DataFolders, NamesOfEveryByteFormAreListedAsTheSystemDecodesThem) {
    // Well-formed UTF-8 of one to four bytes, the forms that are not (overlong, surrogates,
    // beyond U+10FFFF, cut short, stray continuation bytes), a byte order mark at the start,
    // and names that differ in case only after their first twelve code units.
    const QList<QByteArray> names{
        "\xc2\xa0"
        "a",
        "\xdf\xbf"
        "b",
        "\xe0\xa0\x80"
        "c",
        "\xef\xbf\xbd"
        "d",
        "\xf0\x90\x80\x80"
        "e",
        "\xf4\x8f\xbf\xbf"
        "f",
        "\xc0\x80"
        "g",
        "\xc1\xbf"
        "h",
        "\xe0\x80\x80"
        "i",
        "\xed\xa0\x80"
        "j",
        "\xed\xbf\xbf"
        "k",
        "\xf0\x80\x80\x80"
        "l",
        "\xf4\x90\x80\x80"
        "m",
        "\xf5\x80\x80\x80"
        "n",
        "o\xe3\x81",
        "p\xf0\x90\x80",
        "\x80"
        "q",
        "r\xbf\xbf",
        "\xef\xbb\xbf"
        "s",
        "t\xef\xbb\xbf",
        "\xe2\x96\xa0  abcdefghiX",
        "\xe2\x96\xa0  abcdefghix",
        "\xe2\x96\xa0  ABCDEFGHIx1"};
    TempFolder temp;
    temp.makeFolder(QStringLiteral("g"));
    const QByteArray folder = QFile::encodeName(temp.file(QStringLiteral("g")));
    QStringList expected;
    for (const QByteArray& name : names) {
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0) << name.toStdString();
        ::close(fd);
        expected.append(QFile::decodeName(name));
    }
    std::sort(expected.begin(), expected.end(), RecordFileNameLess);
    EXPECT_EQ(ListRecordFiles(temp.file(QStringLiteral("g"))), expected);
    for (const QByteArray& name : names) ::unlink((folder + '/' + name).constData());
}

TEST(DataFolders, LargeFolderIsSortedAsTheNameOrderWithNamesDecodedAsTheSystemDoes) {
    // Enough names for the listing to decode and sort them in parts on several threads; among
    // them names whose bytes are not valid UTF-8.
    TempFolder temp;
    temp.makeFolder(QStringLiteral("g"));
    const QByteArray folder = QFile::encodeName(temp.file(QStringLiteral("g")));
    const QStringList stems{"山田", "やまだ", "Yamada", "yamada", "ＹＡＭＡＤＡ", "é", "É", "𠮷"};
    QStringList expected;
    QList<QByteArray> written;
    std::int64_t bytes = 0;
    for (int i = 0; i < 12000; ++i) {
        // Eight stems in a row with the same mark and number: names that differ in case only.
        QByteArray name =
            (i / 8 % 2 ? "■  " : "□  ") + stems[i % 8].toUtf8() + QByteArray::number(i / 16);
        if (i % 1000 == 7) name += "\xff\xe3\x81";
        const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0) << name.toStdString();
        ASSERT_EQ(::write(fd, name.constData(), std::size_t(name.size())), name.size());
        ::close(fd);
        expected.append(QFile::decodeName(name));
        written.append(folder + '/' + name);
        bytes += name.size();
    }
    std::sort(expected.begin(), expected.end(), RecordFileNameLess);
    EXPECT_EQ(ListRecordFiles(temp.file(QStringLiteral("g"))), expected);
    const RecordFolder read = ReadRecordFolder(temp.file(QStringLiteral("g")));
    EXPECT_EQ(read.files, expected);
    EXPECT_EQ(read.bytes, bytes);
    // The temporary folder cannot remove names that are not valid UTF-8.
    for (const QByteArray& path : written) ::unlink(path.constData());
}
