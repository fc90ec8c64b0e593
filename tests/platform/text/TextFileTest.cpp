#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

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
