#pragma once

#include <QString>

namespace addressbook::window {

// Which records a print or hand-off means; handed to companion programs as its number.
enum class PrintSelection {
    ShownRecord = 0,           // the record in the edit fields
    CheckedRecords = 1,        // the checked records of the record list
    CheckedSortedEntries = 2,  // the checked entries of the sorted list, in its order
};

// "0", "1" or "2".
inline QString PrintSelectionText(PrintSelection selection) {
    return QString::number(static_cast<int>(selection));
}

// The row and column of the last address label drawn on the sheet, numbered from 1; held by the
// main form for the whole run (both 0 at start), so that labels printed one by one go on where
// the last job left the sheet.
struct SheetPosition {
    int row = 0;
    int column = 0;
};

// The print jobs of the printing subsystem, as the print page and the other subsystems start
// them; the program wires the printing subsystem's jobs to this interface. Each job reads the
// print selection held by the window (`Form1::printSelection`) and the settings of the
// settings page when it starts.
class PrintJobs {
  public:
    virtual ~PrintJobs() = default;
    virtual void PrintLabelSheet() = 0;
    virtual void PrintA4Address() = 0;
    virtual void PrintDataSheet() = 0;
    virtual void PrintRecordList(PrintSelection selection) = 0;
};

}  // namespace addressbook::window
