/*
 * Lays out address labels in a grid and prints them for the checked records or for the record on
 * screen. run() settles the start position by a question, shows the printer dialog, checks the fit
 * on the chosen printer and then prints. Drawing works through the shared position_: the path for
 * the shown record sets it for each label, while the batch path sets it one place early and lets
 * DrawLabel advance it. The preview runs the same drawing with sheetGuide_ on, which adds the
 * outlines.
 */
#include "addressbook/printing/PrintLabelSheet.h"

#include <algorithm>

#include "addressbook/printing/BusyPrintJob.h"
#include "addressbook/printing/PrintChecks.h"

#include "platform/text/CharacterForms.h"
#include "platform/text/Numbers.h"

namespace addressbook::printing {

using platform::printing::PageSurface;

// With margins of 10 and 5 mm and pitches of 70 and 40, the label in row 2, column 3 starts at 10
// + 2 * 70 = 150 mm across and 5 + 40 = 45 mm down.
QPointF LabelCorner(const PrintSettings& settings, int row, int column) {
    return {settings.sheetLeftMargin + (column - 1) * settings.pitchAcross,
            settings.sheetTopMargin + (row - 1) * settings.pitchDown};
}

PrintLabelSheet::PrintLabelSheet(const PrintServices& services, const PrintSettings& settings,
                                 PrintRecordSource& records, SheetPosition& position,
                                 LabelBatchQuestion& batchQuestion)
    : services_(services),
      settings_(settings),
      records_(records),
      position_(position),
      batchQuestion_(batchQuestion) {}

int PrintLabelSheet::labelsPerSheet() const { return settings_.columns * settings_.rows; }

void PrintLabelSheet::setUp(PageSurface& surface) const {
    surface.setFontName(settings_.fontName);
    surface.setFontSize(settings_.baseSize);
}

void PrintLabelSheet::run() {
    if (!HasLabelSheetLayout(services_, settings_)) return;
    if (PrintsCheckedRecords(records_)) {
        // Counting the checked records re-reads the record list.
        const int checked = records_.checkedRecordCount();
        if (!HasCheckedRecords(services_, checked)) return;
        setUp(services_.surface);
        const std::optional<LabelBatch> batch =
            batchQuestion_.askLabelBatch(settings_.columns, settings_.rows, checked);
        if (!batch) return;
        auto render = [this, batch](PageSurface& surface) { drawCheckedRecords(surface, *batch); };
        auto preview = [this, render](PageSurface& surface) {
            drawPreview([&] { render(surface); });
        };
        if (!services_.printerDialog.ShowPrinterDialog(preview)) return;
        // Has to follow the dialog, as the printable area depends on the printer chosen there.
        if (!LabelSheetFitsOrIsAccepted(services_, settings_)) return;
        RenderWhileBusy(services_.surface, render);
        return;
    }

    records_.refreshRecordList();
    setUp(services_.surface);
    const std::optional<QString> answer = services_.dialogs.askText(
        "何枚目のラベルに印刷しますか？\r\n\r\n[0]を入力するとシートすべてを同じデータで印刷します",
        services_.windowCaption, "1");
    if (!answer || answer->isEmpty()) return;
    int position = platform::text::LeadingInteger(platform::text::ToHalfWidth(*answer));
    if (position < 0) {
        services_.dialogs.warn("ラベルの位置に負の数が入力されたので、印刷しませんでした",
                               services_.windowCaption);
        return;
    }
    // A position past the last label becomes 0, the value that fills the sheet: 13 on a sheet of 3
    // by 4 prints all 12 labels.
    if (position > labelsPerSheet()) position = 0;
    auto render = [this, position](PageSurface& surface) { drawShownRecord(surface, position); };
    auto preview = [this, render](PageSurface& surface) { drawPreview([&] { render(surface); }); };
    if (!services_.printerDialog.ShowPrinterDialog(preview)) return;
    if (!LabelSheetFitsOrIsAccepted(services_, settings_)) return;
    RenderWhileBusy(services_.surface, render);
}

// The flag is a member because DrawLabel, too, has to draw the outlines when it starts a new page.
// It is off again before the real print, so that the outlines stay out of it.
void PrintLabelSheet::drawPreview(const std::function<void()>& draw) {
    sheetGuide_ = true;
    draw();
    sheetGuide_ = false;
}

// The preview's picture of the sheet: a dotted outline at every label's place, where the sheet
// has it, not moved by the printer's correction, so that the start position, the copies and the
// correction show against it.
void PrintLabelSheet::drawSheetGuide(PageSurface& surface) const {
    if (!sheetGuide_) return;
    // Kept and put back below, because the labels drawn next need the printer's correction.
    const platform::printing::PositionCorrection correction = surface.correction();
    surface.setCorrection({});
    surface.setLineStyle(platform::printing::LineStyle::Dotted);
    for (int row = 1; row <= settings_.rows; ++row)
        for (int column = 1; column <= settings_.columns; ++column) {
            const QPointF corner = LabelCorner(settings_, row, column);
            surface.drawBox(corner.x(), corner.y(), corner.x() + settings_.pitchAcross,
                            corner.y() + settings_.pitchDown);
        }
    surface.setLineStyle(platform::printing::LineStyle::Solid);
    surface.setCorrection(correction);
}

void PrintLabelSheet::drawShownRecord(PageSurface& surface, int position) {
    setUp(surface);
    drawSheetGuide(surface);
    const store::Record record = records_.shownRecord();
    const int first = position == 0 ? 1 : position;
    const int last = position == 0 ? labelsPerSheet() : position;
    for (int p = first; p <= last; ++p) {
        // Position 5 with 3 columns: 4 / 3 + 1 is row 2, and 4 % 3 + 1 is column 2.
        position_.row = (p - 1) / settings_.columns + 1;
        position_.column = (p - 1) % settings_.columns + 1;
        DrawLabel(surface, record, false);
    }
    surface.endJob();
}

void PrintLabelSheet::drawCheckedRecords(PageSurface& surface, const LabelBatch& batch) {
    setUp(surface);
    // Just before the start position, so that the first label goes there.
    const int start = std::clamp(batch.start, 1, std::max(1, labelsPerSheet()));
    // At least 1, so that the next line cannot divide by zero.
    const int columns = std::max(1, settings_.columns);
    // Start 4 with 3 columns gives row 2, column 0, and the first advance makes that column 1.
    position_ = {(start - 1) / columns + 1, (start - 1) % columns};
    drawSheetGuide(surface);
    records_.forEachCheckedRecord(PrintList::Visible, [&](const store::Record& record) {
        for (int copy = 0; copy < batch.copies; ++copy) DrawLabel(surface, record, true);
    });
    // One job for the whole batch, however many records and copies it has.
    surface.endJob();
}

void PrintLabelSheet::DrawLabel(PageSurface& surface, const store::Record& record, bool advance) {
    if (advance) {
        if (++position_.column > settings_.columns) {
            position_.column = 1;
            // The page changes only when another label is due, so a batch that exactly fills its
            // sheet adds no empty page. On a sheet of 3 by 4, advancing from row 4, column 3 leads
            // here.
            if (++position_.row > settings_.rows) {
                surface.newPage();
                drawSheetGuide(surface);
                position_ = {1, 1};
            }
        }
    }
    const QPointF corner = LabelCorner(settings_, position_.row, position_.column);
    AddressBlockLayout layout;
    layout.left = corner.x() + kLabelTextInset;
    const double top = corner.y() + kLabelTextInset;
    // A pitch of 40 mm gives a step of 5, so a label whose corner is 10 mm down has its first
    // lines at 15, 20 and 25.
    const double lineStep = settings_.pitchDown / 8;
    for (int k = 0; k < int(layout.lineTops.size()); ++k) layout.lineTops[k] = top + k * lineStep;
    layout.widthLimit = settings_.pitchAcross - 15;
    layout.name2MinLeft = layout.left;
    DrawAddressBlock(surface, services_.measurer, settings_, record, layout);
}

}  // namespace addressbook::printing
