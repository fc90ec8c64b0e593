// The converter's CSV export of a group of 10,000 records, driven through its window as a user
// does, beside reading the same record files as bytes and writing one file of their total size.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include "bench/BenchServices.h"
#include "bench/DataSet.h"
#include "converter/ActionIcon.h"
#include "converter/Converter.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "store/DataFolders.h"

namespace {

constexpr int kRecordCount = 10000;

// A data set of one group, the converter started on it with the group chosen, and the path
// the save dialog answers.
struct Fixture {
    QTemporaryDir temp;
    bench::FolderShell shell{temp.path(), QStringLiteral("Towaro")};
    bench::AnsweringDialogs dialogs;
    std::unique_ptr<converter::Converter> program;
    QStringList paths;

    Fixture() {
        bench::DataSetOptions options;
        options.groupSizes = {kRecordCount};
        const bench::DataSetSummary summary = bench::WriteDataSet(shell.driveRoot(), options);
        if (!temp.isValid() || !summary.error.isEmpty()) bench::FailSetUp(summary.error);
        const QString group = store::GroupFolderPath(shell.driveRoot(), 0);
        for (const QString& name : store::ListRecordFiles(group))
            paths.append(platform::system::JoinPath(group, name));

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
void ExportCsv(benchmark::State& state) {
    Fixture& data = Data();
    converter::Form1& form = data.program->form();
    for (auto _ : state) {
        const int opened = data.shell.openedDocuments();
        emit form.Image1[1]->clicked();
        form.CommandOutPut[0]->click();
        if (data.shell.openedDocuments() != opened + 1)
            state.SkipWithError(
                ("the export did not finish: " + data.dialogs.lastMessage().toStdString()).c_str());
    }
    state.SetItemsProcessed(state.iterations() * kRecordCount);
    state.counters["csv_bytes"] = double(QFileInfo(data.dialogs.savePath).size());
}

// The same record files read as bytes and written as one file, atomically as the export writes.
void CopyFileBytes(benchmark::State& state) {
    const Fixture& data = Data();
    const QString target = data.temp.filePath(QStringLiteral("copy.bin"));
    for (auto _ : state) {
        QByteArray whole;
        for (const QString& path : data.paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read a record file");
            whole += file.readAll();
        }
        if (!platform::text::WriteFileAtomically(target, whole))
            state.SkipWithError("cannot write the file");
    }
    state.SetItemsProcessed(state.iterations() * kRecordCount);
    state.counters["file_bytes"] = double(QFileInfo(target).size());
}

BENCHMARK(ExportCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    return bench::RunWindowBenchmarks(argc, argv, [] { fixture.reset(); });
}
