/*
 * Draws one record as an A4 page from top to bottom: names, contact rows, ten data rows and two
 * memos. The surface's current position ties the parts together: each part above the memos notes
 * its top, prints its lines and gets a box from there to where the printing stopped. The memos
 * come last because they share the height that is left, so a change above them also changes the
 * height of their boxes.
 */
#include "addressbook/printing/PrintDataSheet.h"

#include "addressbook/printing/BusyPrintJob.h"

#include <algorithm>

namespace addressbook::printing {

using platform::printing::LineEnd;
using platform::printing::LineStyle;
using platform::printing::PageSurface;
using store::Record;

namespace {

struct Row {
    int field;
    const char* name;  // UTF-8
};

// Printed in this order. WebAddress has to stay last, since draw() leaves out the dotted rule
// after that field, where the box's bottom edge follows.
constexpr Row kContactRows[] = {
    {Record::PostalCode, "〒　　　　"},  {Record::Address1, "住　　　所"},
    {Record::Address2, "　　　　　"},    {Record::Company, "会社名など"},
    {Record::Phone1, "電　　　話"},      {Record::Phone2, "　　　　　"},
    {Record::MailAddress, "メ　ー　ル"}, {Record::WebAddress, "Ｕ　Ｒ　Ｌ"},
};

const QString kCutMark = QStringLiteral("　　　～以下略～　　　");
constexpr double kMemoSize = 10;
// A memo that would need a smaller size is printed at this one and cut, with kCutMark as its last
// line.
constexpr double kSmallestMemoSize = 5;

}  // namespace

PrintDataSheet::PrintDataSheet(const PrintServices& services, const PrintSettings& settings,
                               PrintRecordSource& records)
    : services_(services), settings_(settings), records_(records) {}

void PrintDataSheet::run() {
    auto render = [this](PageSurface& surface) { draw(surface, records_.shownRecord()); };
    if (!services_.printerDialog.ShowPrinterDialog(render)) return;
    RenderWhileBusy(services_.surface, render);
}

void PrintDataSheet::boxFrom(PageSurface& surface, double top, double bottom) const {
    if (settings_.framesOff) return;
    surface.setLineStyle(LineStyle::Solid);
    surface.drawBox(settings_.dataLeftMargin, top, surface.printableWidth() - 0.1, bottom);
}

// Callers test framesOff themselves. Without frames the 1 mm step goes too: 7 steps in the contact
// rows and 9 in the data rows, so each memo gets 16 / 2 = 8 mm more.
void PrintDataSheet::ruleAcross(PageSurface& surface) const {
    surface.setLineStyle(LineStyle::Dotted);
    surface.drawRule(settings_.dataLeftMargin, surface.y(), surface.printableWidth() - 0.1,
                     surface.y());
    surface.moveDown(1);
}

void PrintDataSheet::draw(PageSurface& surface, const Record& record) const {
    const double left = settings_.dataLeftMargin;
    const bool frames = !settings_.framesOff;
    surface.usePaperA4();
    surface.setFontName(settings_.fontName);
    // The sheet's first empty line is printed at the size of the rows.
    surface.setFontSize(10);
    surface.setPosition(0, settings_.dataTopMargin);
    double top = surface.y();

    surface.printEmptyLine();
    surface.setFontSize(11);
    surface.setX(195);
    surface.printText(record.fields[Record::IndexMark], LineEnd::EndLine);
    surface.printEmptyLine();
    surface.printEmptyLine();
    surface.setFontSize(12);
    surface.setX(left + 1);
    surface.printText(record.fields[Record::Name1] + " " + record.title1, LineEnd::EndLine);
    surface.moveDown(1);
    surface.setX(left + 1);
    // An empty second name still takes a line, and its title is left out with it.
    if (record.fields[Record::Name2].isEmpty()) {
        surface.printEmptyLine();
    } else {
        surface.printText(record.fields[Record::Name2] + " " + record.title2, LineEnd::EndLine);
    }
    boxFrom(surface, top, surface.y());

    surface.setFontSize(10);
    surface.printEmptyLine();
    top = surface.y();
    surface.moveDown(1);
    for (const Row& row : kContactRows) {
        surface.setX(left + 1);
        surface.printText(QString::fromUtf8(row.name), LineEnd::StayOnLine);
        surface.setX(left + 30);
        surface.printText(record.fields[row.field], LineEnd::EndLine);
        if (frames && row.field != Record::WebAddress) ruleAcross(surface);
    }
    boxFrom(surface, top, surface.y());

    surface.printEmptyLine();
    top = surface.y();
    surface.moveDown(1);
    // Data1 to the tenth data field must have consecutive numbers in the record, in the order of
    // their names in the settings.
    for (int i = 0; i < 10; ++i) {
        surface.setX(left + 1);
        surface.printText(settings_.dataFieldNames.value(i), LineEnd::StayOnLine);
        surface.setX(left + 30);
        surface.printText("：" + record.fields[Record::Data1 + i], LineEnd::EndLine);
        if (frames && i < 9) ruleAcross(surface);
    }
    boxFrom(surface, top, surface.y());

    // The 20 mm are kept back for the blank line and the heading before each memo's box. With 287
    // mm printable and 187 used, each box gets (287 - 187 - 20) / 2 = 40 mm.
    const double memoHeight = (surface.printableHeight() - surface.y() - 20) / 2;
    drawMemo(surface, QStringLiteral("メ　モ 1"), record.fields[Record::Memo1], memoHeight, false);
    drawMemo(surface, QStringLiteral("メ　モ 2"), record.fields[Record::Memo2], memoHeight, true);
    surface.endJob();
}

void PrintDataSheet::drawMemo(PageSurface& surface, const QString& heading, const QString& memo,
                              double height, bool lastMemo) const {
    const double left = settings_.dataLeftMargin;
    surface.printEmptyLine();
    surface.setFontSize(kMemoSize);
    surface.setX(left + 1);
    surface.printText(heading, LineEnd::EndLine);
    const double top = surface.y();
    surface.moveDown(1);

    // The memo's size: the widest line fits the width, all lines fit the box.
    const double widthLimit = surface.printableWidth() - left - 1;
    double size = kMemoSize;
    platform::printing::TextSize measured =
        services_.measurer.measure(memo, settings_.fontName, size);
    if (measured.width > widthLimit) {
        size = kMemoSize * widthLimit / measured.width;
        measured = services_.measurer.measure(memo, settings_.fontName, size);
    }
    // Aims 2 mm below the box height: text 50 mm high in a box of 40 turns size 7.5 into 7.5 * 38
    // / 50 = 5.7.
    if (measured.height > height) size *= (height - 2) / measured.height;
    surface.setFontSize(std::max(size, kSmallestMemoSize));

    for (const QString& line : memo.split(QStringLiteral("\r\n"))) {
        surface.setX(left + 1);
        surface.printText(line, LineEnd::EndLine);
        // Tested after a line is printed, so the first line always appears. In a box of 40 mm the
        // mark follows once the text has passed 35 mm; the second memo also stops when less than 5
        // mm of the page remain.
        if (surface.y() - top > height - 5 ||
            (lastMemo && surface.y() + 5 > surface.printableHeight())) {
            surface.setX(left + 1);
            surface.printText(kCutMark, LineEnd::EndLine);
            break;
        }
    }
    // The box has its full height whatever the memo's length, unlike the boxes above, which end
    // where their text does.
    boxFrom(surface, top, top + height);
}

}  // namespace addressbook::printing
