// The converter's CSV export of a group of 10,000 records, driven through its window as a user
// does, beside reading the same record files as bytes and writing one file of their total size.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include "bench/BenchServices.h"
#include "bench/DataSet.h"
#include "bench/Floors.h"
#include "converter/ActionIcon.h"
#include "converter/Converter.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "store/DataFolders.h"

namespace {

// Group k holds kGroupSizes[k] records.
const std::vector<int> kGroupSizes = {1000, 10000, 100000};

// A data set of one group, the converter started on it with the group chosen, and the path
// the save dialog answers.
struct Fixture {
    QTemporaryDir temp;
    bench::FolderShell shell{temp.path(), QStringLiteral("Towaro")};
    bench::AnsweringDialogs dialogs;
    std::unique_ptr<converter::Converter> program;
    // The record files of each group.
    std::vector<QStringList> paths;

    Fixture() {
        bench::DataSetOptions options;
        options.groupSizes = kGroupSizes;
        const bench::DataSetSummary summary = bench::WriteDataSet(shell.driveRoot(), options);
        if (!temp.isValid() || !summary.error.isEmpty()) bench::FailSetUp(summary.error);
        for (std::size_t k = 0; k < kGroupSizes.size(); ++k) {
            const QString group = store::GroupFolderPath(shell.driveRoot(), int(k));
            paths.emplace_back();
            const store::RecordFileList names = store::ListRecordFiles(group);
            for (qsizetype i = 0; i < names.size(); ++i)
                paths.back().append(platform::system::JoinPath(group, names.value(i)));
        }

        dialogs.savePath = temp.filePath(QStringLiteral("export.csv"));
        program = bench::StartConverter(shell, dialogs);
    }
};

std::unique_ptr<Fixture> fixture;

Fixture& Data() {
    if (!fixture) fixture = std::make_unique<Fixture>();
    return *fixture;
}

// The export icon opens the options panel; its first button exports all records to the file
// the save dialog answers (an earlier run's file is replaced: the question gets Yes).
int Group(const benchmark::State& state) { return int(state.range(0)); }

void CountItems(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kGroupSizes[std::size_t(Group(state))]);
    state.SetLabel(std::to_string(kGroupSizes[std::size_t(Group(state))]) + " records");
}

bool ExportOnce(Fixture& data) {
    converter::Form1& form = data.program->form();
    const int opened = data.shell.openedDocuments();
    emit form.Image1[1]->clicked();
    form.CommandOutPut[0]->click();
    return data.shell.openedDocuments() == opened + 1;
}

void ExportCsv(benchmark::State& state) {
    Fixture& data = Data();
    data.program->form().ComboG->setCurrentIndex(Group(state));
    // The first export of a group also rewrites its files of the old layout, once; a run of a
    // single iteration (the largest group) would otherwise time that upgrade with the export.
    static std::vector<bool> upgraded(kGroupSizes.size());
    if (!upgraded[std::size_t(Group(state))]) {
        upgraded[std::size_t(Group(state))] = true;
        ExportOnce(data);
    }
    for (auto _ : state) {
        if (!ExportOnce(data))
            state.SkipWithError(
                ("the export did not finish: " + data.dialogs.lastMessage().toStdString()).c_str());
    }
    CountItems(state);
    state.counters["csv_bytes"] = double(QFileInfo(data.dialogs.savePath).size());
}

// The same record files read as bytes and written as one file atomically; `durability` Synced
// writes it as the export does, the file and its folder synced before the write returns.
void CopyFiles(benchmark::State& state, platform::text::Durability durability) {
    const Fixture& data = Data();
    const QString target = data.temp.filePath(QStringLiteral("copy.bin"));
    for (auto _ : state) {
        QByteArray whole;
        for (const QString& path : data.paths[std::size_t(Group(state))]) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read a record file");
            whole += file.readAll();
        }
        if (platform::text::WriteFileAtomically(
                target, whole, platform::text::WritePolicy::ChosenByUser(), durability) !=
            platform::text::WriteOutcome::Written)
            state.SkipWithError("cannot write the file");
    }
    CountItems(state);
    state.counters["file_bytes"] = double(QFileInfo(target).size());
}

void CopyFileBytes(benchmark::State& state) {
    CopyFiles(state, platform::text::Durability::Ordered);
}

void CopyFileBytesSynced(benchmark::State& state) {
    CopyFiles(state, platform::text::Durability::Synced);
}

// The floor: the same files read through open/read/close and the bytes written through
// open/write/close; `synced` also syncs the file and its folder, as the export's write does.
void ReadAndWrite(benchmark::State& state, bool synced) {
    const Fixture& data = Data();
    std::vector<std::string> paths;
    for (const QString& path : data.paths[std::size_t(Group(state))])
        paths.push_back(bench::NativePath(path));
    const std::string target = bench::NativePath(data.temp.filePath(QStringLiteral("plain.bin")));
    for (auto _ : state) {
        QByteArray whole;
        for (const std::string& path : paths) whole += bench::ReadFilePlain(path);
        if (!(synced ? bench::WriteFilePlainSynced(target, whole)
                     : bench::WriteFilePlain(target, whole)))
            state.SkipWithError("cannot write the file");
    }
    CountItems(state);
}

void ReadAndWritePlain(benchmark::State& state) { ReadAndWrite(state, false); }

void ReadAndWritePlainSynced(benchmark::State& state) { ReadAndWrite(state, true); }

void Groups(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, int(kGroupSizes.size()) - 1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ExportCsv)->Apply(Groups);
BENCHMARK(CopyFileBytes)->Apply(Groups);
BENCHMARK(CopyFileBytesSynced)->Apply(Groups);
BENCHMARK(ReadAndWritePlain)->Apply(Groups);
BENCHMARK(ReadAndWritePlainSynced)->Apply(Groups);

}  // namespace

int main(int argc, char* argv[]) {
    return bench::RunWindowBenchmarks(argc, argv, [] { fixture.reset(); });
}
