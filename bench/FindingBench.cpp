// Find next over all groups with a keyword found nowhere, sorting a group of 10,000 records and
// a condition check that flips every mark of such a group, each through the address book's
// real form, beside plain reading (and renaming) of the same files in the same run.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "addressbook/finding/ConditionCheck.h"
#include "addressbook/finding/KeywordSearch.h"
#include "addressbook/finding/RecordSorter.h"
#include "addressbook/window/FileListBox.h"
#include "bench/AddressBookStart.h"
#include "bench/BenchServices.h"
#include "bench/DataSet.h"
#include "store/DataFolders.h"
#include "store/RecordName.h"

namespace {

// One search passes 60 × 1,000 = 60,000 records. The same constants build the data sets and give
// the items per second, so a changed size carries through to both.
constexpr int kSearchGroups = 60, kSearchGroupSize = 1000, kLargeGroupSize = 10000;
// Found in no generated record; ASCII, so that grep sees the same bytes.
const QString kNowhere = QStringLiteral("qzxjvkw");

// An address book started on its own data set.
struct Book {
    // Members are built in this order and destroyed in reverse. The shell needs the path of temp,
    // and program comes last so that it is gone before the dialogs, the shell and the folder it
    // was started with.
    QTemporaryDir temp;
    bench::FolderShell shell{temp.path(), QStringLiteral("Rupina")};
    bench::AnsweringDialogs dialogs;
    std::unique_ptr<addressbook::AddressBookProgram> program;

    explicit Book(std::vector<int> groupSizes) {
        bench::DataSetOptions options;
        options.groupSizes = std::move(groupSizes);
        const bench::DataSetSummary summary = bench::WriteDataSet(shell.driveRoot(), options);
        if (!temp.isValid() || !summary.error.isEmpty()) bench::FailSetUp(summary.error);
        program =
            bench::StartAddressBook(shell, dialogs, temp.filePath(QStringLiteral("rupina.lock")));
    }

    QString folder(int group) const { return store::GroupFolderPath(shell.driveRoot(), group); }
    QString dataFolder() const {
        return QDir(shell.driveRoot()).filePath(QStringLiteral("Add_Data"));
    }
};

// Each book is built on first use, so a run filtered to a few benchmarks writes only the data sets
// it needs. Benchmarks on the same book share its form and files, so each has to set the controls
// it depends on.
std::unique_ptr<Book> searchBook, largeBook;

Book& SearchBook() {
    if (!searchBook)
        searchBook = std::make_unique<Book>(std::vector<int>(kSearchGroups, kSearchGroupSize));
    return *searchBook;
}

Book& LargeBook() {
    if (!largeBook) largeBook = std::make_unique<Book>(std::vector<int>{kLargeGroupSize});
    return *largeBook;
}

// Walks the whole tree and throws when the folder cannot be opened. Only a file's own name is
// tested for a leading dot: `.x` is left out, but a file `y` inside a folder `.d` is kept.
std::vector<std::filesystem::path> Files(const QString& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.toStdString()))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files.push_back(entry.path());
    return files;
}

// A file that cannot be opened counts as 0 bytes, without an error.
std::size_t ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), {});
    return bytes.size();
}

// No record matches, so a call runs through all groups and ends in group 0, where it began. Each
// pass thus starts from the same state, and the form is set only once, before the timing.
void FindNextAllGroups(benchmark::State& state) {
    Book& book = SearchBook();
    addressbook::window::Form1& form = book.program->window().form();
    form.CheckAllGro->setChecked(true);
    form.TextKensaku->setText(kNowhere);
    form.ComboG->setCurrentIndex(0);
    form.FileG->setSelectedIndex(0);
    for (auto _ : state) book.program->keywordSearch().FindNextRecord();
    // Looked at once after the loop, so it vouches for the last pass: both the closing message and
    // the return to group 0 are required.
    if (book.dialogs.lastMessage() != QStringLiteral("検索終了") ||
        form.ComboG->currentIndex() != 0)
        state.SkipWithError("the search did not come back to its start");
    state.SetItemsProcessed(state.iterations() * kSearchGroups * kSearchGroupSize);
}

// The group moves of that search alone: each of the 60 groups entered once, as the search
// enters them, without reading a record.
void SwitchAllGroups(benchmark::State& state) {
    Book& book = SearchBook();
    QComboBox& groups = *book.program->window().form().ComboG;
    groups.setCurrentIndex(0);
    // The moves go 1, 2, ... 59 and then 60 % 60 = 0. That makes 60 real changes and leaves the
    // box where the next pass starts; choosing the index already shown would emit no change signal
    // and measure nothing.
    for (auto _ : state)
        for (int move = 1; move <= kSearchGroups; ++move)
            groups.setCurrentIndex(move % kSearchGroups);
    state.SetItemsProcessed(state.iterations() * kSearchGroups);
}

// grep over the same folder tree: every file opened and scanned for the same bytes.
void GrepAllGroups(benchmark::State& state) {
    const QString folder = SearchBook().dataFolder();
    for (auto _ : state) {
        QProcess grep;
        grep.start(QStringLiteral("grep"), {QStringLiteral("-rlF"), kNowhere, folder});
        grep.waitForFinished(-1);
        // grep ends with 0 for a match, 1 for none and 2 for an error, so 1 alone shows that the
        // whole tree was scanned; a match would let -l stop early in that file.
        if (grep.exitCode() != 1) state.SkipWithError("grep found the keyword or failed");
    }
    state.SetItemsProcessed(state.iterations() * kSearchGroups * kSearchGroupSize);
}

void ReadAllGroups(benchmark::State& state) {
    const std::vector<std::filesystem::path> files = Files(SearchBook().dataFolder());
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& file : files) bytes += ReadBytes(file);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(files.size()));
}

void SortLargeGroup(benchmark::State& state) {
    Book& book = LargeBook();
    addressbook::window::Form1& form = book.program->window().form();
    form.ComboG->setCurrentIndex(0);
    form.ComboNarabi->setCurrentIndex(2);  // the address
    for (auto _ : state) book.program->sorter().SortRecords();
    if (form.ListNarabi->count() != kLargeGroupSize) state.SkipWithError("the sort lost entries");
    book.program->sorter().ResetSort();
    state.SetItemsProcessed(state.iterations() * kLargeGroupSize);
}

void ReadLargeGroup(benchmark::State& state) {
    // Listed anew on every call of the function, since the mark-flipping benchmarks give these
    // files other names.
    const std::vector<std::filesystem::path> files = Files(LargeBook().folder(0));
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& file : files) bytes += ReadBytes(file);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(files.size()));
}

// The keyword "□" in all fields: each unchecked record (its name holds "□") becomes checked and
// each checked one unchecked, so that every run renames every file.
void ConditionCheckFlipsEveryMark(benchmark::State& state) {
    Book& book = LargeBook();
    addressbook::window::Form1& form = book.program->window().form();
    form.ComboG->setCurrentIndex(0);
    form.ComboSearchCheck->setCurrentIndex(0);
    addressbook::finding::ConditionCheck& check = book.program->conditionCheck();
    for (auto _ : state) {
        // The mark is part of the file name, so after a pass the old name must be gone from the
        // list. The first entry stands as a sample for the group.
        const QString first = form.FileG->entry(0);
        check.TextSearchCheck->setText(store::kUncheckedMark);
        check.RunConditionCheck();
        if (form.FileG->indexOf(first) >= 0) state.SkipWithError("a mark did not change");
    }
    state.SetItemsProcessed(state.iterations() * kLargeGroupSize);
}

// Renames on disk without going through the program, whose record list may then hold old names.
// Keep it registered after the benchmarks that use that list.
void ReadAndRenameLargeGroup(benchmark::State& state) {
    const QString folder = LargeBook().folder(0);
    for (auto _ : state) {
        state.PauseTiming();
        // Every pass changes the names, so the paths of the pass before no longer exist. They are
        // listed again with the clock stopped.
        const std::vector<std::filesystem::path> files = Files(folder);
        state.ResumeTiming();
        for (const auto& file : files) {
            benchmark::DoNotOptimize(ReadBytes(file));
            const QString name = QString::fromStdString(file.filename().string());
            // The mark is the first character: `■abc` becomes `□abc`, and the next pass turns it
            // back.
            const QString renamed =
                (store::IsCheckedFileName(name) ? store::kUncheckedMark : store::kCheckedMark) +
                name.mid(1);
            QFile::rename(QString::fromStdString(file.string()), QDir(folder).filePath(renamed));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLargeGroupSize);
}

BENCHMARK(FindNextAllGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchAllGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(GrepAllGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAllGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(SortLargeGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLargeGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(ConditionCheckFlipsEveryMark)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndRenameLargeGroup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    // The callback destroys both books; reset does nothing for one that was never built.
    return bench::RunWindowBenchmarks(argc, argv, [] {
        searchBook.reset();
        largeBook.reset();
    });
}
