#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>

#include <memory>

namespace platform::text {

// Orders texts as a sorted list box does under the Japanese locale: the locale's collation with
// letter case ignored. Spaces count as characters that sort before digits and letters, so
// keys padded with spaces to one width sort by their characters ("         5" before
// "        10", "10        " before "5         "). Kana type, then width, then the code points
// decide between texts the collation holds alike, so two texts compare equal only when they
// differ in letter case alone. Safe to use from several threads.
class SortedListCollator {
  public:
    SortedListCollator();
    ~SortedListCollator();
    SortedListCollator(const SortedListCollator&) = delete;
    SortedListCollator& operator=(const SortedListCollator&) = delete;

    // Negative, zero or positive as `a` sorts before, with or after `b`.
    int compare(QStringView a, QStringView b) const;

    // A key whose byte order (QByteArray's operator<) is the order of compare(); for sorting
    // many texts, each key is built once.
    QByteArray sortKey(QStringView text) const;

    // Sorts the texts into the order of compare(); texts that compare equal keep their order.
    void sort(QStringList& texts) const;

  private:
    struct System;  // the system's collator, kept out of this header
    std::unique_ptr<System> system_;
};

}  // namespace platform::text
