/*
 * Checks that a reader bound to one folder returns whole files by name and refuses everything
 * else. The first test walks a table of file kinds; the second covers a folder renamed after
 * opening and folders that cannot be opened. In both, a refused read has to leave the caller's
 * buffer empty.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include "platform/system/FolderReader.h"
#include "tests/support/TempFolder.h"

using platform::system::FolderReader;
using testsupport::TempFolder;

namespace {

TEST(FolderReader, ReadsWholeFilesByNameAndRefusesWhatIsNoPlainFile) {
    TempFolder folder;
    const QByteArray large(100000, 'x');
    // The bytes are not valid UTF-8 and end in CR LF, so any text conversion on the way would
    // show.
    folder.write(QStringLiteral("小さい"), QByteArray("\x82\xa0\r\n", 4));
    folder.write(QStringLiteral("large"), large);
    folder.write(QStringLiteral("empty"), QByteArray());
    folder.makeFolder(QStringLiteral("sub"));
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("large")), folder.file("link")));
    // Nothing ever writes to this pipe, so an ordinary open for reading would wait without end.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.file("pipe")).constData(), 0600), 0);
    // A sparse file of 2 GB, far past any file that is read whole.
    folder.write(QStringLiteral("huge"), QByteArray());
    // 2 << 30 is 2147483648, one more than a 32-bit int can hold, hence the qint64.
    ASSERT_TRUE(QFile(folder.file("huge")).resize(qint64(2) << 30));

    const FolderReader reader(folder.path());
    const struct {
        const char* name;
        bool read;
        QByteArray bytes;
    } cases[] = {
        {"小さい", true, QByteArray("\x82\xa0\r\n", 4)},
        {"large", true, large},
        {"link", true, large},
        {"empty", true, QByteArray()},
        {"missing", false, QByteArray()},
        {"sub", false, QByteArray()},
        // A pipe would hold the reader up; it is refused at once.
        {"pipe", false, QByteArray()},
        {"huge", false, QByteArray()},
    };
    // One buffer serves all cases: a read must replace what the previous one left, and a refusal
    // must clear it.
    QByteArray bytes("left over");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reader.read(QString::fromUtf8(c.name), bytes), c.read);
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(FolderReader, ReadsTheFolderItOpenedAndNothingWhenItCannotOpenIt) {
    TempFolder folder;
    folder.write(QStringLiteral("a/record"), "text");
    const FolderReader reader(folder.file("a"));
    // Renamed after the reader was made: reading still works, so the reader holds on to the folder
    // itself and not to its path.
    ASSERT_TRUE(QDir(folder.path()).rename(QStringLiteral("a"), QStringLiteral("b")));
    QByteArray bytes;
    EXPECT_TRUE(reader.read(QStringLiteral("record"), bytes));
    EXPECT_EQ(bytes, "text");

    // A missing folder, a plain file in place of a folder, and an empty path.
    for (const QString& path : {folder.file("missing"), folder.file("b/record"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(FolderReader(path).read(QStringLiteral("record"), bytes));
        EXPECT_TRUE(bytes.isEmpty());
    }
    EXPECT_FALSE(FolderReader().read(QStringLiteral("record"), bytes));
}

}  // namespace
