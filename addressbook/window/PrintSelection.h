#pragma once

#include <QString>

namespace addressbook::window {

// Which records a print or hand-off means, from the print page through the print jobs to the
// exchange files, which carry it as its number.
enum class PrintSelection {
    ShownRecord = 0,           // the record in the edit fields
    CheckedRecords = 1,        // the checked records of the record list
    CheckedSortedEntries = 2,  // the checked entries of the sorted list, in its order
};

// "0", "1" or "2".
inline QString PrintSelectionText(PrintSelection selection) {
    return QString::number(static_cast<int>(selection));
}

// True when the selection means checked records rather than the record on screen.
inline bool MeansCheckedRecords(PrintSelection selection) {
    return selection != PrintSelection::ShownRecord;
}

}  // namespace addressbook::window
