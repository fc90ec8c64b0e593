// Listing a group of 1,000, 10,000 and 60,000 records: the store's listing, the address book's
// record list with its count line and the converter's group summary, each beside a plain
// listing of the same folder in the same run.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

#include "addressbook/window/FileListBox.h"
#include "bench/AddressBookStart.h"
#include "bench/BenchServices.h"
#include "bench/DataSet.h"
#include "bench/Floors.h"
#include "converter/Converter.h"
#include "store/DataFolders.h"

namespace {

// Group k of the data set holds kGroupSizes[k] records.
const std::vector<int> kGroupSizes = {1000, 10000, 60000, 100000};

// The data set, written once for the whole run, and the two programs started on it.
struct Fixture {
    QTemporaryDir temp;
    bench::FolderShell bookShell{temp.path(), QStringLiteral("Rupina")};
    bench::FolderShell converterShell{temp.path(), QStringLiteral("Towaro")};
    bench::AnsweringDialogs dialogs;
    std::unique_ptr<addressbook::AddressBookProgram> book;
    std::unique_ptr<converter::Converter> converter;

    Fixture() {
        bench::DataSetOptions options;
        options.groupSizes = kGroupSizes;
        const bench::DataSetSummary summary = bench::WriteDataSet(bookShell.driveRoot(), options);
        if (!temp.isValid() || !summary.error.isEmpty()) bench::FailSetUp(summary.error);

        book = bench::StartAddressBook(bookShell, dialogs,
                                       temp.filePath(QStringLiteral("rupina.lock")));

        converter = bench::StartConverter(converterShell, dialogs);
    }

    QString folder(int group) const { return store::GroupFolderPath(bookShell.driveRoot(), group); }
};

std::unique_ptr<Fixture> fixture;

Fixture& Data() {
    if (!fixture) fixture = std::make_unique<Fixture>();
    return *fixture;
}

// The benchmark's argument is the group; its size goes into the items per second.
int Group(const benchmark::State& state) { return int(state.range(0)); }

void CountItems(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kGroupSizes[std::size_t(Group(state))]);
    state.SetLabel(std::to_string(kGroupSizes[std::size_t(Group(state))]) + " records");
}

void ListRecordFiles(benchmark::State& state) {
    const QString folder = Data().folder(Group(state));
    for (auto _ : state) benchmark::DoNotOptimize(store::ListRecordFiles(folder));
    CountItems(state);
}

// The listing of the group shown at start, with that folder's upkeep done in the same reading.
void ListRecordFilesAtStart(benchmark::State& state) {
    const QString folder = Data().folder(Group(state));
    for (auto _ : state) benchmark::DoNotOptimize(store::ListRecordFilesAtStart(folder));
    CountItems(state);
}

// The folder's file names as Qt reads them, unsorted.
void ListFolderUnsorted(benchmark::State& state) {
    const QString folder = Data().folder(Group(state));
    for (auto _ : state) {
        QStringList names;
        QDirIterator entries(folder, QDir::Files | QDir::NoDotAndDotDot);
        while (entries.hasNext()) names.append(entries.nextFileInfo().fileName());
        benchmark::DoNotOptimize(names);
    }
    CountItems(state);
}

// The folder read by the standard library (readdir underneath), names kept as bytes.
void ReadFolderEntries(benchmark::State& state) {
    const std::filesystem::path folder = Data().folder(Group(state)).toStdString();
    for (auto _ : state) {
        std::vector<std::string> names;
        for (const std::filesystem::directory_entry& entry :
             std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        benchmark::DoNotOptimize(names);
    }
    CountItems(state);
}

// The floor: opendir and readdir, names kept as bytes, unsorted.
void ReadDir(benchmark::State& state) {
    const QString folder = Data().folder(Group(state));
    for (auto _ : state) benchmark::DoNotOptimize(bench::ReadDirNames(folder));
    CountItems(state);
}

// The floor of the summary: readdir and the size of every entry through fstatat.
void ReadDirWithSizes(benchmark::State& state) {
    const QString folder = Data().folder(Group(state));
    for (auto _ : state) {
        std::int64_t bytes = 0;
        benchmark::DoNotOptimize(bench::ReadDirNames(folder, &bytes));
        benchmark::DoNotOptimize(bytes);
    }
    CountItems(state);
}

// The address book's record list of the chosen group read again, with its count line.
void RefreshRecordCount(benchmark::State& state) {
    addressbook::window::AddressBook& window = Data().book->window();
    window.form().ComboG->setCurrentIndex(Group(state));
    for (auto _ : state) window.recordList().RefreshRecordCount();
    if (window.form().FileG->count() != kGroupSizes[std::size_t(Group(state))])
        state.SkipWithError("the record list does not hold the group's records");
    CountItems(state);
}

// Choosing the group in the address book's group box, as the user does, from another group:
// the record list is pointed at its folder, read once and counted.
void ChooseGroup(benchmark::State& state) {
    QComboBox& groups = *Data().book->window().form().ComboG;
    const int other = Group(state) == 0 ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        groups.setCurrentIndex(other);
        state.ResumeTiming();
        groups.setCurrentIndex(Group(state));
    }
    if (Data().book->window().form().FileG->count() != kGroupSizes[std::size_t(Group(state))])
        state.SkipWithError("the record list does not hold the group's records");
    CountItems(state);
}

// The converter's record list of the chosen group read again, with its counts and size.
void RefreshGroupSummary(benchmark::State& state) {
    converter::Converter& program = *Data().converter;
    program.form().ComboG->setCurrentIndex(Group(state));
    for (auto _ : state) program.groups().RefreshGroupSummary();
    if (program.groups().entries().size() != kGroupSizes[std::size_t(Group(state))])
        state.SkipWithError("the record list does not hold the group's records");
    CountItems(state);
}

void Groups(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, int(kGroupSizes.size()) - 1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ListRecordFiles)->Apply(Groups);
BENCHMARK(ListRecordFilesAtStart)->Apply(Groups);
BENCHMARK(ListFolderUnsorted)->Apply(Groups);
BENCHMARK(ReadFolderEntries)->Apply(Groups);
BENCHMARK(ReadDir)->Apply(Groups);
BENCHMARK(ReadDirWithSizes)->Apply(Groups);
BENCHMARK(RefreshRecordCount)->Apply(Groups);
BENCHMARK(ChooseGroup)->Apply(Groups);
BENCHMARK(RefreshGroupSummary)->Apply(Groups);

}  // namespace

int main(int argc, char* argv[]) {
    return bench::RunWindowBenchmarks(argc, argv, [] { fixture.reset(); });
}
