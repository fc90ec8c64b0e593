#pragma once

#include "addressbook/printing/PrintJob.h"
#include "addressbook/printing/PrintRecordSource.h"
#include "addressbook/printing/PrintSettings.h"

namespace addressbook::printing {

// Prints every field of the record on screen on one A4 page: the name block, the address and
// contact rows, the ten data rows under their names and the two memos in boxes of equal height
// that fill the rest of the page.
class PrintDataSheet {
  public:
    PrintDataSheet(const PrintServices& services, const PrintSettings& settings,
                   PrintRecordSource& records);

    void run();

  private:
    void draw(platform::printing::PageSurface& surface, const store::Record& record) const;
    void drawMemo(platform::printing::PageSurface& surface, const QString& heading,
                  const QString& memo, double height, bool lastMemo) const;
    void boxFrom(platform::printing::PageSurface& surface, double top, double bottom) const;
    void ruleAcross(platform::printing::PageSurface& surface) const;

    PrintServices services_;
    PrintSettings settings_;
    PrintRecordSource& records_;
};

}  // namespace addressbook::printing
