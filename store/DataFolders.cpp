#include "store/DataFolders.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/FolderFiles.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"

namespace store {
namespace {

using platform::system::SystemShell;

std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Makes one folder level; the error names the folder and the system's reason.
QString MakeFolder(const QString& path) {
    if (QFileInfo(path).isDir()) return QString();
    std::error_code error;
    std::filesystem::create_directory(NativePath(path), error);
    if (!error && QFileInfo(path).isDir()) return QString();
    const QString reason = error ? QString::fromLocal8Bit(error.message())
                                 : QStringLiteral("同じ名前のファイルがあります");
    return QStringLiteral("フォルダを作成できませんでした。\r\n%1\r\n%2").arg(path, reason);
}

QString MakeFolders(const QString& dataRoot, const QStringList& relativePaths) {
    for (const QString& relative : relativePaths) {
        QString error = MakeFolder(DataPath(dataRoot, relative));
        if (!error.isEmpty()) return error;
    }
    return QString();
}

QStringList GroupFolderNames(int groupCount) {
    QStringList names{kDataFolderName};
    for (int group = 0; group < groupCount; ++group)
        names.append(kDataFolderName + QStringLiteral("/Gro") + QString::number(group));
    return names;
}

QString PointerFileFirstLine(const SystemShell& shell) {
    std::optional<QStringList> lines =
        platform::text::ReadCp932Lines(shell.driveRoot() + kPointerFileName);
    if (!lines || lines->isEmpty()) return QString();
    return lines->first();
}

QString ExistingFolderOrDriveRoot(const SystemShell& shell, const QString& candidate) {
    if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) return candidate;
    return shell.driveRoot();
}

// The first item of a comma-separated line, as a CSV reader takes it.
QString FirstCsvItem(const QString& line) {
    QStringView rest = QStringView(line);
    while (!rest.isEmpty() && (rest.front() == u' ' || rest.front() == u'\t')) rest = rest.mid(1);
    if (rest.startsWith(u'"')) {
        rest = rest.mid(1);
        const qsizetype close = rest.indexOf(u'"');
        return (close < 0 ? rest : rest.left(close)).toString();
    }
    const qsizetype comma = rest.indexOf(u',');
    // An unquoted item also loses the blanks before its comma.
    QStringView item = comma < 0 ? rest : rest.left(comma);
    while (!item.isEmpty() && (item.back() == u' ' || item.back() == u'\t')) item.chop(1);
    return item.toString();
}

}  // namespace

FolderResult ResolveWorkFolder(const SystemShell& shell) {
    const QString programFolder = shell.programFolder();
    const qsizetype lastSeparator = programFolder.lastIndexOf(u'/');
    const QString lastComponent =
        lastSeparator < 0 ? QStringLiteral("/") + programFolder : programFolder.mid(lastSeparator);
    FolderResult result;
    result.path = shell.appDataFolder() + lastComponent;
    result.error = MakeFolder(result.path);
    return result;
}

QString ResolveDataRoot(const SystemShell& shell) {
    return ExistingFolderOrDriveRoot(shell, PointerFileFirstLine(shell));
}

QString ResolveConverterDataRoot(const SystemShell& shell) {
    return ExistingFolderOrDriveRoot(shell, FirstCsvItem(PointerFileFirstLine(shell)));
}

QString CreateDataFolders(const QString& dataRoot, int groupCount) {
    QStringList folders = GroupFolderNames(groupCount);
    for (const char* companion : {"ピッコ_差出人縦", "ピッコ_差出人横", "ヌーラ_納品元",
                                  "ヌーラ_納品元/はんこ", "ミルテ・カノポ_口座番号", "Image"})
        folders.append(kDataFolderName + u'/' + QString::fromUtf8(companion));
    return MakeFolders(dataRoot, folders);
}

QString CreateGroupFolders(const QString& dataRoot, int groupCount) {
    return MakeFolders(dataRoot, GroupFolderNames(groupCount));
}

void RemoveInterruptedWrites(const QString& dataRoot, const QString& workFolder,
                             std::stop_token stop, int groupCount) {
    QStringList folders{DataPath(dataRoot, kDataFolderName)};
    for (int group = 0; group < groupCount; ++group)
        folders.append(GroupFolderPath(dataRoot, group));
    if (!workFolder.isEmpty()) folders.append(workFolder);
    for (const QString& folder : folders) {
        if (stop.stop_requested()) return;
        platform::text::RemoveStaleTemporaryFiles(folder, platform::text::kStaleTemporaryFileAge,
                                                  stop);
    }
}

QString DataPath(const QString& dataRoot, const QString& relative) { return dataRoot + relative; }

QString GroupFolderPath(const QString& dataRoot, int group) {
    return DataPath(dataRoot, kDataFolderName + QStringLiteral("/Gro") + QString::number(group));
}

QString WorkFilePath(const QString& workFolder, const QString& fileName) {
    return platform::system::JoinPath(workFolder, fileName);
}

bool RecordFileNameLess(const QString& a, const QString& b) {
    const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase < 0 : a < b;
}

namespace {

// Appends the sort key of a record file name to `keys`: the name with letter case folded, in
// UTF-16 code units, as the case-ignoring comparison of RecordFileNameLess sees it. Computed once
// per name, so that a large folder is not folded again for every comparison of the sort.
void AppendFoldedKey(const QString& name, std::u16string& keys) {
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        if (unit < 0x80) {
            keys.push_back(unit >= u'A' && unit <= u'Z' ? char16_t(unit + 0x20) : unit);
        } else if (QChar::isHighSurrogate(unit) && at + 1 < name.size() &&
                   name[at + 1].isLowSurrogate()) {
            const char32_t folded =
                QChar::toCaseFolded(QChar::surrogateToUcs4(unit, name[at + 1].unicode()));
            keys.push_back(QChar::highSurrogate(folded));
            keys.push_back(QChar::lowSurrogate(folded));
            ++at;
        } else {
            keys.push_back(QChar::toCaseFolded(unit));
        }
    }
}

// The first eight code units of a key in two numbers, in the key's order (a shorter key is
// padded with zeros, which no file name holds): the mark, its spaces and the first letters of
// the name, where most comparisons of the sort end.
constexpr std::size_t kPrefixUnits = 8;

std::pair<std::uint64_t, std::uint64_t> KeyPrefix(std::u16string_view key) {
    std::uint64_t parts[2] = {0, 0};
    for (std::size_t i = 0; i < kPrefixUnits; ++i)
        parts[i / 4] = parts[i / 4] << 16 | (i < key.size() ? key[i] : 0);
    return {parts[0], parts[1]};
}

// A large listing is sorted on several threads: each sorts a share of the entries, and the
// sorted shares are merged pairwise, the merges of one round side by side.
constexpr std::size_t kEntriesPerSortShare = 8192;
constexpr std::size_t kMostSortThreads = 8;

// Sorts `entries` by `less`, on several threads when they are many. Ends early, with the
// entries in no useful order, when `stop` is requested.
template <typename Entry, typename Less>
void SortInShares(std::vector<Entry>& entries, const Less& less, std::stop_token stop) {
    const std::size_t count = entries.size();
    const std::size_t threads =
        std::min({kMostSortThreads, std::size_t(std::max(1u, std::thread::hardware_concurrency())),
                  (count + kEntriesPerSortShare - 1) / kEntriesPerSortShare});
    if (threads <= 1) {
        std::sort(entries.begin(), entries.end(), less);
        return;
    }
    const std::size_t share = (count + threads - 1) / threads;
    // Runs `work(begin, end)` for each run of `width` entries, the first on this thread.
    auto eachRun = [&](std::size_t width, const auto& work) {
        std::vector<std::thread> workers;
        for (std::size_t begin = width; begin < count; begin += width)
            workers.emplace_back(work, begin, std::min(count, begin + width));
        work(std::size_t(0), std::min(count, width));
        for (std::thread& worker : workers) worker.join();
    };
    eachRun(share, [&](std::size_t begin, std::size_t end) {
        std::sort(entries.begin() + std::ptrdiff_t(begin), entries.begin() + std::ptrdiff_t(end),
                  less);
    });
    for (std::size_t width = share; width < count && !stop.stop_requested(); width *= 2)
        eachRun(width * 2, [&](std::size_t begin, std::size_t end) {
            const std::size_t middle = std::min(end, begin + width);
            std::inplace_merge(entries.begin() + std::ptrdiff_t(begin),
                               entries.begin() + std::ptrdiff_t(middle),
                               entries.begin() + std::ptrdiff_t(end), less);
        });
}

// The names in listing order. The keys of all names lie in one buffer and the names are moved,
// not copied, into the list: a large folder costs no allocation per name and no visit of each
// name's text in the sorted (scattered) order.
QStringList SortedNames(QList<platform::system::FolderFile> files, std::stop_token stop = {}) {
    if (stop.stop_requested()) return {};
    struct Keyed {
        std::pair<std::uint64_t, std::uint64_t> prefix;
        std::size_t offset;
        std::size_t length;
        qsizetype file;
    };
    std::u16string keys;
    keys.reserve(size_t(files.size()) * 16);
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        const std::size_t offset = keys.size();
        AppendFoldedKey(files[i].name, keys);
        keyed.push_back({{}, offset, keys.size() - offset, i});
    }
    const std::u16string_view all(keys);
    for (Keyed& entry : keyed) entry.prefix = KeyPrefix(all.substr(entry.offset, entry.length));
    if (stop.stop_requested()) return {};
    SortInShares(
        keyed,
        [&](const Keyed& a, const Keyed& b) {
            if (a.prefix != b.prefix) return a.prefix < b.prefix;
            // Equal prefixes: both keys are as long as the prefix at least, or equally long.
            const std::size_t skip = std::min({kPrefixUnits, a.length, b.length});
            const int ignoringCase = all.substr(a.offset + skip, a.length - skip)
                                         .compare(all.substr(b.offset + skip, b.length - skip));
            return ignoringCase != 0 ? ignoringCase < 0
                                     : files.at(a.file).name < files.at(b.file).name;
        },
        stop);
    if (stop.stop_requested()) return {};
    QStringList names;
    names.reserve(qsizetype(keyed.size()));
    for (const Keyed& entry : keyed) names.append(std::move(files[entry.file].name));
    return names;
}

}  // namespace

QStringList ListRecordFiles(const QString& folder, std::stop_token stop) {
    return SortedNames(platform::system::ListFolderFiles(folder, false, stop), stop);
}

RecordFolder ReadRecordFolder(const QString& folder) {
    QList<platform::system::FolderFile> files = platform::system::ListFolderFiles(folder, true);
    RecordFolder result;
    for (const platform::system::FolderFile& file : files) result.bytes += file.size;
    result.files = SortedNames(std::move(files));
    return result;
}

}  // namespace store
