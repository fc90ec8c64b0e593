#pragma once

#include <QSizeF>

#include "addressbook/printing/PrintJob.h"
#include "addressbook/printing/PrintSettings.h"

namespace addressbook::printing {

// "テスト印刷": on plain paper, the outline of every label of the sheet and a cross at each
// label's top left corner with the label's position number, so that the sheet held against a
// label sheet shows how far the printer is off. It is printed with the printer's position
// correction in force, which its last line states.
class PrintTestSheet {
  public:
    // `labelSize`: the labels' width and height; the pitches stand in for an unknown size.
    PrintTestSheet(const PrintServices& services, const PrintSettings& settings,
                   const QSizeF& labelSize);

    void run();
    void draw(platform::printing::PageSurface& surface) const;

  private:
    PrintServices services_;
    PrintSettings settings_;
    QSizeF labelSize_;
};

}  // namespace addressbook::printing
