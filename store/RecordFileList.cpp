/*
 * Searches and compares names as views into the list's shared text, allocating strings only for
 * the names it returns.
 */
#include "store/RecordFileList.h"

namespace store {

QString RecordFileList::value(qsizetype index) const {
    // name() does not check its index itself, so the range test has to come first.
    return index >= 0 && index < size() ? name(index).toString() : QString();
}

qsizetype RecordFileList::indexOf(QStringView fileName) const {
    for (qsizetype index = 0; index < size(); ++index)
        if (name(index) == fileName) return index;
    return -1;
}

QStringList RecordFileList::toStringList() const {
    QStringList names;
    names.reserve(size());
    for (qsizetype index = 0; index < size(); ++index) names.append(name(index).toString());
    return names;
}

bool operator==(const RecordFileList& list, const QStringList& names) {
    // Equal sizes also keep names[index] within range in the loop below.
    if (list.size() != names.size()) return false;
    for (qsizetype index = 0; index < list.size(); ++index)
        if (list.name(index) != names[index]) return false;
    return true;
}

}  // namespace store
