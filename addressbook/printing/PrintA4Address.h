#pragma once

#include "addressbook/printing/AddressBlock.h"
#include "addressbook/printing/PrintJob.h"
#include "addressbook/printing/PrintRecordSource.h"
#include "addressbook/printing/PrintSettings.h"

namespace addressbook::printing {

// Prints the address block at the head of an A4 sheet, for the record on screen or for every
// checked record, each checked record as a print job of its own.
class PrintA4Address {
  public:
    PrintA4Address(const PrintServices& services, const PrintSettings& settings,
                   PrintRecordSource& records);

    void run();

    // Draws the address block of the record at the head of the current page.
    void DrawA4AddressBlock(platform::printing::PageSurface& surface, const store::Record& record);

  private:
    void draw(platform::printing::PageSurface& surface, bool checkedRecords);

    PrintServices services_;
    PrintSettings settings_;
    PrintRecordSource& records_;
};

}  // namespace addressbook::printing
