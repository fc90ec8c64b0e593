#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <array>

#include "store/DataFolders.h"
#include "store/RecordName.h"
#include "store/RecordNameIndex.h"
#include "tests/support/TempFolder.h"

using namespace store;
using testsupport::TempFolder;

namespace {

TEST(RecordFileName, NamesAreCleanedAndNumbered) {
    const struct {
        const char16_t* name;
        bool checked;
        int number;
        const char16_t* fileName;
    } cases[] = {
        {u"A/B", true, 0, u"■  Ａ／Ｂ"},
        {u"山田太郎", false, 0, u"□  山田太郎"},
        {u"ｶﾞ a:1", false, 0, u"□  ガ　ａ：１"},
        {u"..\\..\\etc", false, 0, u"□  ．．￥．．￥ｅｔｃ"},
        {u"../x", false, 0, u"□  ．．／ｘ"},
        {u"ab\r\ncd\re", false, 0, u"□  abcde"},
        {u"山田", false, 1, u"□  山田   1"},
        {u"山田", true, 1234, u"■  山田1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordFileName(c.checked, QString::fromUtf16(c.name), c.number),
                  QString::fromUtf16(c.fileName));
    EXPECT_EQ(CleanRecordName(u"\r\n\r"), QString());
    // A NUL would end the file name early at the operating system.
    EXPECT_EQ(RecordFileName(true, QStringView(u"山\0田", 3)), QStringLiteral("■  山田"));
    EXPECT_EQ(RecordNameOfFile(u"■  山田   1"), QStringLiteral("山田   1"));
    EXPECT_TRUE(IsCheckedFileName(u"■  x"));
    EXPECT_FALSE(IsCheckedFileName(u"x  ■"));
}

TEST(RecordNameNumber, ReadsTheDigitsOfTheLastFourCharacters) {
    const std::pair<const char*, int> cases[] = {
        {"■  ABC", 0},  {"■  ABC   1", 1},    {"■  ABC  12", 12}, {"■  AB 1 2", 12},
        {"■  ABCD", 0}, {"■  ABC9999", 9999}, {"■  C  1x", 1},
    };
    for (const auto& [entry, number] : cases)
        EXPECT_EQ(RecordNameNumber(QString::fromUtf8(entry)), number) << entry;
}

// The numbering goes on after the number a file name was given; a name that only ends in digits
// is a name 1 of its own.
TEST(RecordFileName, SplitsIntoTheNameAndTheNumberItWasMadeOf) {
    const struct {
        const char16_t* fileName;
        const char16_t* name1;
        int number;
    } cases[] = {
        {u"□  山田   1", u"山田", 1}, {u"■  ABC1234", u"ABC", 1234}, {u"■  山田", u"山田", 0},
        {u"■  12", u"12", 0},         {u"■  C  1x", u"C  1x", 0},    {u"□  a:b   1", u"a:b   1", 0},
    };
    for (const auto& c : cases) {
        const NumberedName split = SplitRecordFileName(c.fileName);
        EXPECT_EQ(split.name1, QString::fromUtf16(c.name1));
        EXPECT_EQ(split.number, c.number) << QString::fromUtf16(c.fileName).toStdString();
    }
}

TEST(RecordName, MatchesEveryFileWhoseNameBeginsWithTheName) {
    const std::pair<const char16_t*, bool> cases[] = {
        {u"■  山田", true}, {u"□  山田   2", true}, {u"■  山田太郎", true},
        {u"■  山", false},  {u"■  田山", false},    {u"■ 山田", false},
    };
    for (const auto& [fileName, matches] : cases)
        EXPECT_EQ(MatchesRecordName(fileName, u"山田"), matches)
            << QString::fromUtf16(fileName).toStdString();
}

TEST(RecordFileName, ALongNameIsCutToFitTheFileSystemWithItsNumberKept) {
    const QString name = QString(119, QChar(0x5c71)) + QString::fromUcs4(U"\U00020B9F");
    for (int number : {0, 1, 9999}) {
        const QString fileName = RecordFileName(true, name, number);
        const QByteArray bytes = fileName.toUtf8();
        EXPECT_LE(bytes.size(), kMaxRecordFileNameBytes);
        EXPECT_GT(bytes.size(), kMaxRecordFileNameBytes - 3);
        EXPECT_TRUE(name.startsWith(RecordNameOfFile(fileName).left(80)));
        EXPECT_EQ(RecordNameNumber(fileName), number);
        EXPECT_TRUE(MatchesRecordName(fileName, name)) << number;
    }
    // The cut never splits a character made of two code units.
    const QString pairs = QString::fromUcs4(U"\U00020B9F").repeated(70);
    const QString cut = RecordNameOfFile(RecordFileName(false, pairs));
    EXPECT_EQ(cut.size() % 2, 0);
    EXPECT_EQ(RecordFileName(false, pairs).toUtf8().size(), 5 + 62 * 4);
    EXPECT_FALSE(MatchesRecordName(RecordFileName(true, name), QString(121, QChar(0x5c72))));
}

TEST(RecordName, NewRecordFilesTakeTheNextNameThatNoFileHas) {
    const TempFolder folder;
    const auto create = [&](QStringView name, int number) {
        const CreatedRecordFile created = CreateNumberedRecordFile(
            folder.path(), name, number, {"x"}, platform::text::Durability::Ordered);
        EXPECT_TRUE(created.written);
        return created.name;
    };
    EXPECT_EQ(create(u"山田", 0), QStringLiteral("■  山田"));
    folder.write(QStringLiteral("■  山田   1"), "old");
    EXPECT_EQ(create(u"山田", 0), QStringLiteral("■  山田   2"));
    EXPECT_EQ(create(u"山田", 1), QStringLiteral("■  山田   3"));
    EXPECT_EQ(create(u"A/B", 5), QStringLiteral("■  Ａ／Ｂ   5"));
    // A name the unchecked record of another has is taken too: a new file beside it would make
    // the two one record under both marks.
    folder.write(QStringLiteral("□  山田   4"), "unchecked");
    EXPECT_EQ(create(u"山田", 4), QStringLiteral("■  山田   5"));
    platform::text::BulkWrite bulk(platform::text::WritePolicy::ChosenByUser());
    const CreatedRecordFile staged = StageNumberedRecordFile(
        bulk, folder.path(), u"山田", 4, "x",
        [](const QString& name) { return name == QStringLiteral("□  山田   4"); });
    EXPECT_EQ(staged.name, QStringLiteral("■  山田   5"));
    EXPECT_EQ(folder.read(QStringLiteral("■  山田   1")), QByteArray("old"));
    EXPECT_EQ(folder.read(QStringLiteral("■  山田   3")), QByteArray("x\r\n"));

    const CreatedRecordFile failed =
        CreateNumberedRecordFile(folder.file(QStringLiteral("missing")), u"山田", 0, {"x"},
                                 platform::text::Durability::Synced);
    EXPECT_FALSE(failed.written);
    EXPECT_EQ(failed.name, QStringLiteral("■  山田"));
}

// Two programs storing the same names into one group at the same moment: every record each
// was told it stored is there afterwards with its own text.
TEST(RecordName, TwoProcessesCreatingTheSameNamesLoseNoRecord) {
    const TempFolder folder;
    folder.write(QStringLiteral("■  佐藤"), "first");
    constexpr int kRecords = 300;
    std::array<QProcess, 2> writers;
    for (std::size_t i = 0; i < writers.size(); ++i) {
        writers[i].start(QStringLiteral(CONCURRENT_RECORD_WRITER),
                         {folder.path(), QString::number(kRecords), QStringLiteral("w%1").arg(i)});
    }
    QStringList stored;
    for (std::size_t i = 0; i < writers.size(); ++i) {
        ASSERT_TRUE(writers[i].waitForFinished(120000));
        ASSERT_EQ(writers[i].exitCode(), 0);
        // (A writer's standard output ends its lines in CR LF on Windows.)
        const QStringList lines = QString::fromUtf8(writers[i].readAllStandardOutput())
                                      .remove(u'\r')
                                      .split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), kRecords);
        for (const QString& line : lines) {
            const QString name = line.section(u'\t', 0, 0);
            const QString text = line.section(u'\t', 1);
            EXPECT_EQ(folder.read(name), text.toUtf8() + "\r\n") << name.toStdString();
            stored.append(name);
        }
    }
    stored.removeDuplicates();
    EXPECT_EQ(stored.size(), 2 * kRecords);
    EXPECT_EQ(folder.read(QStringLiteral("■  佐藤")), QByteArray("first"));
}

}  // namespace

namespace {

// A listing of the names in name order, as a reading of a folder gives it.
store::RecordFileList Listing(QStringList names) {
    std::sort(names.begin(), names.end(), store::RecordFileNameLess);
    QString text;
    QList<store::RecordFileList::Place> places;
    for (const QString& name : names) {
        places.append({std::uint32_t(text.size()), std::uint32_t(name.size())});
        text += name;
    }
    return {text, places};
}

}  // namespace

// The index finds the same files, in the same order (and the same first and last), as a walk of
// the sorted list with MatchesRecordName, and keeps the counts as files come in.
TEST(RecordNameIndex, FindsWhatAWalkOfTheListFinds) {
    const QStringList files{"■  山田",     "□  山田",        "■  山田   1", "■  山田太郎", "□  山",
                            "■  Room 101", "■  room",        "■  Ｒｏｏｍ", "□  Ro",       "ab",
                            "■  ",         "■  山田花子 12", "□  田中"};
    QStringList sorted = files;
    std::sort(sorted.begin(), sorted.end(), store::RecordFileNameLess);
    store::RecordNameIndex index;
    index.assign(Listing(files.mid(0, 6)));
    for (const QString& file : files.mid(6)) EXPECT_TRUE(index.insert(file));
    EXPECT_FALSE(index.insert(QStringLiteral("■  山田")));
    EXPECT_EQ(index.files(), sorted);
    EXPECT_EQ(index.size(), files.size());
    EXPECT_EQ(index.checkedCount(), 8);
    for (const QString name :
         {"山田", "山", "山田太郎", "Room", "room", "R", "田中", "佐藤", "ab"}) {
        QStringList walked;
        for (const QString& file : sorted)
            if (store::MatchesRecordName(file, name)) walked.append(file);
        EXPECT_EQ(index.matching(name), walked) << name.toStdString();
        const store::RecordNameIndex::MatchingEnds ends = index.matchingEnds(name);
        EXPECT_EQ(ends.first, walked.value(0)) << name.toStdString();
        EXPECT_EQ(ends.last, walked.isEmpty() ? QString() : walked.last()) << name.toStdString();
    }
}

// Thousands of files, more than a block of either order holds, coming in out of order: the
// blocks split and the orders stay whole.
TEST(RecordNameIndex, KeepsItsOrdersAcrossManyFilesComingInOutOfOrder) {
    const QStringList first{"山", "田", "a", "A", "Room", "太郎", "ｱ"};
    QStringList files;
    for (int i = 0; i < 3000; ++i)
        files.append(store::RecordFileName(
            i % 3 == 0, first[(i * 7) % first.size()] + first[(i * 11) % first.size()],
            (i * 37) % 101));
    files.removeDuplicates();
    QStringList sorted = files;
    std::sort(sorted.begin(), sorted.end(), store::RecordFileNameLess);
    store::RecordNameIndex index;
    index.assign(Listing(sorted.mid(0, 400)));
    // A permutation of the rest, so that files go in all over both orders.
    const QStringList rest = sorted.mid(400);
    for (qsizetype i = 0; i < rest.size(); ++i)
        EXPECT_TRUE(index.insert(rest[(i * 389) % rest.size()]));
    EXPECT_EQ(index.files(), sorted);
    for (const QString name : {"山", "山田", "a", "A", "Room", "太郎ｱ"}) {
        QStringList walked;
        for (const QString& file : sorted)
            if (store::MatchesRecordName(file, name)) walked.append(file);
        EXPECT_EQ(index.matching(name), walked) << name.toStdString();
    }
}

// A folder holds what the index holds when its files are the same names, in any order.
TEST(RecordNameIndex, TellsAFolderThatHoldsTheSameFiles) {
    TempFolder folder;
    for (const char* name : {"■  山田", "□  Room", "■  room"})
        folder.write(QString::fromUtf8(name), "x");
    store::RecordNameIndex index;
    index.assign(Listing({"□  Room", "■  room"}));
    const auto listed = [&] { return platform::system::ListFolderFiles(folder.path(), false); };
    EXPECT_FALSE(index.holdsExactly(listed()));
    EXPECT_TRUE(index.insert(QStringLiteral("■  山田")));
    EXPECT_TRUE(index.holdsExactly(listed()));
    // As many files, one of them by another letter case.
    index.assign(Listing({"■  山田", "□  room", "■  room"}));
    EXPECT_FALSE(index.holdsExactly(listed()));
}
