#pragma once

#include <QAbstractListModel>
#include <QStringView>

#include <vector>

namespace converter {

// The record list's entries as the list on screen shows them: views of the file names that the
// group's index holds, taken when the list is filled, so that a group of tens of thousands of
// records costs a view per entry, not an item object and a copy of its name.
class EntryListModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    // Shows these entries in place of those shown, as a list filled anew. The texts they view
    // stay valid while the model shows them.
    void setEntries(std::vector<QStringView> entries);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::vector<QStringView> entries_;
};

}  // namespace converter
