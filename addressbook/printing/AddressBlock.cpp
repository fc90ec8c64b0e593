/*
 * Draws one address block from top to bottom on a page surface, with positions from the layout and
 * font and base size from the settings. Each line is measured first and its size reduced in
 * proportion when it exceeds the width limit. The surface keeps its font size and pen position
 * between calls, and the name lines depend on that, so the order of the drawing steps matters.
 */
#include "addressbook/printing/AddressBlock.h"

#include <cmath>

namespace addressbook::printing {

using platform::printing::LineEnd;
using store::Record;

namespace {

// The whole part of a size; a product like 10 × 1.3 must not fall just below 13.
double WholePart(double value) { return std::floor(value + 1e-9); }

}  // namespace

QString PrintItemText(const Record& record, int item) {
    // Items 1 to 10 are consecutive fields from Data1 on, so item 3 reads Data1 + 2. A number
    // outside 1 to 12 gives an empty text.
    if (item >= 1 && item <= 10) return record.fields[Record::Data1 + item - 1];
    if (item == 11) return record.fields[Record::Phone1];
    if (item == 12) return record.fields[Record::Phone2];
    return {};
}

void DrawAddressBlock(platform::printing::PageSurface& surface,
                      const platform::printing::TextMeasurer& measurer,
                      const PrintSettings& settings, const Record& record,
                      const AddressBlockLayout& layout) {
    const double base = settings.baseSize;
    const double limit = layout.widthLimit;
    const QString& font = settings.fontName;
    auto widthAt = [&](const QString& text, double size) {
        return measurer.measure(text, font, size).width;
    };

    surface.setFontSize(base);
    surface.setPosition(layout.left, layout.lineTops[0]);
    surface.printText("〒" + record.fields[Record::PostalCode], LineEnd::EndLine);
    const int lines[] = {Record::Address1, Record::Address2, Record::Company};
    for (int k = 1; k <= 3; ++k) {
        const QString& text = record.fields[lines[k - 1]];
        const double width = widthAt(text, base);
        // With a base of 10, a limit of 60 and a width of 80 the size becomes 7.5. Widths are
        // measured at the base size each time, so shrinking does not build up from line to line.
        if (width > limit) surface.setFontSize(base * limit / width);
        surface.setPosition(layout.left, layout.lineTops[k]);
        surface.printText(text, LineEnd::EndLine);
    }

    const double nameSize = WholePart(base * 1.3);
    surface.setFontSize(nameSize);
    const QString& name1 = record.fields[Record::Name1];
    const double name1Width = widthAt(name1, nameSize);
    if (name1Width > limit) surface.setFontSize(nameSize * limit / name1Width);
    surface.setPosition(layout.left, layout.lineTops[4]);
    // Staying on the line leaves the pen at the end of name 1, where the title follows.
    surface.printText(name1, LineEnd::StayOnLine);
    // The title gets the base size, or the size of name 1 when that was shrunk below it.
    if (surface.fontSize() > base) surface.setFontSize(base);
    surface.moveDown(0.5);
    surface.printText(" " + record.title1, LineEnd::StayOnLine);

    const QString& name2 = record.fields[Record::Name2];
    if (!name2.isEmpty()) {
        const QString text = name2 + " " + record.title2;
        const double width = widthAt(text, surface.fontSize());
        if (width > limit) surface.setFontSize(WholePart(base) * limit / width);
        // The pen still stands at the end of title 1. If that is 90 and the text is 40 wide, name
        // 2 starts at 50, or at 55 when name2MinLeft is 55.
        surface.setPosition(std::max(surface.x() - width, layout.name2MinLeft), layout.lineTops[5]);
        surface.printText(text, LineEnd::EndLine);
    }

    if (settings.printItem > 0) {
        // Set again because the names may have left another size behind.
        surface.setFontSize(base);
        surface.setPosition(layout.left, layout.lineTops[6]);
        surface.printText(PrintItemText(record, settings.printItem), LineEnd::EndLine);
    }
}

}  // namespace addressbook::printing
