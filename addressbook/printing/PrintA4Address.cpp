/*
 * Runs the job that prints an A4 address block: it picks between the checked records and the
 * record on screen, shows the printer dialog and then draws. One drawing function serves both the
 * dialog's preview and the print, so a change to it shows in both. The record list is re-read
 * before the dialog on either path, by the count or by the refresh.
 */
#include "addressbook/printing/PrintA4Address.h"

#include "addressbook/printing/BusyPrintJob.h"
#include "addressbook/printing/PrintChecks.h"

namespace addressbook::printing {

using platform::printing::PageSurface;

PrintA4Address::PrintA4Address(const PrintServices& services, const PrintSettings& settings,
                               PrintRecordSource& records)
    : services_(services), settings_(settings), records_(records) {}

void PrintA4Address::run() {
    const bool checkedRecords = PrintsCheckedRecords(records_);
    if (checkedRecords) {
        // Counting the checked records re-reads the record list.
        if (!HasCheckedRecords(services_, records_.checkedRecordCount())) return;
    } else {
        records_.refreshRecordList();
    }
    // Holds the choice made above, so that the preview and the print take the same kind of
    // records.
    auto render = [this, checkedRecords](PageSurface& surface) { draw(surface, checkedRecords); };
    if (!services_.printerDialog.ShowPrinterDialog(render)) return;
    RenderWhileBusy(services_.surface, render);
}

void PrintA4Address::draw(PageSurface& surface, bool checkedRecords) {
    surface.setFontName(settings_.fontName);
    surface.setFontSize(settings_.baseSize);
    if (!checkedRecords) {
        DrawA4AddressBlock(surface, records_.shownRecord());
        surface.endJob();
        return;
    }
    // The font set above serves the whole walk; three checked records end three jobs.
    records_.forEachCheckedRecord(PrintList::Visible, [&](const store::Record& record) {
        DrawA4AddressBlock(surface, record);
        surface.endJob();
    });
}

void PrintA4Address::DrawA4AddressBlock(PageSurface& surface, const store::Record& record) {
    const AddressBlockLayout layout{25, {13, 16, 19, 22, 25, 29, 32}, 65, 13};
    DrawAddressBlock(surface, services_.measurer, settings_, record, layout);
}

}  // namespace addressbook::printing
