// The converter's import of a code page 932 CSV file into an empty group, dropped on its import
// icon as a user does, beside writing the same record files' bytes atomically, as the import
// writes each record.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "bench/BenchServices.h"
#include "bench/DataSet.h"
#include "converter/ActionIcon.h"
#include "converter/Converter.h"
#include "converter/CsvImport.h"
#include "converter/CsvLayout.h"
#include "converter/TableText.h"
#include "platform/system/SystemShell.h"
#include "platform/text/Cp932.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"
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

    Fixture() {
        bench::DataSetOptions options;
        options.groupSizes = {0};
        const bench::DataSetSummary summary = bench::WriteDataSet(shell.driveRoot(), options);
        if (!temp.isValid() || !summary.error.isEmpty()) bench::FailSetUp(summary.error);
        // Yes to starting the import; No to writing over a record of the same name, so that
        // every row is kept as a record of its own, under a numbered name where needed.
        dialogs.answer = [](const platform::dialogs::Message& message) {
            return message.title == QStringLiteral("インポート")
                       ? bench::AnsweringDialogs::Answer::Yes
                       : bench::AnsweringDialogs::Answer::No;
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
        if (!platform::text::WriteFileAtomically(file.path,
                                                 platform::text::EncodeCp932(text).bytes))
            bench::FailSetUp(QStringLiteral("cannot write ") + file.path);
        const converter::TableText table = converter::SplitTableText(text, u",\t");
        for (qsizetype row = 1; row < table.rows.size(); ++row) {
            qsizetype replaced = 0;
            const store::Record record = converter::RecordFromCells(table.rows[row], replaced);
            file.recordBytes.push_back(
                platform::text::EncodeCp932(
                    platform::text::JoinLinesCrLf(converter::ImportedRecordLines(record)))
                    .bytes);
        }
        return file;
    }
};

std::unique_ptr<Fixture> fixture;

Fixture& Data() {
    if (!fixture) fixture = std::make_unique<Fixture>();
    return *fixture;
}

void EmptyFolder(const QString& folder) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

int Rows(const benchmark::State& state) { return int(state.range(0)); }

void ImportCsvFile(benchmark::State& state) {
    Fixture& data = Data();
    const ImportFile& file = data.importFile(Rows(state));
    converter::Form1& form = data.program->form();
    const QString success = QStringLiteral("%1件成功　0件失敗しました").arg(Rows(state));
    for (auto _ : state) {
        state.PauseTiming();
        EmptyFolder(data.groupFolder());
        data.program->groups().RefreshGroupSummary();
        state.ResumeTiming();
        emit form.Image1[3]->filesDropped({file.path});
        if (data.dialogs.lastMessage() != success ||
            store::ListRecordFiles(data.groupFolder()).size() != Rows(state))
            state.SkipWithError(
                ("the import did not store every row: " + data.dialogs.lastMessage().toStdString())
                    .c_str());
    }
    state.SetItemsProcessed(state.iterations() * Rows(state));
}

// The record files of the same rows written atomically into an empty folder, without reading
// the CSV file, choosing names or refreshing the window.
void WriteFileBytesAtomically(benchmark::State& state) {
    Fixture& data = Data();
    const ImportFile& file = data.importFile(Rows(state));
    const QString folder = data.temp.filePath(QStringLiteral("written"));
    for (auto _ : state) {
        state.PauseTiming();
        EmptyFolder(folder);
        state.ResumeTiming();
        for (std::size_t i = 0; i < file.recordBytes.size(); ++i)
            if (!platform::text::WriteFileAtomically(
                    platform::system::JoinPath(folder, QString::number(i)), file.recordBytes[i]))
                state.SkipWithError("cannot write a file");
    }
    state.SetItemsProcessed(state.iterations() * Rows(state));
}

// The import takes seconds per run, growing faster than the rows: one run of each is the
// figure.
BENCHMARK(ImportCsvFile)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFileBytesAtomically)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    return bench::RunWindowBenchmarks(argc, argv, [] { fixture.reset(); });
}
