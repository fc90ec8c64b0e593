#pragma once

#include "addressbook/window/PrintSelection.h"

namespace addressbook::window {

// The row and column of the last address label drawn on the sheet, numbered from 1; held by the
// main form for the whole run (both 0 at start), so that labels printed one by one go on where
// the last job left the sheet.
struct SheetPosition {
    int row = 0;
    int column = 0;
};

// The print jobs of the printing subsystem, as the print page and the other subsystems start
// them; the program wires the printing subsystem's jobs to this interface. Each job reads the
// print selection held by the window (`AddressBook::printSelection`) and the settings of the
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
