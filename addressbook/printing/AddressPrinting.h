#pragma once

#include "addressbook/printing/AddressBlock.h"
#include "addressbook/printing/PrintJob.h"
#include "addressbook/printing/PrintRecordSource.h"
#include "addressbook/printing/PrintSettings.h"

namespace addressbook::printing {

// The row and column of the last label drawn, numbered from 1; kept by the main form for the
// whole run (both 0 at start).
struct SheetPosition {
    int row = 0;
    int column = 0;
};

// Prints address labels on a sheet of labels: for the record on screen, at the position the
// user gives (0 fills the sheet), otherwise one label for every checked record at the next
// positions of the sheet.
class PrintLabelSheet {
  public:
    PrintLabelSheet(const PrintServices& services, const PrintSettings& settings,
                    PrintRecordSource& records, SheetPosition& position);

    void run();

    // Draws one label of the record at the sheet position; with `advance` the position first
    // moves to the next label, on a new page when the sheet is full.
    void DrawLabel(platform::printing::PageSurface& surface, const store::Record& record,
                   bool advance);

  private:
    void drawShownRecord(platform::printing::PageSurface& surface, int position);
    void drawCheckedRecords(platform::printing::PageSurface& surface);
    void setUp(platform::printing::PageSurface& surface) const;
    int labelsPerSheet() const;

    PrintServices services_;
    PrintSettings settings_;
    PrintRecordSource& records_;
    SheetPosition& position_;
};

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
