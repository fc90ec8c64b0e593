/*
 * Prints the checked records as a list over as many pages as they need. draw() puts a header on
 * the page, then entries, and starts the next page by counting them against recordsPerPage(), not
 * by their position on the paper. The selection picks which list is walked and slightly changes
 * the spacing of the entries. Without a checked record the job ends before its dialog.
 */
#include "addressbook/printing/PrintRecordList.h"

#include "addressbook/printing/BusyPrintJob.h"
#include "addressbook/printing/PrintChecks.h"

#include <algorithm>
#include <cmath>

namespace addressbook::printing {

using platform::printing::LineEnd;
using platform::printing::LineStyle;
using platform::printing::PageSurface;
using store::Record;

PrintRecordList::PrintRecordList(const PrintServices& services, const PrintSettings& settings,
                                 PrintRecordSource& records, window::PrintSelection selection)
    : services_(services), settings_(settings), records_(records), selection_(selection) {}

void PrintRecordList::run() {
    if (!HasCheckedRecords(services_, records_.checkedRecordCount())) return;
    auto render = [this](PageSurface& surface) { draw(surface); };
    if (!services_.printerDialog.ShowPrinterDialog(render)) return;
    RenderWhileBusy(services_.surface, render);
}

int PrintRecordList::recordsPerPage() const {
    const double lineHeight = services_.measurer.lineHeight(settings_.fontName, 10);
    // A line height of 4 mm gives 55.04 / 4 = 13.76, so 14 records. A height of 0 or less never
    // reaches the division, and a very large one still yields 1.
    return lineHeight > 0 ? std::max(1, int(std::lround(55.04 / lineHeight))) : 1;
}

void PrintRecordList::ruleAcross(PageSurface& surface) const {
    surface.drawRule(settings_.dataLeftMargin, surface.y(), surface.printableWidth() - 0.1,
                     surface.y());
}

// Sets the height on the page, the font size and the rule's line style itself, because the entries
// of the page before have changed them.
void PrintRecordList::drawHeader(PageSurface& surface, int page) const {
    surface.setY(settings_.dataTopMargin);
    surface.setFontSize(10);
    surface.printEmptyLine();
    surface.setX(settings_.dataLeftMargin + 1);
    surface.printText("\t\t" + records_.groupName() + "     (" + QString::number(page) + ")ページ",
                      LineEnd::EndLine);
    surface.printEmptyLine();
    if (!settings_.framesOff) {
        surface.setLineStyle(LineStyle::Solid);
        ruleAcross(surface);
        surface.moveDown(1);
    }
    surface.printEmptyLine();
}

void PrintRecordList::drawEntry(PageSurface& surface, const Record& record) const {
    const auto& f = record.fields;
    const double indent = settings_.dataLeftMargin + 11;
    surface.setFontSize(12);
    surface.setX(settings_.dataLeftMargin + 1);
    surface.printText(f[Record::Name1] + " " + record.title1, LineEnd::StayOnLine);
    // Without a second name, a single space ends the line that the first name left open, and
    // title2 is dropped.
    surface.printText(f[Record::Name2].isEmpty() ? QStringLiteral(" ")
                                                 : " " + f[Record::Name2] + " " + record.title2,
                      LineEnd::EndLine);
    surface.setFontSize(10);
    surface.setX(indent);
    surface.printText("〒" + f[Record::PostalCode] + " " + f[Record::Address1] + " " +
                          f[Record::Address2] + " " + f[Record::Company],
                      LineEnd::EndLine);
    surface.setX(indent);
    surface.printText(f[Record::Phone1] + " " + f[Record::Phone2] + " " + f[Record::MailAddress] +
                          " " + f[Record::WebAddress],
                      LineEnd::EndLine);
    if (!settings_.framesOff) {
        surface.setLineStyle(LineStyle::Dotted);
        // The checked records of the record list go without this 1 mm above the rule, so their
        // entries are that much shorter.
        if (selection_ != window::PrintSelection::CheckedRecords) surface.moveDown(1);
        ruleAcross(surface);
        surface.moveDown(1);
    }
    surface.printEmptyLine();
}

void PrintRecordList::draw(PageSurface& surface) {
    surface.usePaperA4();
    surface.setFontName(settings_.fontName);
    const int perPage = recordsPerPage();
    // Counted again in each rendering. The count must cover the same records as the walk below:
    // once it is down to 0, no further page is started.
    int remaining = records_.checkedRecordCount();
    drawHeader(surface, 1);
    int onPage = 0;
    int page = 1;
    const PrintList list = selection_ == window::PrintSelection::CheckedRecords
                               ? PrintList::RecordList
                               : PrintList::SortedList;
    records_.forEachCheckedRecord(list, [&](const Record& record) {
        drawEntry(surface, record);
        --remaining;
        // With 14 per page and 28 records, the 14th starts page 2, while the 28th brings remaining
        // to 0, so no third page with just a header follows.
        if (onPage + 1 == perPage && remaining > 0) {
            surface.newPage();
            drawHeader(surface, ++page);
            onPage = 0;
        } else {
            ++onPage;
        }
    });
    surface.setLineStyle(LineStyle::Solid);
    surface.endJob();
}

}  // namespace addressbook::printing
