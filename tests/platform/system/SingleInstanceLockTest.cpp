/*
 * Exercises the lock that keeps a program to one running copy: where its file lies, who is
 * refused, and how it is released or taken over. Lock objects within the test process cover the
 * simple cases; for the others, OtherCopy starts a real second process and reads its one-line
 * answer. A test must wait for that answer before it looks at the lock, since only then has the
 * other process tried to take it.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <memory>

#include "platform/system/SingleInstanceLock.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

using platform::system::SingleInstanceLock;
using testsupport::TempFolder;

namespace {

TEST(SingleInstanceLock, DefaultPathLiesInTheRuntimeFolderElseTheTemporaryFolder) {
    TempFolder runtime;
    // The slash is dropped and the dots stay, so this user gives the single file name
    // rupina-yamada..x.lock, which cannot lead out of the folder.
    ScopedVariable user("USER", "yamada/../x");
    {
        ScopedVariable variable("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        EXPECT_EQ(SingleInstanceLock::DefaultPath("rupina"), runtime.file("rupina-yamada..x.lock"));
    }
    ScopedVariable unset("XDG_RUNTIME_DIR");
    EXPECT_EQ(SingleInstanceLock::DefaultPath("rupina"),
              QDir::tempPath() + QStringLiteral("/rupina-yamada..x.lock"));
}

TEST(SingleInstanceLock, ASecondLockIsRefusedUntilTheFirstIsReleased) {
    TempFolder folder;
    const QString path = folder.file("rupina.lock");
    auto first = std::make_unique<SingleInstanceLock>(path);
    ASSERT_TRUE(first->tryAcquire());
    // Asking again through the object that already holds the lock succeeds.
    EXPECT_TRUE(first->tryAcquire());
    EXPECT_FALSE(SingleInstanceLock(path).tryAcquire());
    // Destroying the holder releases the lock and removes its file; the unique_ptr lets the test
    // choose that moment.
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(SingleInstanceLock(path).tryAcquire());
}

TEST(SingleInstanceLock, AnUnusableLockFolderLetsTheProgramRun) {
    TempFolder folder;
    // The folder "missing" does not exist, so no lock file can be created there. True therefore
    // means that the program may run, not that a lock is held.
    EXPECT_TRUE(SingleInstanceLock(folder.file("missing/rupina.lock")).tryAcquire());
}

// A copy of the program in a process of its own (see SingleInstanceHolder.cpp).
class OtherCopy {
  public:
    OtherCopy(const QString& lockPath, const char* mode) {
        process_.start(QStringLiteral(SINGLE_INSTANCE_HOLDER), {lockPath, mode});
    }
    ~OtherCopy() {
        process_.closeWriteChannel();
        process_.waitForFinished();
    }
    // "held" or "busy".
    QByteArray answer() {
        // The wait fails after 20 seconds or when the process ends without more output, so a copy
        // that never answers gives an incomplete or empty text instead of a hang.
        while (!process_.canReadLine() && process_.waitForReadyRead(20000)) {
        }
        return process_.readLine().trimmed();
    }
    // Closing its input makes a holding copy release the lock and end.
    void end() {
        process_.closeWriteChannel();
        process_.waitForFinished();
    }

  private:
    QProcess process_;
};

TEST(SingleInstanceLock, ALockHeldByAnotherRunningCopyIsRefusedHoweverOldItIs) {
    TempFolder folder;
    const QString path = folder.file("rupina.lock");
    OtherCopy other(path, "hold");
    ASSERT_EQ(other.answer(), "held");
    EXPECT_FALSE(SingleInstanceLock(path).tryAcquire());

    QFile lockFile(path);
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    // Makes the file look three days old. QLockFile by default treats a lock as stale after 30
    // seconds, so this shows that age alone does not cost a running holder its lock.
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                     QFileDevice::FileModificationTime));
    lockFile.close();
    EXPECT_FALSE(SingleInstanceLock(path).tryAcquire());

    other.end();
    EXPECT_TRUE(SingleInstanceLock(path).tryAcquire());
}

TEST(SingleInstanceLock, TheLockOfACrashedCopyIsTakenOver) {
    TempFolder folder;
    const QString path = folder.file("rupina.lock");
    {
        OtherCopy crashed(path, "crash");
        ASSERT_EQ(crashed.answer(), "held");
    }
    // The copy ended through _Exit, so no destructor removed its file, and the end of the block
    // above has waited for the process to finish.
    ASSERT_TRUE(QFileInfo::exists(path));
    SingleInstanceLock lock(path);
    EXPECT_TRUE(lock.tryAcquire());
    // The lock taken over must turn other processes away like any other. The "crash" mode only
    // makes this copy end without waiting for its input.
    OtherCopy later(path, "crash");
    EXPECT_EQ(later.answer(), "busy");
}

}  // namespace
