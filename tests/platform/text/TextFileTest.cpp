#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "platform/text/TextFile.h"
#include "tests/support/TempFolder.h"

using namespace platform::text;
using testsupport::TempFolder;

namespace {

// A policy that follows every link, for the tests that are not about links.
WritePolicy Anywhere() { return WritePolicy::ChosenByUser(); }

QStringList AllEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

}  // namespace

TEST(TextFile, WritesCp932LinesWholeAndLeavesNoTemporaryFile) {
#ifdef _WIN32
    GTEST_SKIP() << "not on Windows: POSIX permission bits";
#endif
    TempFolder temp;
    const QString path = temp.file(QStringLiteral("add13.ini"));
    temp.write(QStringLiteral("add13.ini"), "old contents that are longer than the new ones");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    TextFileWrite write = WriteCp932Lines(path, {"ｸﾞﾙｰﾌﾟ 0", "", "\u00e9"}, Anywhere());
    EXPECT_TRUE(write.written);
    EXPECT_EQ(write.unmappable, (QList<UnmappableCharacter>{{12, U'\u00e9'}}));
    EXPECT_EQ(temp.read(QStringLiteral("add13.ini")),
              QByteArray("\xb8\xde\xd9\xb0\xcc\xdf 0\r\n\r\n?\r\n"));
    EXPECT_EQ(QFile::permissions(path),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"add13.ini"});

    EXPECT_EQ(ReadCp932Lines(path), (QStringList{"ｸﾞﾙｰﾌﾟ 0", "", "?"}));
    EXPECT_EQ(ReadCp932Lines(temp.file(QStringLiteral("missing"))), std::nullopt);
}

TEST(TextFile, NewFileHasThePermissionsOfAPlainCreate) {
#ifdef _WIN32
    GTEST_SKIP() << "not on Windows: POSIX permission bits and the umask";
#endif
    TempFolder temp;
    const mode_t userMask = ::umask(027);
    const WriteOutcome written =
        WriteFileAtomically(temp.file(QStringLiteral("addex.ini")), "-1\r\n", Anywhere());
    ::umask(userMask);
    EXPECT_EQ(written, WriteOutcome::Written);
    EXPECT_EQ(QFile::permissions(temp.file(QStringLiteral("addex.ini"))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                  QFile::ReadGroup);
}

TEST(TextFile, WritesUnderANameAsLongAsTheFileSystemTakes) {
#ifdef _WIN32
    GTEST_SKIP() << "not on Windows: a name's length in UTF-8 bytes";
#endif
    TempFolder temp;
    // 3 + 2 + 83 * 3 = 254 bytes of UTF-8, one below the usual limit of a name.
    const QString name = QStringLiteral("□  ") + QString(83, QChar(0x5c71));
    ASSERT_EQ(QFile::encodeName(name).size(), 254);
    EXPECT_TRUE(WriteCp932Lines(temp.file(name), {"x"}, Anywhere()).written);
    EXPECT_EQ(temp.read(name), QByteArray("x\r\n"));
}

TEST(TextFile, FailedWriteReportsFailureAndKeepsTheOldFile) {
    TempFolder temp;
    EXPECT_EQ(
        WriteFileAtomically(temp.file(QStringLiteral("no/such/folder/x")), "bytes", Anywhere()),
        WriteOutcome::Failed);

    // A folder in the way of the target: the rename fails after the temporary file was written.
    temp.makeFolder(QStringLiteral("target/inner"));
    EXPECT_EQ(WriteFileAtomically(temp.file(QStringLiteral("target")), "bytes", Anywhere()),
              WriteOutcome::Failed);
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"target"});
}

TEST(TextFile, CreatingNeverReplacesAFile) {
    TempFolder temp;
    const QString path = temp.file(QStringLiteral("■  佐藤"));
    EXPECT_EQ(CreateFileAtomically(path, "new\r\n", Durability::Synced), CreateOutcome::Created);
    EXPECT_EQ(temp.read(QStringLiteral("■  佐藤")), QByteArray("new\r\n"));

    EXPECT_EQ(CreateFileAtomically(path, "other\r\n"), CreateOutcome::NameTaken);
    EXPECT_EQ(temp.read(QStringLiteral("■  佐藤")), QByteArray("new\r\n"));
    // A link whose target is missing holds its name too.
    ASSERT_TRUE(QFile::link(temp.file(QStringLiteral("gone")), temp.file(QStringLiteral("link"))));
    EXPECT_EQ(CreateFileAtomically(temp.file(QStringLiteral("link")), "x"),
              CreateOutcome::NameTaken);
    EXPECT_EQ(CreateFileAtomically(temp.file(QStringLiteral("no/folder")), "x"),
              CreateOutcome::Failed);
    EXPECT_EQ(QDir(temp.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"link", "■  佐藤"}));
}

// A link is written through only to a regular file of the user inside the folder the policy
// names; every other write through a link changes nothing, neither the target nor its folder.
TEST(TextFile, WritesThroughALinkOnlyToTheUsersOwnFileInsideTheFolder) {
#ifdef _WIN32
    GTEST_SKIP() << "not on Windows: symbolic links (QFile::link makes a .lnk shortcut there)";
#endif
    TempFolder temp;
    temp.write(QStringLiteral("root/Gro0/■  山田"), "old\r\n");
    temp.write(QStringLiteral("elsewhere/passwd"), "secret\r\n");
    temp.makeFolder(QStringLiteral("root/Gro1"));
    const QString group = temp.file(QStringLiteral("root/Gro0/"));
    const auto plant = [&](const QString& name, const QString& target) {
        EXPECT_TRUE(QFile::link(temp.file(target), group + name));
    };
    plant(QStringLiteral("■  inside"), QStringLiteral("root/Gro0/■  山田"));
    plant(QStringLiteral("■  outside"), QStringLiteral("elsewhere/passwd"));
    plant(QStringLiteral("■  dangling"), QStringLiteral("root/Gro0/gone"));
    plant(QStringLiteral("■  folder"), QStringLiteral("root/Gro1"));
    const WritePolicy policy = WritePolicy::InsideFolder(temp.file(QStringLiteral("root")));

    const struct {
        const char* name;
        WriteOutcome outcome;
    } rows[] = {{"■  outside", WriteOutcome::LinkRefused},
                {"■  dangling", WriteOutcome::LinkRefused},
                {"■  folder", WriteOutcome::LinkRefused},
                {"■  inside", WriteOutcome::Written}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WriteFileAtomically(group + QString::fromUtf8(row.name), "new\r\n", policy,
                                      Durability::Synced),
                  row.outcome);
        EXPECT_TRUE(QFileInfo(group + QString::fromUtf8(row.name)).isSymLink());
    }
    EXPECT_EQ(temp.read(QStringLiteral("root/Gro0/■  山田")), QByteArray("new\r\n"));
    EXPECT_EQ(temp.read(QStringLiteral("elsewhere/passwd")), QByteArray("secret\r\n"));
    EXPECT_EQ(QDir(temp.file(QStringLiteral("elsewhere")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"passwd"});
    EXPECT_FALSE(QFileInfo::exists(temp.file(QStringLiteral("root/Gro0/gone"))));
    EXPECT_TRUE(SyncFile(group + QStringLiteral("■  inside")));

    // A file the user chose in a dialog follows the link wherever it points.
    EXPECT_EQ(WriteFileAtomically(group + QStringLiteral("■  outside"), "chosen\r\n",
                                  WritePolicy::ChosenByUser()),
              WriteOutcome::Written);
    EXPECT_EQ(temp.read(QStringLiteral("elsewhere/passwd")), QByteArray("chosen\r\n"));
}

TEST(TextFile, FixedNameTemporaryFileReplacesAPlantedLinkNotItsTarget) {
    TempFolder temp;
    temp.write(QStringLiteral("elsewhere/passwd"), "secret\r\n");
    temp.makeFolder(QStringLiteral("Image"));
    const QString path = temp.file(QStringLiteral("Image/tmp.bmp"));
    ASSERT_TRUE(QFile::link(temp.file(QStringLiteral("elsewhere/passwd")), path));
    ASSERT_TRUE(CreateFixedNameTemporaryFile(path, "BM"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(temp.read(QStringLiteral("Image/tmp.bmp")), QByteArray("BM"));
    EXPECT_EQ(temp.read(QStringLiteral("elsewhere/passwd")), QByteArray("secret\r\n"));
    // A leftover of an earlier run is replaced as well.
    EXPECT_TRUE(CreateFixedNameTemporaryFile(path, "BM2"));
    EXPECT_EQ(temp.read(QStringLiteral("Image/tmp.bmp")), QByteArray("BM2"));
}

// Staged files change nothing until the commit; at the commit a created file passes over the
// names taken meanwhile and a replaced one takes the place of the old file.
TEST(TextFile, BulkWriteNamesItsFilesOnlyAtTheCommit) {
    TempFolder temp;
    temp.write(QStringLiteral("■  山田"), "old\r\n");
    const QString folder = temp.path();
    {
        BulkWrite bulk(WritePolicy::InsideFolder(folder));
        EXPECT_EQ(bulk.replace(temp.file(QStringLiteral("■  山田")), "first\r\n"),
                  WriteOutcome::Written);
        EXPECT_EQ(bulk.replace(temp.file(QStringLiteral("■  山田")), "second\r\n"),
                  WriteOutcome::Written);
        const auto candidate = [&](int attempt) {
            return temp.file(attempt == 0 ? QStringLiteral("■  佐藤")
                                          : QStringLiteral("■  佐藤%1").arg(attempt, 4));
        };
        EXPECT_TRUE(bulk.create(candidate, "sato\r\n"));
        EXPECT_EQ(temp.read(QStringLiteral("■  山田")), QByteArray("old\r\n"));
        // Another program stores the name first.
        temp.write(QStringLiteral("■  佐藤"), "other\r\n");
        EXPECT_EQ(AllEntries(folder).size(), 4);  // two temporary files, two records

        EXPECT_TRUE(bulk.commit());
        EXPECT_EQ(bulk.committedCount(), 2);
        EXPECT_TRUE(bulk.failedPaths().isEmpty());
    }
    EXPECT_EQ(AllEntries(folder), (QStringList{"■  佐藤", "■  佐藤   1", "■  山田"}));
    EXPECT_EQ(temp.read(QStringLiteral("■  山田")), QByteArray("second\r\n"));
    EXPECT_EQ(temp.read(QStringLiteral("■  佐藤")), QByteArray("other\r\n"));
    EXPECT_EQ(temp.read(QStringLiteral("■  佐藤   1")), QByteArray("sato\r\n"));
}

TEST(TextFile, BulkWriteRefusesForeignLinksAndLeavesNothingWhenNotCommitted) {
#ifdef _WIN32
    GTEST_SKIP() << "not on Windows: symbolic links (QFile::link makes a .lnk shortcut there)";
#endif
    TempFolder temp;
    temp.write(QStringLiteral("elsewhere/passwd"), "secret\r\n");
    temp.makeFolder(QStringLiteral("root"));
    ASSERT_TRUE(QFile::link(temp.file(QStringLiteral("elsewhere/passwd")),
                            temp.file(QStringLiteral("root/■  link"))));
    {
        BulkWrite bulk(WritePolicy::InsideFolder(temp.file(QStringLiteral("root"))));
        EXPECT_EQ(bulk.replace(temp.file(QStringLiteral("root/■  link")), "x"),
                  WriteOutcome::LinkRefused);
        EXPECT_EQ(bulk.replace(temp.file(QStringLiteral("root/■  new")), "x"),
                  WriteOutcome::Written);
        // A folder in the way makes the naming fail; the path is reported as given.
        temp.makeFolder(QStringLiteral("root/■  folder/inner"));
        EXPECT_EQ(bulk.replace(temp.file(QStringLiteral("root/■  folder")), "x"),
                  WriteOutcome::Written);
        EXPECT_FALSE(bulk.commit());
        EXPECT_EQ(bulk.failedPaths(), QStringList{temp.file(QStringLiteral("root/■  folder"))});
        EXPECT_EQ(bulk.replace(temp.file(QStringLiteral("root/■  later")), "x"),
                  WriteOutcome::Written);
    }
    EXPECT_EQ(AllEntries(temp.file(QStringLiteral("root"))),
              (QStringList{"■  folder", "■  link", "■  new"}));
    EXPECT_EQ(temp.read(QStringLiteral("elsewhere/passwd")), QByteArray("secret\r\n"));
}

TEST(TextFile, ReadingSkipsAUtf8ByteOrderMarkAndTakesLfLineEnds) {
    TempFolder temp;
    temp.write(QStringLiteral("kumopath.txt"), "\xEF\xBB\xBF/data/\nsecond\n");
    EXPECT_EQ(ReadCp932Lines(temp.file(QStringLiteral("kumopath.txt"))),
              (QStringList{"/data/", "second"}));
    // Only a mark at the very start is one.
    temp.write(QStringLiteral("b"), "a\xEF\xBB\xBF");
    EXPECT_EQ(ReadCp932Text(temp.file(QStringLiteral("b")))->size(), 3);
}

TEST(TextFile, RemovesOnlyOldTemporaryFilesOfTheWriter) {
    TempFolder temp;
    const QStringList names{".k3j9x0a1b2c3d", ".young0000000", ".settings", "■  山田",
                            ".UPPER0000000"};
    for (const QString& name : names) temp.write(name, "x");
    for (const QString& name : {names[0], names[2], names[3], names[4]}) temp.makeOld(name, 2);
    RemoveStaleTemporaryFiles(temp.path(),
                              {".k3j9x0a1b2c3d", ".young0000000", ".settings", ".UPPER0000000"});
    QStringList left = QDir(temp.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(left, (QStringList{".UPPER0000000", ".settings", ".young0000000", "■  山田"}));
}
