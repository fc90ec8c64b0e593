#include "store/RecordNameIndex.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/system/ParallelRanges.h"
#include "store/DataFolders.h"
#include "store/RecordName.h"

namespace store {
namespace {

// The mark and its two spaces, before the name part of a record file name.
constexpr qsizetype kMarkUnits = 3;

// The index's own text is kept in pieces of this many code units.
constexpr std::size_t kPieceUnits = 8192;

// A listing of more files is checked on several threads.
constexpr std::size_t kFilesPerThread = 4096;

QStringView NamePartOf(QStringView file) { return file.sliced(kMarkUnits); }

}  // namespace

bool RecordNameIndex::ListingOrder::operator()(QStringView a, QStringView b) const {
    return RecordFileNameLess(a, b);
}

bool RecordNameIndex::NamePartOrder::operator()(const NamePart& a, const NamePart& b) const {
    return NamePartOf(a.file) < NamePartOf(b.file);
}

bool RecordNameIndex::NamePartOrder::operator()(const NamePart& file, QStringView part) const {
    return NamePartOf(file.file) < part;
}

void RecordNameIndex::assign(RecordFileList files) {
    ordered_.clear();
    byName_.clear();
    pieces_.clear();
    free_ = nullptr;
    freeUnits_ = 0;
    checked_ = 0;
    listing_ = std::move(files);
    // A listing comes in name order: each file goes in at the end of it, and the name parts are
    // sorted once.
    std::vector<NamePart> byName;
    byName.reserve(std::size_t(listing_.size()));
    for (qsizetype index = 0; index < listing_.size(); ++index) {
        const QStringView file = listing_.name(index);
        ordered_.append(file);
        if (IsCheckedFileName(file)) ++checked_;
        if (file.size() >= kMarkUnits) byName.push_back({file});
    }
    std::sort(byName.begin(), byName.end(), NamePartOrder());
    for (const NamePart& file : byName) byName_.append(file);
}

bool RecordNameIndex::insert(const QString& fileName) {
    const auto at = ordered_.lowerBound(QStringView(fileName));
    const QStringView* found = ordered_.at(at);
    if (found && *found == fileName) return false;
    const QStringView file = keep(fileName);
    ordered_.insert(at, file);
    if (IsCheckedFileName(file)) ++checked_;
    // A name shorter than the mark and its spaces matches no name.
    if (file.size() >= kMarkUnits) byName_.insert(byName_.lowerBound(NamePartOf(file)), {file});
    return true;
}

QStringView RecordNameIndex::keep(QStringView fileName) {
    const std::size_t units = std::size_t(fileName.size());
    if (units > freeUnits_) {
        freeUnits_ = std::max(kPieceUnits, units);
        pieces_.push_back(std::make_unique_for_overwrite<char16_t[]>(freeUnits_));
        free_ = pieces_.back().get();
    }
    std::copy_n(fileName.utf16(), units, free_);
    const QStringView kept(free_, qsizetype(units));
    free_ += units;
    freeUnits_ -= units;
    return kept;
}

template <typename Visit>
void RecordNameIndex::visitMatching(QStringView cleanedName, Visit visit) const {
    const QString part = MatchedNamePart(cleanedName);
    // Name parts that begin with the name follow each other from the first one not below it.
    byName_.visitFrom(byName_.lowerBound(QStringView(part)), [&](const NamePart& file) {
        if (!NamePartOf(file.file).startsWith(part)) return false;
        visit(file.file);
        return true;
    });
}

QStringList RecordNameIndex::matching(QStringView cleanedName) const {
    std::vector<QStringView> found;
    visitMatching(cleanedName, [&](QStringView file) { found.push_back(file); });
    std::sort(found.begin(), found.end(), RecordFileNameLess);
    QStringList files;
    files.reserve(qsizetype(found.size()));
    for (QStringView file : found) files.append(file.toString());
    return files;
}

RecordNameIndex::MatchingEnds RecordNameIndex::matchingEnds(QStringView cleanedName) const {
    QStringView first;
    QStringView last;
    bool any = false;
    visitMatching(cleanedName, [&](QStringView file) {
        if (!any || RecordFileNameLess(file, first)) first = file;
        if (!any || RecordFileNameLess(last, file)) last = file;
        any = true;
    });
    if (!any) return {};
    return {first.toString(), last.toString()};
}

bool RecordNameIndex::contains(QStringView fileName) const {
    const QStringView* found = ordered_.at(ordered_.lowerBound(fileName));
    return found && *found == fileName;
}

bool RecordNameIndex::holdsExactly(const platform::system::FolderFiles& folder) const {
    // The folder's names are distinct, as are the index's: as many, each of them held, is the
    // same files.
    if (folder.files.size() != ordered_.size()) return false;
    std::atomic<bool> missing = false;
    platform::system::ForEachRange(
        folder.files.size(), kFilesPerThread, [&](platform::system::IndexRange range) {
            for (std::size_t i = range.begin; i < range.end && !missing; ++i)
                if (!contains(folder.name(folder.files[i]))) missing = true;
        });
    return !missing;
}

bool RecordNameIndex::holdsExactly(const RecordFileList& files) const {
    if (files.size() != size()) return false;
    qsizetype index = 0;
    bool same = true;
    ordered_.visitFrom({}, [&](QStringView file) {
        same = file == files.name(index++);
        return same;
    });
    return same;
}

QStringList RecordNameIndex::files() const {
    QStringList list;
    list.reserve(size());
    ordered_.visitFrom({}, [&](QStringView file) {
        list.append(file.toString());
        return true;
    });
    return list;
}

std::vector<QStringView> RecordNameIndex::views() const {
    std::vector<QStringView> list;
    list.reserve(ordered_.size());
    ordered_.visitFrom({}, [&](QStringView file) {
        list.push_back(file);
        return true;
    });
    return list;
}

}  // namespace store
