#include "store/DataFolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/system/FolderFiles.h"
#include "platform/system/ParallelRanges.h"
#include "platform/system/SystemShell.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"
#include "store/MarkTwins.h"

namespace store {
namespace {

using platform::system::SystemShell;

// The path in the system's own form: UTF-8 bytes on Linux, UTF-16 on Windows (whose ANSI file
// calls cannot take every name).
std::filesystem::path NativePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Makes one folder level; the error names the folder and the system's reason.
QString MakeFolder(const QString& path) {
    if (QFileInfo(path).isDir()) return QString();
    std::error_code error;
    std::filesystem::create_directory(NativePath(path), error);
    if (!error && QFileInfo(path).isDir()) return QString();
    const QString reason = error ? QString::fromLocal8Bit(error.message())
                                 : QStringLiteral("同じ名前のファイルがあります");
    return QStringLiteral("フォルダを作成できませんでした。\r\n%1\r\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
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

// "Add_Data", the group folders, the companions' folders and the picture folder, parents
// before children.
QStringList DataFolderNames(int groupCount) {
    QStringList folders = GroupFolderNames(groupCount);
    for (const char* companion : {"ピッコ_差出人縦", "ピッコ_差出人横", "ヌーラ_納品元",
                                  "ヌーラ_納品元/はんこ", "ミルテ・カノポ_口座番号", "Image"})
        folders.append(kDataFolderName + u'/' + QString::fromUtf8(companion));
    return folders;
}

QString CreateDataFolders(const QString& dataRoot, int groupCount) {
    return MakeFolders(dataRoot, DataFolderNames(groupCount));
}

QString CreateGroupFolders(const QString& dataRoot, int groupCount) {
    return MakeFolders(dataRoot, GroupFolderNames(groupCount));
}

int RemoveInterruptedWrites(const QString& dataRoot, const QString& workFolder,
                            std::stop_token stop, int from, int groupCount,
                            const QString& listedFolder) {
    QStringList folders;
    for (const QString& name : DataFolderNames(groupCount))
        folders.append(DataPath(dataRoot, name));
    if (!workFolder.isEmpty()) folders.append(workFolder);
    const int count = int(folders.size());
    if (from < 0 || from >= count) from = 0;
    for (int step = 0; step < count; ++step) {
        const int folder = (from + step) % count;
        if (stop.stop_requested()) return folder;
        if (folders[folder] == listedFolder) continue;
        // One reading of the folder serves both steps.
        const platform::system::FolderFiles files =
            platform::system::ListFolderFiles(folders[folder], false, stop);
        if (stop.stop_requested()) return folder;
        platform::text::RemoveStaleTemporaryFiles(folders[folder], files.hidden);
        // The group folders follow "Add_Data": a name under both marks, a crash's record or two
        // records, becomes names under one mark each.
        if (folder >= 1 && folder <= groupCount) SeparateEveryTwins(folders[folder], files, stop);
        if (stop.stop_requested()) return folder;
    }
    return 0;
}

void RemoveInterruptedWritesGoingOn(const QString& dataRoot, const QString& workFolder,
                                    std::stop_token stop, const QString& listedFolder) {
    const QString placeFile = WorkFilePath(workFolder, kInterruptedWritesPlaceFile);
    const QStringList lines = platform::text::ReadCp932Lines(placeFile).value_or(QStringList());
    const int from = lines.isEmpty() ? 0 : platform::text::LeadingInteger(lines.first());
    const int next =
        RemoveInterruptedWrites(dataRoot, workFolder, stop, from, GroupCount(), listedFolder);
    // Nothing to keep when the place did not change; a place that cannot be kept only means
    // that the next walk begins at the start again.
    if (next != from)
        (void)platform::text::WriteCp932Lines(placeFile, {QString::number(next)},
                                              platform::text::WritePolicy::InsideFolder(workFolder))
            .written;
}

QString DataPath(const QString& dataRoot, const QString& relative) { return dataRoot + relative; }

QString GroupFolderPath(const QString& dataRoot, int group) {
    return DataPath(dataRoot, kDataFolderName + QStringLiteral("/Gro") + QString::number(group));
}

QString WorkFilePath(const QString& workFolder, const QString& fileName) {
    return platform::system::JoinPath(workFolder, fileName);
}

bool RecordFileNameLess(QStringView a, QStringView b) {
    const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase < 0 : a < b;
}

namespace {

using platform::system::FolderFiles;
using platform::system::IndexRange;

// No letter from here to the end of the CJK ideographs has a letter case: kana, ideographs and
// their symbols and punctuation fold to themselves, which spares most units of a Japanese name
// the case table. Nor have the box drawings, shapes (the check marks among them), symbols and
// dingbats of the second range.
constexpr char16_t kCaselessFrom = 0x2E00;
constexpr char16_t kCaselessTo = 0xA640;
constexpr char16_t kShapesFrom = 0x2500;
constexpr char16_t kShapesTo = 0x2800;

// A BMP code unit with its letter case folded, as QString's case-ignoring comparison folds it.
char16_t FoldedUnit(char16_t unit) {
    if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 0x20) : unit;
    if ((unit >= kCaselessFrom && unit < kCaselessTo) || (unit >= kShapesFrom && unit < kShapesTo))
        return unit;
    return QChar::toCaseFolded(unit);
}

// Code unit `at` of a record file name's sort key: the name with letter case folded, as the
// case-ignoring comparison of RecordFileNameLess sees it, one code unit for each of the name's
// (a character beyond the 16-bit range is folded whole, its two units giving the two of the
// folded one). Made where it is needed rather than kept for every name: nearly all of a sort's
// comparisons end in the first units, which each name's entry holds.
char16_t KeyUnit(QStringView name, qsizetype at) {
    const char16_t unit = name[at].unicode();
    if (QChar::isHighSurrogate(unit) && at + 1 < name.size() && name[at + 1].isLowSurrogate())
        return QChar::highSurrogate(
            QChar::toCaseFolded(QChar::surrogateToUcs4(unit, name[at + 1].unicode())));
    if (QChar::isLowSurrogate(unit) && at > 0 && name[at - 1].isHighSurrogate())
        return QChar::lowSurrogate(
            QChar::toCaseFolded(QChar::surrogateToUcs4(name[at - 1].unicode(), unit)));
    return FoldedUnit(unit);
}

// A name's place in the folder's text and its key's first twelve code units in three numbers, in
// the key's order (a shorter key is padded with zeros, which no file name holds): the mark, its
// spaces and the name's first nine letters, where nearly every comparison of the sort ends (a
// large group holds many names that begin alike: with eight units, 13,000 prefixes for 100,000
// generated names, with twelve 91,000).
constexpr std::size_t kPrefixWords = 3;
constexpr std::size_t kUnitsPerWord = 4;
constexpr std::size_t kPrefixUnits = kPrefixWords * kUnitsPerWord;

struct Keyed {
    std::uint64_t prefix[kPrefixWords];
    std::uint32_t offset;
    std::uint32_t length;
};

Keyed KeyedName(QStringView name, std::uint32_t offset) {
    Keyed keyed{{0, 0, 0}, offset, std::uint32_t(name.size())};
    for (std::size_t i = 0; i < kPrefixUnits; ++i)
        keyed.prefix[i / kUnitsPerWord] =
            keyed.prefix[i / kUnitsPerWord] << 16 |
            (qsizetype(i) < name.size() ? KeyUnit(name, qsizetype(i)) : 0);
    return keyed;
}

// The listing order of two names by their keys, and by their code units where the keys are the
// same.
struct KeyedLess {
    const QString& names;

    QStringView name(const Keyed& keyed) const {
        return QStringView(names).sliced(qsizetype(keyed.offset), qsizetype(keyed.length));
    }

    bool operator()(const Keyed& a, const Keyed& b) const {
        for (std::size_t word = 0; word < kPrefixWords; ++word)
            if (a.prefix[word] != b.prefix[word]) return a.prefix[word] < b.prefix[word];
        // Equal prefixes: both keys are as long as the prefix at least, or equally long.
        const QStringView aName = name(a);
        const QStringView bName = name(b);
        const qsizetype shorter = std::min(aName.size(), bName.size());
        for (qsizetype at = kPrefixUnits; at < shorter; ++at) {
            const char16_t aUnit = KeyUnit(aName, at);
            const char16_t bUnit = KeyUnit(bName, at);
            if (aUnit != bUnit) return aUnit < bUnit;
        }
        if (aName.size() != bName.size()) return aName.size() < bName.size();
        return aName < bName;
    }
};

// The prefixes as a number of bytes, the highest byte of each word first: the order of the
// prefixes is the order of these bytes.
constexpr std::size_t kPrefixBytes = kPrefixWords * sizeof(std::uint64_t);

unsigned PrefixByte(const Keyed& keyed, std::size_t byte) {
    return unsigned(keyed.prefix[byte / 8] >> (56 - 8 * (byte % 8))) & 0xFF;
}

// A range this short is sorted by comparisons.
constexpr std::size_t kFewForBuckets = 256;

// How many entries of a range fall into each bucket of prefix byte `byte`; when they all fall
// into one, the first byte after it where the range's prefixes differ, and their counts there
// (kPrefixBytes when the prefixes are all the same).
std::size_t CountBuckets(const Keyed* first, const Keyed* last, std::size_t byte,
                         std::size_t (&counts)[256]) {
    std::fill(std::begin(counts), std::end(counts), 0);
    std::uint64_t differ[kPrefixWords] = {0, 0, 0};
    for (const Keyed* keyed = first; keyed != last; ++keyed) {
        ++counts[PrefixByte(*keyed, byte)];
        for (std::size_t word = 0; word < kPrefixWords; ++word)
            differ[word] |= keyed->prefix[word] ^ first->prefix[word];
    }
    if (counts[PrefixByte(*first, byte)] != std::size_t(last - first)) return byte;
    do {
        if (++byte == kPrefixBytes) return byte;
    } while ((differ[byte / 8] >> (56 - 8 * (byte % 8)) & 0xFF) == 0);
    std::fill(std::begin(counts), std::end(counts), 0);
    for (const Keyed* keyed = first; keyed != last; ++keyed) ++counts[PrefixByte(*keyed, byte)];
    return byte;
}

// Sorts the entries of [first, last), whose prefixes agree in their bytes before `byte`: they
// are put into buckets in place by the first byte where they differ, and each bucket sorted so
// by the next bytes; a short range, or one whose prefixes are all the same, is sorted by
// KeyedLess. A large folder's sort thus decides most of its order by a few passes over the
// entries rather than by comparisons (in a large group most names begin alike, and most
// comparisons would compare whole prefixes).
void SortKeyed(Keyed* first, Keyed* last, std::size_t byte, const KeyedLess& less) {
    std::size_t counts[256];
    if (std::size_t(last - first) > kFewForBuckets) byte = CountBuckets(first, last, byte, counts);
    if (std::size_t(last - first) <= kFewForBuckets || byte == kPrefixBytes) {
        std::sort(first, last, less);
        return;
    }
    // Every entry is swapped straight into the part of its bucket not filled yet.
    Keyed* ends[256];
    Keyed* next[256];
    Keyed* end = first;
    for (std::size_t bucket = 0; bucket < 256; ++bucket) {
        next[bucket] = end;
        end += counts[bucket];
        ends[bucket] = end;
    }
    for (std::size_t bucket = 0; bucket < 256; ++bucket)
        while (next[bucket] != ends[bucket]) {
            const unsigned home = PrefixByte(*next[bucket], byte);
            if (home == bucket)
                ++next[bucket];
            else
                std::swap(*next[bucket], *next[home]++);
        }
    Keyed* begin = first;
    for (std::size_t bucket = 0; bucket < 256; ++bucket) {
        if (ends[bucket] - begin > 1) SortKeyed(begin, ends[bucket], byte + 1, less);
        begin = ends[bucket];
    }
}

// Merges the sorted neighbouring ranges of `keyed` into one, two at a time. Ends between two
// rounds, the entries in no useful order, when `stop` is requested.
void MergeSortedRanges(Keyed* keyed, std::vector<IndexRange> ranges, const KeyedLess& less,
                       std::stop_token stop) {
    const auto at = [&](std::size_t index) { return keyed + index; };
    while (ranges.size() > 1 && !stop.stop_requested()) {
        std::vector<IndexRange> merged;
        for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
            std::inplace_merge(at(ranges[i].begin), at(ranges[i].end), at(ranges[i + 1].end), less);
            merged.push_back({ranges[i].begin, ranges[i + 1].end});
        }
        if (ranges.size() % 2 == 1) merged.push_back(ranges.back());
        ranges = std::move(merged);
    }
}

// A folder of more names is sorted on several threads: each part's keys are made and sorted on a
// thread of its own and the sorted parts merged.
constexpr std::size_t kNamesPerThread = 4096;

// The names in listing order. No names when `stop` is requested before the end.
RecordFileList SortedNames(FolderFiles folder, std::stop_token stop = {}) {
    if (stop.stop_requested()) return {};
    const std::size_t count = folder.files.size();
    // Every entry is written before it is read: no need to clear them first.
    const auto keyed = std::make_unique_for_overwrite<Keyed[]>(count);
    const KeyedLess less{folder.names};
    const std::vector<IndexRange> ranges =
        platform::system::SplitForThreads(count, kNamesPerThread);
    platform::system::RunOnThreads(ranges, [&](IndexRange range) {
        for (std::size_t i = range.begin; i < range.end; ++i)
            keyed[i] = KeyedName(folder.name(folder.files[i]), folder.files[i].offset);
        SortKeyed(keyed.get() + range.begin, keyed.get() + range.end, 0, less);
    });
    MergeSortedRanges(keyed.get(), ranges, less, stop);
    if (stop.stop_requested()) return {};
    QList<RecordFileList::Place> places;
    places.resize(qsizetype(count));
    RecordFileList::Place* const out = places.data();
    for (std::size_t i = 0; i < count; ++i) out[i] = {keyed[i].offset, keyed[i].length};
    return RecordFileList(std::move(folder.names), std::move(places));
}

}  // namespace

RecordFileList ListRecordFiles(const QString& folder, std::stop_token stop) {
    return SortedNames(platform::system::ListFolderFiles(folder, false, stop), stop);
}

namespace {

// The files of a folder read once for the start's upkeep of it too: the stale temporary files
// removed, every name under both marks resolved. Incomplete when `stop` is requested.
FolderFiles FilesAfterStartUpkeep(const QString& folder, bool withSizes, std::stop_token stop) {
    FolderFiles files = platform::system::ListFolderFiles(folder, withSizes, stop);
    if (stop.stop_requested()) return files;
    platform::text::RemoveStaleTemporaryFiles(folder, files.hidden);
    // A name under both marks is rare: only then is the folder read again.
    if (SeparateEveryTwins(folder, files, stop))
        files = platform::system::ListFolderFiles(folder, withSizes, stop);
    return files;
}

RecordFolder RecordFolderOf(FolderFiles files) {
    RecordFolder result;
    for (const FolderFiles::File& file : files.files) result.bytes += file.size;
    result.files = SortedNames(std::move(files));
    return result;
}

}  // namespace

RecordFileList ListRecordFilesAtStart(const QString& folder, std::stop_token stop) {
    FolderFiles files = FilesAfterStartUpkeep(folder, false, stop);
    if (stop.stop_requested()) return {};
    return SortedNames(std::move(files), stop);
}

RecordFolder ReadRecordFolder(const QString& folder) {
    return RecordFolderOf(platform::system::ListFolderFiles(folder, true));
}

RecordFolder ReadRecordFolderAtStart(const QString& folder) {
    return RecordFolderOf(FilesAfterStartUpkeep(folder, true, {}));
}

RecordFileList SortRecordFiles(FolderFiles files) { return SortedNames(std::move(files)); }

}  // namespace store
