// The converter's import of a code page 932 CSV file dropped on its import icon as a user does,
// into an empty group and into a group that holds the records of the same rows, beside writing
// the same record files' bytes atomically (as the import writes each record) and plainly.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "bench/BenchServices.h"
#include "bench/DataSet.h"
#include "bench/Floors.h"
#include "converter/ActionIcon.h"
#include "converter/Converter.h"
#include "converter/CsvImport.h"
#include "converter/CsvLayout.h"
#include "converter/TableText.h"
#include "platform/system/SystemShell.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextFile.h"
#include "store/DataFolders.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A CSV file of generated records in the converter's own layout, header line first, and the
// bytes of the record files its import writes.
struct ImportFile {
    QString path;
    std::vector<QByteArray> recordBytes;
};

// A data set with one empty group and the converter started on it with that group chosen.
struct Fixture {
    QTemporaryDir temp;
    bench::FolderShell shell{temp.path(), QStringLiteral("Towaro")};
    bench::AnsweringDialogs dialogs;
    std::unique_ptr<converter::Converter> program;
    std::map<int, ImportFile> files;
    bench::AnsweringDialogs::Answer overwrite = bench::AnsweringDialogs::Answer::NoToAll;

    Fixture() {
        bench::DataSetOptions options;
        options.groupSizes = {0};
        const bench::DataSetSummary summary = bench::WriteDataSet(shell.driveRoot(), options);
        if (!temp.isValid() || !summary.error.isEmpty()) bench::FailSetUp(summary.error);
        // Yes to starting the import; the overwrite question gets the answer for all rows
        // that the benchmark sets.
        dialogs.answer = [this](const platform::dialogs::Message& message) {
            return message.title == QStringLiteral("インポート")
                       ? bench::AnsweringDialogs::Answer::Yes
                       : overwrite;
        };
        program = bench::StartConverter(shell, dialogs);
    }

    QString groupFolder() const { return store::GroupFolderPath(shell.driveRoot(), 0); }

    const ImportFile& importFile(int rows) {
        ImportFile& file = files[rows];
        if (!file.path.isEmpty()) return file;
        file.path = temp.filePath(QStringLiteral("import-%1.csv").arg(rows));
        bench::RecordGenerator generator(3);
        QString text = converter::HeaderLine() + kCrLf;
        for (int row = 0; row < rows; ++row) text += converter::DataLine(generator.next()) + kCrLf;
        if (platform::text::WriteFileAtomically(file.path, platform::text::EncodeCp932(text).bytes,
                                                platform::text::WritePolicy::ChosenByUser()) !=
            platform::text::WriteOutcome::Written)
            bench::FailSetUp(QStringLiteral("cannot write ") + file.path);
        const converter::TableText table = converter::SplitTableText(text, u",\t");
        for (qsizetype row = 1; row < table.rows.size(); ++row) {
            qsizetype replaced = 0;
            store::Record record = converter::RecordFromCells(table.rows[row]);
            file.recordBytes.push_back(converter::MakeStorable(record, replaced));
        }
        return file;
    }
};

std::unique_ptr<Fixture> fixture;

Fixture& Data() {
    if (!fixture) fixture = std::make_unique<Fixture>();
    return *fixture;
}

// Empties the folder and flushes the removal to the disk, so that the syncs of the timed part
// that follows flush its own writes only, not the removal of an earlier run's files (10,000 of
// them after a run of that size).
void EmptyFolder(const QString& folder) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    if (!platform::text::SyncFileSystemOf(folder))
        bench::FailSetUp(QStringLiteral("cannot flush the file system of ") + folder);
}

int Rows(const benchmark::State& state) { return int(state.range(0)); }

bool Imported(Fixture& data, int rows) {
    return data.dialogs.lastMessage().startsWith(
               QStringLiteral("%1件成功　0件失敗しました").arg(rows)) &&
           store::ListRecordFiles(data.groupFolder()).size() == rows;
}

void Import(Fixture& data, const ImportFile& file) {
    emit data.program->form().Image1[3]->filesDropped({file.path});
}

// Argument 1 is 0 for an empty group (No for all to the questions that the data set's numbered
// duplicates raise: every row is kept), 1 for a group that holds the records of the same rows
// from an earlier import (Yes for all: every row writes over its record).
void ImportCsvFile(benchmark::State& state) {
    Fixture& data = Data();
    const ImportFile& file = data.importFile(Rows(state));
    const bool sameNames = state.range(1) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        EmptyFolder(data.groupFolder());
        data.program->groups().RefreshGroupSummary();
        data.overwrite = bench::AnsweringDialogs::Answer::NoToAll;
        if (sameNames) {
            Import(data, file);
            data.overwrite = bench::AnsweringDialogs::Answer::YesToAll;
        }
        state.ResumeTiming();
        Import(data, file);
        if (!Imported(data, Rows(state)))
            state.SkipWithError(
                ("the import did not store every row: " + data.dialogs.lastMessage().toStdString())
                    .c_str());
    }
    state.SetItemsProcessed(state.iterations() * Rows(state));
    state.SetLabel(sameNames ? "into the same names" : "into an empty group");
}

// The record files of the same rows, without reading the CSV file, choosing names or refreshing
// the window: argument 1 is 0 for an empty folder, 1 for one that holds the files already.
// `synced` writes them as the import does, staged and committed with two flushes of the file
// system; otherwise each file is written in place, with no temporary file and no sync (the
// floor).
void WriteAtomically(benchmark::State& state, bool synced) {
    Fixture& data = Data();
    const ImportFile& file = data.importFile(Rows(state));
    const QString folder = data.temp.filePath(QStringLiteral("written"));
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(1) == 0) EmptyFolder(folder);
        QDir().mkpath(folder);
        state.ResumeTiming();
        platform::text::BulkWrite bulk(platform::text::WritePolicy::InsideFolder(folder));
        for (std::size_t i = 0; i < file.recordBytes.size(); ++i) {
            const QString path = platform::system::JoinPath(folder, QString::number(i));
            QFile plain(path);
            const bool written =
                synced ? bulk.replace(path, file.recordBytes[i]) ==
                             platform::text::WriteOutcome::Written
                       : plain.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                             plain.write(file.recordBytes[i]) == file.recordBytes[i].size();
            if (!written) state.SkipWithError("cannot write a file");
        }
        if (!bulk.commit()) state.SkipWithError("cannot flush the file system");
    }
    state.SetItemsProcessed(state.iterations() * Rows(state));
}

void WriteFileBytesInPlace(benchmark::State& state) { WriteAtomically(state, false); }

void WriteFileBytesAtomicallySynced(benchmark::State& state) { WriteAtomically(state, true); }

// The floor: the same bytes through open, write and close, no temporary file.
void CreateAndWriteFiles(benchmark::State& state) {
    Fixture& data = Data();
    const ImportFile& file = data.importFile(Rows(state));
    const QString folder = data.temp.filePath(QStringLiteral("plain"));
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(1) == 0) EmptyFolder(folder);
        QDir().mkpath(folder);
        const std::vector<std::string> paths = bench::NativePaths(folder, [&] {
            QStringList names;
            for (std::size_t i = 0; i < file.recordBytes.size(); ++i)
                names.append(QString::number(i));
            return names;
        }());
        state.ResumeTiming();
        for (std::size_t i = 0; i < file.recordBytes.size(); ++i)
            if (!bench::WriteFilePlain(paths[i], file.recordBytes[i]))
                state.SkipWithError("cannot write a file");
    }
    state.SetItemsProcessed(state.iterations() * Rows(state));
}

// Rows and the kind of group; the 100,000-row runs take a minute or more and are run by
// naming them (--benchmark_filter=/100000/).
void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(ImportCsvFile)->Apply(Sizes);
BENCHMARK(WriteFileBytesInPlace)->Apply(Sizes);
BENCHMARK(WriteFileBytesAtomicallySynced)->Apply(Sizes);
BENCHMARK(CreateAndWriteFiles)->Apply(Sizes);

}  // namespace

int main(int argc, char* argv[]) {
    return bench::RunWindowBenchmarks(argc, argv, [] { fixture.reset(); });
}
