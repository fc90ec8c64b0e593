#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <map>
#include <set>
#include <utility>

namespace store {

// The record files of a group kept in two orders: the listing's name order, and by name part
// (the name from its fourth character), in which every file that MatchesRecordName a cleaned
// name lies in one run. Finding the files of a name, adding a file and reading the list back
// thus never walk the whole group.
class RecordNameIndex {
  public:
    // Replaces the contents with the files of a listing.
    void assign(const QStringList& files);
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
    bool contains(const QString& fileName) const { return ordered_.count(fileName) > 0; }
    // Every file in name order.
    QStringList files() const;
    qsizetype size() const { return qsizetype(ordered_.size()); }
    qsizetype checkedCount() const { return checked_; }

  private:
    struct ListingOrder {
        bool operator()(const QString& a, const QString& b) const;
    };
    // Adds the file at the place `hint` gives (the right place, or a search from it).
    bool place(std::set<QString, ListingOrder>::const_iterator hint, const QString& fileName);
    // The run of byName_ whose name parts begin with the matched part of the cleaned name.
    std::pair<std::multimap<QString, QString>::const_iterator,
              std::multimap<QString, QString>::const_iterator>
    run(QStringView cleanedName) const;

    std::set<QString, ListingOrder> ordered_;
    // Name part to file name; one name part may belong to a checked and an unchecked file.
    std::multimap<QString, QString> byName_;
    qsizetype checked_ = 0;
};

}  // namespace store
