#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/system/FolderFiles.h"
#include "store/RecordFileList.h"
#include "store/SortedBlocks.h"

namespace store {

// The record files of a group kept in two orders: the listing's name order, and by name part
// (the name from its fourth character), in which every file that MatchesRecordName a cleaned
// name lies in one run. Finding the files of a name, adding a file and reading the list back
// thus never walk the whole group. Both orders hold views of the names, not copies: the names
// of a listing stay in the listing's text, and a file added since is copied once into pieces of
// text the index keeps, which never move.
class RecordNameIndex {
  public:
    // Replaces the contents with the files of a listing, whose text the index then shares.
    void assign(RecordFileList files);
    // Adds a file; a file already held is not added twice. True when it was added.
    bool insert(const QString& fileName);

    // The files that MatchesRecordName(file, cleanedName), in name order.
    QStringList matching(QStringView cleanedName) const;
    // The first and the last of those files in name order, found without sorting them all;
    // empty texts when no file matches.
    struct MatchingEnds {
        QString first;
        QString last;
    };
    MatchingEnds matchingEnds(QStringView cleanedName) const;
    bool contains(QStringView fileName) const;
    // True when the files of a reading of a folder are the files held, no more and no fewer.
    bool holdsExactly(const platform::system::FolderFiles& folder) const;
    // True when a listing holds the files held, in the same order.
    bool holdsExactly(const RecordFileList& files) const;
    // Every file in name order.
    QStringList files() const;
    // Every file in name order, as views of the index's text: valid until the next assign.
    std::vector<QStringView> views() const;
    qsizetype size() const { return qsizetype(ordered_.size()); }
    qsizetype checkedCount() const { return checked_; }

  private:
    struct ListingOrder {
        bool operator()(QStringView a, QStringView b) const;
    };
    // A file in the order of name parts; files shorter than the mark and its spaces have none.
    struct NamePart {
        QStringView file;
    };
    struct NamePartOrder {
        bool operator()(const NamePart& a, const NamePart& b) const;
        bool operator()(const NamePart& file, QStringView part) const;
    };

    // A copy of a name in the index's pieces of text.
    QStringView keep(QStringView fileName);
    // Calls visit(file) for each file that MatchesRecordName the cleaned name, in name part
    // order.
    template <typename Visit>
    void visitMatching(QStringView cleanedName, Visit visit) const;

    RecordFileList listing_;
    std::vector<std::unique_ptr<char16_t[]>> pieces_;
    char16_t* free_ = nullptr;
    std::size_t freeUnits_ = 0;
    SortedBlocks<QStringView, ListingOrder> ordered_;
    SortedBlocks<NamePart, NamePartOrder> byName_;
    qsizetype checked_ = 0;
};

}  // namespace store
