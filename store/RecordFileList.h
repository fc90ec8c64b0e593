#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

namespace store {

// The record files of a folder in listing order (RecordFileNameLess): the names in one text,
// which may hold unused room between them, and the place of each name in it. A copy shares the
// text and the places, and a large folder's listing costs no string per name: a name becomes a
// string of its own only where one is asked for.
class RecordFileList {
  public:
    struct Place {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    RecordFileList() = default;
    RecordFileList(QString text, QList<Place> places)
        : text_(std::move(text)), places_(std::move(places)) {}

    qsizetype size() const { return places_.size(); }
    bool isEmpty() const { return places_.isEmpty(); }
    // The name at `index`, valid while the list (or a copy of it) lives.
    QStringView name(qsizetype index) const {
        const Place place = places_[index];
        return QStringView(text_).sliced(qsizetype(place.offset), qsizetype(place.length));
    }
    // The name at `index` as a string of its own; an empty text outside the list.
    QString value(qsizetype index) const;
    // The position of the first entry of that name, -1 when the list holds none.
    qsizetype indexOf(QStringView fileName) const;
    bool contains(QStringView fileName) const { return indexOf(fileName) >= 0; }
    // Every name as a string of its own, in list order.
    QStringList toStringList() const;

    // The same names in the same order.
    friend bool operator==(const RecordFileList& list, const QStringList& names);

  private:
    QString text_;
    QList<Place> places_;
};

}  // namespace store
