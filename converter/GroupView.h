#pragma once

#include <QObject>
#include <QStringList>

#include <cstdint>

#include "converter/ConverterPaths.h"
#include "converter/EntryListModel.h"
#include "store/DataFolders.h"
#include "store/RecordNameIndex.h"

namespace converter {

class Form1;

// The group box, the record list of the chosen group and its summary line.
class GroupView : public QObject {
    Q_OBJECT
  public:
    GroupView(Form1& form, const ConverterPaths& paths);

    // Fills the group box at start and selects a group, which shows its records; that reading
    // of the group's folder also does its upkeep (store::ReadRecordFolderAtStart).
    void setGroups(const QStringList& names, int selected);

    // Points the record list at the chosen group's folder and refreshes the summary.
    void SelectConverterGroup();
    // Re-reads the record list and writes the counts and the size of the group.
    void RefreshGroupSummary();
    // Re-reads the record list only, without the size of each file; the summary line stays as
    // it was until ShowGroupSummary or the next refresh.
    void RefreshEntries();
    // Writes the counts of the entries and `bytes` as the group's size, for a caller that has
    // just read every file of the list.
    void ShowGroupSummary(std::int64_t bytes);

    int group() const;
    QString groupName() const;
    // The folder of the chosen group; empty before a group is chosen.
    QString groupFolder() const;
    // The picture file of a record of the chosen group.
    QString picturePath(const QString& entry) const;
    const QString& dataRoot() const { return paths_.dataRoot; }
    // The entries of the record list, as last read, with the files added since.
    QStringList entries() const { return index_.files(); }
    qsizetype entryCount() const { return index_.size(); }
    // The entries registered under the cleaned name 1 (see store::MatchesRecordName), in
    // list order.
    QStringList entriesNamed(QStringView cleanedName) const { return index_.matching(cleanedName); }
    bool hasEntry(QStringView fileName) const { return index_.contains(fileName); }
    // The first and the last of those entries in list order.
    store::RecordNameIndex::MatchingEnds entriesNamedEnds(QStringView cleanedName) const {
        return index_.matchingEnds(cleanedName);
    }
    // Adds a file just stored in the group folder to the entries without reading the folder
    // again. The list on screen follows at showEntries, the summary line at the next refresh.
    void addEntry(const QString& fileName);
    // Shows the entries added since the list was last filled.
    void showEntries();

  private:
    QString chosenGroupFolder() const;
    // Takes a reading of the chosen group's folder into the index and the list and writes the
    // summary line.
    void showListing(store::RecordFolder listing);
    // Reads the folder again and keeps the index and list when it holds the files the index
    // holds; the total size of the files when `withSizes`.
    std::int64_t readAgain(bool withSizes);
    // Takes a listing of the folder into the index and the list, unless they hold its files.
    void takeListing(store::RecordFileList files);
    void fillList();

    Form1& form_;
    const ConverterPaths& paths_;
    QString folder_;
    store::RecordNameIndex index_;
    // Shows views of the index's names: declared after it, so that it goes first.
    EntryListModel list_;
    // Entries were added that the list on screen does not show yet.
    bool listBehind_ = false;
    bool filling_ = false;
};

// "保存：…件(■…件 □…件)", CR LF, "サイズ：" and the size in its unit.
QString GroupSummaryText(int entries, int checked, std::int64_t bytes);

}  // namespace converter
