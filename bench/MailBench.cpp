// Bulk mail to the checked records of a group of 10,000 records: the mail button of the real
// form (each checked record's file read up to its mail address, the batches handed to the mail
// program), beside reading the same checked files as bytes.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "addressbook/window/FormDesign.h"
#include "bench/AddressBookStart.h"
#include "bench/BenchServices.h"
#include "bench/DataSet.h"
#include "store/DataFolders.h"
#include "store/RecordName.h"

namespace {

constexpr int kRecords = 10000;

struct Fixture {
    QTemporaryDir temp;
    bench::FolderShell shell{temp.path(), QStringLiteral("Rupina")};
    bench::AnsweringDialogs dialogs;
    std::unique_ptr<addressbook::AddressBookProgram> book;
    QStringList checked;

    Fixture() {
        bench::DataSetOptions options;
        options.groupSizes = {kRecords};
        const bench::DataSetSummary summary = bench::WriteDataSet(shell.driveRoot(), options);
        if (!temp.isValid() || !summary.error.isEmpty()) bench::FailSetUp(summary.error);
        const store::RecordFileList entries = store::ListRecordFiles(folder());
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (store::IsCheckedFileName(entries.name(i))) checked.append(entries.value(i));
        book =
            bench::StartAddressBook(shell, dialogs, temp.filePath(QStringLiteral("rupina.lock")));
        book->window().form().ComboG->setCurrentIndex(0);
    }

    QString folder() const { return store::GroupFolderPath(shell.driveRoot(), 0); }
};

std::unique_ptr<Fixture> fixture;

Fixture& Data() {
    if (!fixture) fixture = std::make_unique<Fixture>();
    return *fixture;
}

void CountItems(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * Data().checked.size());
    state.SetLabel(std::to_string(Data().checked.size()) + " checked records");
}

// The bulk-mail button: Yes to CC and to the split message, every batch handed over.
void SendBulkMail(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state)
        data.book->window().toolbar().RunCommand(addressbook::window::design::button::kBulkMail,
                                                 Qt::LeftButton);
    if (data.shell.openedDocuments() == 0) state.SkipWithError("no mail was handed over");
    CountItems(state);
}

// The same checked record files read as bytes.
void ReadCheckedFiles(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state) {
        for (const QString& entry : data.checked) {
            QFile file(data.folder() + u'/' + entry);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll());
        }
    }
    CountItems(state);
}

BENCHMARK(SendBulkMail)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCheckedFiles)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    return bench::RunWindowBenchmarks(argc, argv, [] { fixture.reset(); });
}
