#pragma once

#include <array>

#include "addressbook/printing/PrintSettings.h"
#include "platform/printing/PageSurface.h"
#include "platform/printing/TextMeasurer.h"
#include "store/Record.h"

namespace addressbook::printing {

// Where an address block goes, in millimetres.
struct AddressBlockLayout {
    double left = 0;
    // Tops of the postal code, address 1, address 2, company, name 1, name 2 and the extra item.
    std::array<double, 7> lineTops{};
    // Lines wider than this are shrunk.
    double widthLimit = 0;
    // Name 2 ends under the end of title 1 but starts no further left than this.
    double name2MinLeft = 0;
};

// Draws the postal address block of a record: "〒" and the postal code, the address lines and
// the company shrunk to the width limit (a shrunk size carries on to the next line), name 1 at
// 1.3 times the base size with its title, name 2 ending under title 1, and the extra item of
// the settings.
void DrawAddressBlock(platform::printing::PageSurface& surface,
                      const platform::printing::TextMeasurer& measurer,
                      const PrintSettings& settings, const store::Record& record,
                      const AddressBlockLayout& layout);

// The label item `item` of a record (see PrintSettings::printItem); empty for none.
QString PrintItemText(const store::Record& record, int item);

}  // namespace addressbook::printing
