// Reading and writing record files, each beside the plain file operation on the same files in
// the same run: the difference is the cost of the code page 932 text and the record layout.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>

#include "bench/DataSet.h"
#include "platform/system/SystemShell.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"
#include "store/DataFolders.h"
#include "store/RecordFile.h"

namespace {

constexpr int kRecordCount = 10000;

// One group of generated record files, made once for all benchmarks of the run, and the
// records and bytes to write.
struct Fixture {
    QTemporaryDir folder;
    QStringList paths;
    std::vector<store::Record> records;
    std::vector<QByteArray> bytes;
    QString writeFolder;

    Fixture() {
        bench::DataSetOptions options;
        options.groupSizes = {kRecordCount};
        const bench::DataSetSummary summary = bench::WriteDataSet(folder.path(), options);
        if (!folder.isValid() || !summary.error.isEmpty()) {
            std::cerr << "cannot generate the data set: " << summary.error.toStdString() << '\n';
            std::exit(1);
        }
        const QString group = store::GroupFolderPath(folder.path() + u'/', 0);
        for (const QString& name : store::ListRecordFiles(group))
            paths.append(platform::system::JoinPath(group, name));

        writeFolder = folder.filePath(QStringLiteral("written"));
        bench::RecordGenerator generator(2);
        for (int i = 0; i < kRecordCount; ++i) {
            records.push_back(generator.next());
            bytes.push_back(platform::text::EncodeCp932(platform::text::JoinLinesCrLf(
                                                            store::RecordFileLines(records.back())))
                                .bytes);
        }
        QDir().mkpath(writeFolder);
    }

    QString writePath(int i) const {
        return platform::system::JoinPath(writeFolder, QString::number(i));
    }
};

const Fixture& Data() {
    static const Fixture fixture;
    return fixture;
}

void ReadRecordFile(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state)
        for (const QString& path : data.paths)
            benchmark::DoNotOptimize(store::ReadRecordFile(path));
    state.SetItemsProcessed(state.iterations() * data.paths.size());
}

void ReadFileBytes(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state) {
        for (const QString& path : data.paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read a record file");
            benchmark::DoNotOptimize(file.readAll());
        }
    }
    state.SetItemsProcessed(state.iterations() * data.paths.size());
}

void WriteRecordFile(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state)
        for (int i = 0; i < kRecordCount; ++i)
            if (!store::WriteRecordFile(data.writePath(i), data.records[i]).written)
                state.SkipWithError("cannot write a record file");
    state.SetItemsProcessed(state.iterations() * kRecordCount);
}

// The same bytes through the same replace-by-rename write, without the text conversion.
void WriteFileBytesAtomically(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state)
        for (int i = 0; i < kRecordCount; ++i)
            if (!platform::text::WriteFileAtomically(data.writePath(i), data.bytes[i]))
                state.SkipWithError("cannot write a file");
    state.SetItemsProcessed(state.iterations() * kRecordCount);
}

// The same bytes written in place: open, truncate, write, close.
void WriteFileBytes(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state) {
        for (int i = 0; i < kRecordCount; ++i) {
            QFile file(data.writePath(i));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(data.bytes[i]) != data.bytes[i].size())
                state.SkipWithError("cannot write a file");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecordCount);
}

BENCHMARK(ReadRecordFile)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteRecordFile)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFileBytesAtomically)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
