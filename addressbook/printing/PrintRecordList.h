#pragma once

#include "addressbook/printing/PrintJob.h"
#include "addressbook/printing/PrintRecordSource.h"
#include "addressbook/printing/PrintSettings.h"

namespace addressbook::printing {

// Prints the checked records as a list on A4 pages: a name line and two lines of address and
// contact data for each, under a page header with the group name and the page number.
class PrintRecordList {
  public:
    // The checked records of the record list walk that list; the checked entries of the sorted
    // list walk the sorted list in its order.
    PrintRecordList(const PrintServices& services, const PrintSettings& settings,
                    PrintRecordSource& records, window::PrintSelection selection);

    void run();

    // Records per page: 55.04 mm over the line height of the font at 10 points, rounded.
    int recordsPerPage() const;

  private:
    void draw(platform::printing::PageSurface& surface);
    void drawHeader(platform::printing::PageSurface& surface, int page) const;
    void drawEntry(platform::printing::PageSurface& surface, const store::Record& record) const;
    void ruleAcross(platform::printing::PageSurface& surface) const;

    PrintServices services_;
    PrintSettings settings_;
    PrintRecordSource& records_;
    window::PrintSelection selection_;
};

}  // namespace addressbook::printing
