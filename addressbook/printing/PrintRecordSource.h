#pragma once

#include <QString>

#include <functional>

#include "addressbook/window/PrintSelection.h"
#include "store/Record.h"

namespace addressbook::printing {

// The lists whose checked entries a job prints.
enum class PrintList {
    Visible,     // the sorted list while it is shown, otherwise the record list
    RecordList,  // the record list FileG
    SortedList,  // the sorted list ListNarabi
};

// The records the print jobs print, taken from the main window.
class PrintRecordSource {
  public:
    virtual ~PrintRecordSource() = default;

    // The records the print page chose.
    virtual window::PrintSelection printSelection() const = 0;
    // The record in the edit fields, with changes not yet saved.
    virtual store::Record shownRecord() const = 0;
    // Re-reads the record list from its folder.
    virtual void refreshRecordList() = 0;
    // Re-reads the record list and gives the number of its checked records.
    virtual int checkedRecordCount() = 0;
    // Display name of the current group.
    virtual QString groupName() const = 0;
    // Selects each checked entry of the list in list order, which loads its record into the edit
    // fields as a click does, and calls `print` with that record. The busy pointer is shown
    // meanwhile; the last record printed stays loaded and selected.
    virtual void forEachCheckedRecord(PrintList list,
                                      const std::function<void(const store::Record&)>& print) = 0;
};

// True when the print selection means the checked records rather than the record on screen.
inline bool PrintsCheckedRecords(const PrintRecordSource& records) {
    return window::MeansCheckedRecords(records.printSelection());
}

}  // namespace addressbook::printing
