/*
 * Serves the views given to setEntries as a flat list; a name is copied into a QString only when
 * its row's text is asked for.
 */
#include "converter/EntryListModel.h"

#include <utility>

namespace converter {

void EntryListModel::setEntries(std::vector<QStringView> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is an entry, and entries have no children.
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || std::size_t(index.row()) >= entries_.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return entries_[std::size_t(index.row())].toString();
    return {};
}

}  // namespace converter
