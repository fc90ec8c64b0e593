/*
 * Prints a calibration page for the label sheet. run() shows the printer dialog and stops when
 * that returns false, otherwise it renders under the busy display; dialog and job receive the same
 * draw() callback. draw() walks the sheet row by row with the corners from LabelCorner, then adds
 * the note at the foot and ends the job.
 */
#include "addressbook/printing/PrintTestSheet.h"

#include "addressbook/printing/BusyPrintJob.h"
#include "addressbook/printing/PositionCorrections.h"
#include "addressbook/printing/PrintLabelSheet.h"

namespace addressbook::printing {

using platform::printing::LineEnd;
using platform::printing::LineStyle;
using platform::printing::PageSurface;

namespace {

// Half the length of a cross's arms, and the numbers' size and distance from the corner.
constexpr double kCrossArm = 4;
constexpr double kNumberSize = 9;
constexpr double kNumberInset = 1.2;
constexpr double kNoteSize = 9;

}  // namespace

PrintTestSheet::PrintTestSheet(const PrintServices& services, const PrintSettings& settings,
                               const QSizeF& labelSize)
    : services_(services), settings_(settings), labelSize_(labelSize) {}

void PrintTestSheet::run() {
    auto render = [this](PageSurface& surface) { draw(surface); };
    if (!services_.printerDialog.ShowPrinterDialog(render)) return;
    RenderWhileBusy(services_.surface, render);
}

void PrintTestSheet::draw(PageSurface& surface) const {
    surface.setFontName(settings_.fontName);
    surface.setLineStyle(LineStyle::Solid);
    // A count of 0 or less is raised to 1, so the page shows at least one cross.
    const int columns = std::max(1, settings_.columns);
    const int rows = std::max(1, settings_.rows);
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column) {
            const QPointF corner = LabelCorner(settings_, row, column);
            // Without a positive width and height no outline is drawn; the cross and the number
            // still mark the corner.
            if (labelSize_.width() > 0 && labelSize_.height() > 0)
                surface.drawBox(corner.x(), corner.y(), corner.x() + labelSize_.width(),
                                corner.y() + labelSize_.height());
            surface.drawRule(corner.x() - kCrossArm, corner.y(), corner.x() + kCrossArm,
                             corner.y());
            surface.drawRule(corner.x(), corner.y() - kCrossArm, corner.x(),
                             corner.y() + kCrossArm);
            surface.setFontSize(kNumberSize);
            surface.setPosition(corner.x() + kNumberInset, corner.y() + kNumberInset);
            // Numbers run across, then down: with 2 columns, row 2, column 1 gives (2 - 1) * 2 + 1
            // = 3.
            surface.printText(QString::number((row - 1) * columns + column), LineEnd::EndLine);
        }
    // Set before lineHeight() is asked, since the note stands one line height above the printable
    // bottom.
    surface.setFontSize(kNoteSize);
    surface.setPosition(0, surface.printableHeight() - surface.lineHeight());
    surface.printText(
        QStringLiteral("テスト印刷　位置の補正：") + CorrectionText(surface.correction()),
        LineEnd::EndLine);
    surface.endJob();
}

}  // namespace addressbook::printing
