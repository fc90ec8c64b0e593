// The group operations that walk a whole group: the bulk copy of 10,000 records with their
// pictures into an empty group, beside copying the same files through the same atomic write;
// and the bulk title change of 10,000 records through the editor, beside rewriting the same
// record files.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

#include "addressbook/groups/GroupMaintenance.h"
#include "addressbook/pictures/RecordPictures.h"
#include "addressbook/window/FileListBox.h"
#include "bench/AddressBookStart.h"
#include "bench/BenchServices.h"
#include "bench/DataSet.h"
#include "platform/pictures/PictureFile.h"
#include "platform/text/TextFile.h"
#include "store/DataFolders.h"
#include "store/PicturePath.h"

namespace {

constexpr int kRecords = 10000;
// Each timed copy goes into a group of its own that is still empty.
constexpr int kCopies = 3;

// Group 0 holds the records, each with a picture; groups 1 to kCopies are empty.
struct Fixture {
    QTemporaryDir temp;
    bench::FolderShell shell{temp.path(), QStringLiteral("Rupina")};
    bench::AnsweringDialogs dialogs;
    std::unique_ptr<addressbook::AddressBookProgram> book;
    QStringList entries;
    int nextTarget = 1;

    Fixture() {
        bench::DataSetOptions options;
        options.groupSizes = {kRecords};
        const bench::DataSetSummary summary = bench::WriteDataSet(shell.driveRoot(), options);
        if (!temp.isValid() || !summary.error.isEmpty()) bench::FailSetUp(summary.error);
        entries = store::ListRecordFiles(folder(0)).toStringList();
        QImage face(400, 300, QImage::Format_RGB32);
        face.fill(QColor(200, 150, 100));
        const QByteArray picture =
            platform::pictures::BitmapFileBytes(platform::pictures::SquarePicture(
                face, addressbook::pictures::RecordPictures::SavedSide()));
        QDir().mkpath(store::PictureFolderPath(shell.driveRoot()));
        platform::text::BulkWrite pictures(
            platform::text::WritePolicy::InsideFolder(shell.driveRoot()));
        for (const QString& entry : entries)
            if (pictures.replace(store::PicturePath(shell.driveRoot(), 0, entry), picture) !=
                platform::text::WriteOutcome::Written)
                bench::FailSetUp(QStringLiteral("a picture could not be written"));
        if (!pictures.commit()) bench::FailSetUp(QStringLiteral("the pictures could not be named"));

        book =
            bench::StartAddressBook(shell, dialogs, temp.filePath(QStringLiteral("rupina.lock")));
        book->window().form().ComboG->setCurrentIndex(0);
    }

    QString folder(int group) const { return store::GroupFolderPath(shell.driveRoot(), group); }
};

std::unique_ptr<Fixture> fixture;

Fixture& Data() {
    if (!fixture) fixture = std::make_unique<Fixture>();
    return *fixture;
}

void CountItems(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetLabel(std::to_string(kRecords) + " records");
}

// The copy panel of the real form: all records into the next empty group.
void BulkCopy(benchmark::State& state) {
    Fixture& data = Data();
    addressbook::groups::BulkCopyPanel& copy = data.book->groups().bulkCopy();
    for (auto _ : state) {
        data.book->window().form().mGro[1]->trigger();
        copy.OptionGCopy[1]->setChecked(true);
        copy.ComboGCopy->setCurrentIndex(data.nextTarget++);
        copy.CommandGCopy->click();
    }
    if (data.dialogs.lastMessage() != QStringLiteral("一括コピーが完了しました") ||
        store::ListRecordFiles(data.folder(1)).size() != kRecords)
        state.SkipWithError("the copy did not finish");
    CountItems(state);
}

// The same record files and pictures, read and written through the same bulk write into an empty
// folder.
void CopyFilesAtomically(benchmark::State& state) {
    Fixture& data = Data();
    const QString root = data.shell.driveRoot();
    int run = 0;
    for (auto _ : state) {
        const QString target = data.temp.filePath(QStringLiteral("copy%1").arg(run++));
        QDir().mkpath(target);
        platform::text::BulkWrite bulk(platform::text::WritePolicy::InsideFolder(target));
        for (const QString& entry : data.entries) {
            for (const auto& [source, copied] :
                 {std::pair{data.folder(0) + u'/' + entry, target + u'/' + entry},
                  std::pair{store::PicturePath(root, 0, entry),
                            target + QStringLiteral("/p") + entry}}) {
                QFile file(source);
                file.open(QIODevice::ReadOnly);
                if (bulk.replace(copied, file.readAll()) != platform::text::WriteOutcome::Written)
                    state.SkipWithError("cannot write a file");
            }
        }
        if (!bulk.commit()) state.SkipWithError("cannot name the files");
    }
    CountItems(state);
}

// The honorific panel of the real form: title 1 of every record, alternately two titles.
void ChangeTitles(benchmark::State& state) {
    Fixture& data = Data();
    addressbook::groups::HonorificTitles& titles = data.book->groups().titles();
    int run = 0;
    for (auto _ : state) {
        data.book->window().form().mGroA[2]->trigger();
        titles.OptionKEISYOUop[1]->setChecked(true);
        titles.TextKEISYOUop->setText(run++ % 2 == 0 ? QStringLiteral("先生")
                                                     : QStringLiteral("様"));
        titles.CommandKEISYOUop(1)->click();
    }
    if (data.dialogs.lastMessage() != QStringLiteral("一括変更が完了しました"))
        state.SkipWithError("the change did not finish");
    CountItems(state);
}

// The same record files read and written again through the same bulk write.
void RewriteRecordFiles(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state) {
        platform::text::BulkWrite bulk(platform::text::WritePolicy::InsideFolder(data.folder(0)));
        for (const QString& entry : data.entries) {
            const QString path = data.folder(0) + u'/' + entry;
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            file.close();
            if (bulk.replace(path, bytes) != platform::text::WriteOutcome::Written)
                state.SkipWithError("cannot write a file");
        }
        if (!bulk.commit()) state.SkipWithError("cannot name the files");
    }
    CountItems(state);
}

BENCHMARK(BulkCopy)->Iterations(kCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyFilesAtomically)->Iterations(kCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeTitles)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(RewriteRecordFiles)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    return bench::RunWindowBenchmarks(argc, argv, [] { fixture.reset(); });
}
