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

TEST(TextFile, WritesCp932LinesWholeAndLeavesNoTemporaryFile) {
    TempFolder temp;
    const QString path = temp.file(QStringLiteral("add13.ini"));
    temp.write(QStringLiteral("add13.ini"), "old contents that are longer than the new ones");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    TextFileWrite write = WriteCp932Lines(path, {"ｸﾞﾙｰﾌﾟ 0", "", "\u00e9"});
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
    TempFolder temp;
    const mode_t userMask = ::umask(027);
    const bool written = WriteFileAtomically(temp.file(QStringLiteral("addex.ini")), "-1\r\n");
    ::umask(userMask);
    EXPECT_TRUE(written);
    EXPECT_EQ(QFile::permissions(temp.file(QStringLiteral("addex.ini"))),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                  QFile::ReadGroup);
}

TEST(TextFile, WritesUnderANameAsLongAsTheFileSystemTakes) {
    TempFolder temp;
    // 3 + 2 + 83 * 3 = 254 bytes of UTF-8, one below the usual limit of a name.
    const QString name = QStringLiteral("□  ") + QString(83, QChar(0x5c71));
    ASSERT_EQ(QFile::encodeName(name).size(), 254);
    EXPECT_TRUE(WriteCp932Lines(temp.file(name), {"x"}).written);
    EXPECT_EQ(temp.read(name), QByteArray("x\r\n"));
}

TEST(TextFile, FailedWriteReportsFailureAndKeepsTheOldFile) {
    TempFolder temp;
    EXPECT_FALSE(WriteFileAtomically(temp.file(QStringLiteral("no/such/folder/x")), "bytes"));

    // A folder in the way of the target: the rename fails after the temporary file was written.
    temp.makeFolder(QStringLiteral("target/inner"));
    EXPECT_FALSE(WriteFileAtomically(temp.file(QStringLiteral("target")), "bytes"));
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

TEST(TextFile, WritingThroughASymbolicLinkChangesItsTarget) {
    TempFolder temp;
    temp.write(QStringLiteral("data/■  山田"), "old\r\n");
    ASSERT_TRUE(
        QFile::link(temp.file(QStringLiteral("data/■  山田")), temp.file(QStringLiteral("link"))));
    EXPECT_TRUE(
        WriteFileAtomically(temp.file(QStringLiteral("link")), "new\r\n", Durability::Synced));
    EXPECT_TRUE(QFileInfo(temp.file(QStringLiteral("link"))).isSymLink());
    EXPECT_EQ(temp.read(QStringLiteral("data/■  山田")), QByteArray("new\r\n"));
    EXPECT_TRUE(SyncFile(temp.file(QStringLiteral("link"))));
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
    RemoveStaleTemporaryFiles(temp.path());
    QStringList left = QDir(temp.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(left, (QStringList{".UPPER0000000", ".settings", ".young0000000", "■  山田"}));
}
