// A power cut while the programs write: an ext4 disk mounted with noauto_da_alloc (as XFS and
// btrfs behave), the writing program stopped at a moment while it runs, the disk taken as the
// cut leaves it (the journal committed, the data the system still held lost) and mounted again.
// Every record is then its old text or its new one, never empty or missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>

#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"
#include "tests/filesystems/MountedImage.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::text::WritePolicy;
using testsupport::FileSystem;
using testsupport::MountedImage;

// The record files of a folder and their bytes.
QMap<QString, QByteArray> RecordFiles(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + u'/' + name);
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

QByteArray RecordBytes(const QString& name1, const QString& address) {
    store::Record record;
    record.fields[store::Record::Name1] = name1;
    record.fields[store::Record::Address1] = address;
    return platform::text::EncodeCp932(
               platform::text::JoinLinesCrLf(store::RecordFileLines(record)))
        .bytes;
}

class PowerCutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::optional<QString> why = MountedImage::Unavailable(FileSystem::Ext4))
            GTEST_SKIP() << "no power-cut test: " << why->toStdString();
        // No periodic commit of its own: the cut decides when the journal is committed.
        disk_.emplace(FileSystem::Ext4, QStringLiteral("noauto_da_alloc,commit=300"));
        if (!disk_->error().isEmpty())
            GTEST_SKIP() << "no power-cut test: " << disk_->error().toStdString();
        root_ = disk_->path() + QStringLiteral("/drive/");
        for (int group = 0; group < 2; ++group)
            ASSERT_TRUE(QDir().mkpath(root_ + QStringLiteral("Add_Data/Gro%1").arg(group)));
    }

    QString group(int number) const { return root_ + QStringLiteral("Add_Data/Gro%1").arg(number); }

    // Stores records lastingly before the test's program starts.
    void store(int group, const QMap<QString, QByteArray>& records) {
        platform::text::BulkWrite bulk(WritePolicy::InsideFolder(root_));
        for (auto [name, bytes] : records.asKeyValueRange())
            ASSERT_EQ(bulk.replace(this->group(group) + u'/' + name, bytes),
                      platform::text::WriteOutcome::Written);
        ASSERT_TRUE(bulk.commit());
    }

    void startWorker(const QStringList& arguments) {
        worker_.start(QStringLiteral(DISK_WORKER), arguments);
        ASSERT_TRUE(worker_.waitForStarted());
    }

    // Waits until `ready` says the worker is where the cut is to come, then stops it there.
    void stopWorkerWhen(const std::function<bool()>& ready) {
        QElapsedTimer waited;
        waited.start();
        while (!ready()) {
            ASSERT_LT(waited.elapsed(), 120000) << "the worker never got there";
            ASSERT_NE(worker_.state(), QProcess::NotRunning)
                << "the worker ended first: " << worker_.readAllStandardError().toStdString();
            QThread::usleep(200);
        }
        ::kill(pid_t(worker_.processId()), SIGSTOP);
    }

    // Cuts the power, kills the worker and mounts the disk as found after the cut.
    void cutPower() {
        const QString copy = temp_.file(QStringLiteral("after-cut.img"));
        ASSERT_TRUE(disk_->copyAsAfterPowerCut(copy));
        worker_.kill();
        worker_.waitForFinished();
        afterCut_ = temp_.file(QStringLiteral("after-cut"));
        const QString error = MountedImage::MountCopy(copy, afterCut_);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        mountedCopy_ = true;
    }

    QString groupAfterCut(int number) const {
        return afterCut_ + QStringLiteral("/drive/Add_Data/Gro%1").arg(number);
    }

    void TearDown() override {
        if (worker_.state() != QProcess::NotRunning) {
            worker_.kill();
            worker_.waitForFinished();
        }
        if (mountedCopy_) MountedImage::UnmountCopy(afterCut_);
    }

    testsupport::TempFolder temp_;
    std::optional<MountedImage> disk_;
    QString root_;
    QProcess worker_;
    QString afterCut_;
    bool mountedCopy_ = false;
};

TEST_F(PowerCutTest, AnAutoSavedEditIsTheOldRecordOrTheNewOne) {
    const QByteArray old = RecordBytes(QStringLiteral("山田"), QStringLiteral("古い住所"));
    store(0, {{QStringLiteral("■  山田"), old}});
    const QString ready = temp_.file(QStringLiteral("ready"));
    startWorker({QStringLiteral("edit"), root_, ready});
    stopWorkerWhen([&] { return QFile::exists(ready); });
    const QByteArray edited = RecordFiles(group(0)).value(QStringLiteral("■  山田"));
    ASSERT_NE(edited, old) << "the edit was not saved";
    cutPower();

    const QByteArray found = RecordFiles(groupAfterCut(0)).value(QStringLiteral("■  山田"));
    EXPECT_TRUE(found == old || found == edited) << "after the cut: " << found.size() << " bytes";
}

TEST_F(PowerCutTest, AnImportCutShortLeavesWholeRecordsOnly) {
    startWorker({QStringLiteral("import"), root_, QStringLiteral("2500")});
    stopWorkerWhen([&] { return !QDir(group(0)).isEmpty(QDir::Files); });
    cutPower();
    const QMap<QString, QByteArray> written = RecordFiles(group(0));

    const QMap<QString, QByteArray> found = RecordFiles(groupAfterCut(0));
    EXPECT_FALSE(found.isEmpty());
    for (auto [name, bytes] : found.asKeyValueRange()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes, written.value(name));
    }
}

TEST_F(PowerCutTest, ABulkCopyCutShortLeavesEveryTargetRecordOldOrNew) {
    QMap<QString, QByteArray> sources, olds;
    for (int record = 0; record < 2000; ++record) {
        const QString name = QStringLiteral("記録%1").arg(record, 4, 10, QChar(u'0'));
        const QString entry = store::RecordFileName(true, name);
        sources.insert(entry, RecordBytes(name, QStringLiteral("新")));
        if (record % 4 == 0) olds.insert(entry, RecordBytes(name, QStringLiteral("旧")));
    }
    store(0, sources);
    store(1, olds);
    startWorker({QStringLiteral("copy"), root_});
    // Stopped once the copy shows its first new record in the target.
    stopWorkerWhen([&] { return QDir(group(1)).entryList(QDir::Files).size() > olds.size(); });
    cutPower();

    const QMap<QString, QByteArray> found = RecordFiles(groupAfterCut(1));
    for (auto [name, bytes] : olds.asKeyValueRange())
        EXPECT_TRUE(found.value(name) == bytes || found.value(name) == sources.value(name))
            << name.toStdString() << ": " << found.value(name).size() << " bytes";
    for (auto [name, bytes] : found.asKeyValueRange())
        EXPECT_TRUE(bytes == sources.value(name) || (olds.contains(name) && bytes == olds[name]))
            << name.toStdString() << ": " << bytes.size() << " bytes";
}

}  // namespace
