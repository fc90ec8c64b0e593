#include "store/RecordNameIndex.h"

#include <algorithm>

#include "store/DataFolders.h"
#include "store/RecordName.h"

namespace store {

bool RecordNameIndex::ListingOrder::operator()(const QString& a, const QString& b) const {
    return RecordFileNameLess(a, b);
}

void RecordNameIndex::assign(const QStringList& files) {
    ordered_.clear();
    byName_.clear();
    checked_ = 0;
    // A listing comes in name order: each file goes in at the end without a search.
    for (const QString& file : files) place(ordered_.end(), file);
}

bool RecordNameIndex::insert(const QString& fileName) {
    return place(ordered_.lower_bound(fileName), fileName);
}

bool RecordNameIndex::place(std::set<QString, ListingOrder>::const_iterator hint,
                            const QString& fileName) {
    const std::size_t before = ordered_.size();
    ordered_.insert(hint, fileName);
    if (ordered_.size() == before) return false;
    if (IsCheckedFileName(fileName)) ++checked_;
    // A name shorter than the mark and its spaces matches no name.
    if (fileName.size() >= 3) byName_.emplace(RecordNameOfFile(fileName), fileName);
    return true;
}

std::pair<std::multimap<QString, QString>::const_iterator,
          std::multimap<QString, QString>::const_iterator>
RecordNameIndex::run(QStringView cleanedName) const {
    const QString part = MatchedNamePart(cleanedName);
    // Name parts that begin with the name follow each other from the first one not below it.
    const auto begin = byName_.lower_bound(part);
    auto end = begin;
    while (end != byName_.end() && QStringView(end->first).startsWith(part)) ++end;
    return {begin, end};
}

QStringList RecordNameIndex::matching(QStringView cleanedName) const {
    QStringList found;
    const auto [begin, end] = run(cleanedName);
    for (auto it = begin; it != end; ++it) found.append(it->second);
    std::sort(found.begin(), found.end(), RecordFileNameLess);
    return found;
}

RecordNameIndex::MatchingEnds RecordNameIndex::matchingEnds(QStringView cleanedName) const {
    const auto [begin, end] = run(cleanedName);
    if (begin == end) return {};
    const auto byFileName = [](const auto& a, const auto& b) {
        return RecordFileNameLess(a.second, b.second);
    };
    const auto [first, last] = std::minmax_element(begin, end, byFileName);
    return {first->second, last->second};
}

QStringList RecordNameIndex::files() const {
    QStringList list;
    list.reserve(size());
    for (const QString& file : ordered_) list.append(file);
    return list;
}

}  // namespace store
