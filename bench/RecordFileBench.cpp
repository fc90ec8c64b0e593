// Reading and writing record files, each beside the plain file operation on the same files in
// the same run: the difference is the cost of the code page 932 text and the record layout.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>

#include "bench/DataSet.h"
#include "bench/Floors.h"
#include "platform/system/SystemShell.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"
#include "store/DataFolders.h"
#include "store/RecordFile.h"

namespace {

// Number of files each pass of the three writing benchmarks produces; the reading ones take their
// counts from kReadSizes instead.
constexpr int kRecordCount = 10000;
// Group k of the data set holds kReadSizes[k] records, read by the reading benchmarks.
const std::vector<int> kReadSizes = {1000, 10000, 100000};

// Groups of generated record files, made once for all benchmarks of the run, and the records
// and bytes to write.
struct Fixture {
    QTemporaryDir folder;
    // paths[k] lists the full file paths of group k, so the benchmark argument serves directly as
    // the index.
    std::vector<QStringList> paths;
    // records[i] and bytes[i] describe the same record, which lets the three writing benchmarks
    // put out matching content.
    std::vector<store::Record> records;
    std::vector<QByteArray> bytes;
    QString writeFolder;

    Fixture() {
        bench::DataSetOptions options;
        options.groupSizes = kReadSizes;
        const bench::DataSetSummary summary = bench::WriteDataSet(folder.path(), options);
        if (!folder.isValid() || !summary.error.isEmpty()) {
            std::cerr << "cannot generate the data set: " << summary.error.toStdString() << '\n';
            std::exit(1);
        }
        for (std::size_t k = 0; k < kReadSizes.size(); ++k) {
            // k is both the group's number on disk and its index in kReadSizes and paths, so
            // groups must be appended in ascending order.
            const QString group = store::GroupFolderPath(folder.path() + u'/', int(k));
            paths.emplace_back();
            const store::RecordFileList names = store::ListRecordFiles(group);
            for (qsizetype i = 0; i < names.size(); ++i)
                paths.back().append(platform::system::JoinPath(group, names.value(i)));
        }

        writeFolder = folder.filePath(QStringLiteral("written"));
        bench::RecordGenerator generator(2);
        for (int i = 0; i < kRecordCount; ++i) {
            records.push_back(generator.next());
            // Layout and encoding are done once here, outside the timing, so the two byte-writing
            // benchmarks measure file work alone.
            bytes.push_back(platform::text::EncodeCp932(platform::text::JoinLinesCrLf(
                                                            store::RecordFileLines(records.back())))
                                .bytes);
        }
        // The folder has to exist before the first write, because opening a QFile for writing does
        // not create missing parent folders.
        QDir().mkpath(writeFolder);
    }

    // The name is just the index, so later passes and later writing benchmarks replace the same
    // 10,000 files; only the first pass of a run creates them.
    QString writePath(int i) const {
        return platform::system::JoinPath(writeFolder, QString::number(i));
    }
};

// Built on the first call. Each benchmark calls this before its timed loop, so generating the data
// never counts towards a result.
const Fixture& Data() {
    static const Fixture fixture;
    return fixture;
}

// The argument is the group.
const QStringList& GroupPaths(const benchmark::State& state) {
    // Valid only for benchmarks registered through Groups; the writing ones have no argument, so
    // they must not call this or CountItems.
    return Data().paths[std::size_t(state.range(0))];
}

void CountItems(benchmark::State& state) {
    // With argument 1, five iterations over 10,000 files give 50,000 items, which makes the rates
    // of groups of different size comparable.
    state.SetItemsProcessed(state.iterations() * GroupPaths(state).size());
    state.SetLabel(std::to_string(GroupPaths(state).size()) + " records");
}

void ReadRecordFile(benchmark::State& state) {
    const QStringList& paths = GroupPaths(state);
    for (auto _ : state)
        for (const QString& path : paths) benchmark::DoNotOptimize(store::ReadRecordFile(path));
    CountItems(state);
}

void ReadFileBytes(benchmark::State& state) {
    const QStringList& paths = GroupPaths(state);
    for (auto _ : state) {
        for (const QString& path : paths) {
            // The QFile closes at the end of each pass through the inner loop, so closing is part
            // of the measured time.
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read a record file");
            benchmark::DoNotOptimize(file.readAll());
        }
    }
    CountItems(state);
}

// The floor: open, read and close.
void ReadFilePlain(benchmark::State& state) {
    // The paths are converted ahead of the loop, so that the floor contains no string conversion.
    std::vector<std::string> paths;
    for (const QString& path : GroupPaths(state)) paths.push_back(bench::NativePath(path));
    for (auto _ : state)
        for (const std::string& path : paths) benchmark::DoNotOptimize(bench::ReadFilePlain(path));
    CountItems(state);
}

// Starts from the Record, so laying out and encoding the lines happens inside the timing, unlike
// in the two benchmarks below that take the prepared bytes.
void WriteRecordFile(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state)
        for (int i = 0; i < kRecordCount; ++i)
            if (!store::WriteRecordFile(data.writePath(i), data.records[i],
                                        platform::text::WritePolicy::ChosenByUser())
                     .written)
                state.SkipWithError("cannot write a record file");
    state.SetItemsProcessed(state.iterations() * kRecordCount);
}

// The same bytes through the same replace-by-rename write, without the text conversion.
void WriteFileBytesAtomically(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state)
        for (int i = 0; i < kRecordCount; ++i)
            if (platform::text::WriteFileAtomically(data.writePath(i), data.bytes[i],
                                                    platform::text::WritePolicy::ChosenByUser()) !=
                platform::text::WriteOutcome::Written)
                state.SkipWithError("cannot write a file");
    state.SetItemsProcessed(state.iterations() * kRecordCount);
}

// The same bytes written in place: open, truncate, write, close.
void WriteFileBytes(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state) {
        for (int i = 0; i < kRecordCount; ++i) {
            QFile file(data.writePath(i));
            // A write that stores fewer bytes than given counts as a failure too, not just a file
            // that cannot be opened.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(data.bytes[i]) != data.bytes[i].size())
                state.SkipWithError("cannot write a file");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecordCount);
}

// Three sizes give the arguments 0, 1 and 2, one run each; a size added to kReadSizes gets its
// group and its run without a change here.
void Groups(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, int(kReadSizes.size()) - 1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ReadRecordFile)->Apply(Groups);
BENCHMARK(ReadFileBytes)->Apply(Groups);
BENCHMARK(ReadFilePlain)->Apply(Groups);
BENCHMARK(WriteRecordFile)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFileBytesAtomically)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace

// The main function this supplies creates no QCoreApplication, so the code timed here has to work
// without one.
BENCHMARK_MAIN();
