/*
 * Draws the page surface's jobs on a QPrinter through one QPainter, turning millimetres into
 * printer dots. Both are set up on demand: measuring creates the printer if needed, and the first
 * drawing begins the painter. With its own printer, sendJob ends the painter and drops the
 * printer, so the next job gets a fresh one. With a shared printer, the painter stays active
 * across jobs, and a pending page break separates them.
 */
#include "platform/printing/PrinterPageSurface.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace platform::printing {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPenWidthMillimetres = 0.15;
// Tab characters move the text to the next multiple of this many space widths.
constexpr int kSpacesPerTabStop = 8;

// The file of a job after the first: "-2", "-3", ... before the extension, from `number` on,
// skipping names that are taken, so that no file the user has is replaced without a question.
QString FreeNumberedPdfPath(const QString& path, int& number) {
    // With "list.pdf" the stem is "list", giving "list-2.pdf", then "list-3.pdf". `number` moves
    // past each name tried, so the next job continues from there. The isSymLink test catches a
    // link whose target is gone, which exists() reports as absent.
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    const QString stem = path.left(path.size() - suffix.size());
    QString numbered;
    do {
        numbered = stem + "-" + QString::number(number++) + suffix;
    } while (QFileInfo::exists(numbered) || QFileInfo(numbered).isSymLink());
    return numbered;
}

}  // namespace

PrinterPageSurface::PrinterPageSurface() = default;

PrinterPageSurface::PrinterPageSurface(QPrinter& printer) : sharedPrinter_(&printer) {}

// A job drawn but not ended is still sent here, while this class's sendJob can be called; in the
// base destructor it no longer could.
PrinterPageSurface::~PrinterPageSurface() {
    if (sharedPrinter_ != nullptr) {
        finish();
    } else if (jobHasOutput()) {
        sendJob();
    }
}

void PrinterPageSurface::finish() {
    if (painter_.isActive()) painter_.end();
}

void PrinterPageSurface::setOutput(const PrintOutput& output) {
    output_ = output;
    jobsSent_ = 0;
    // The first job takes the path as given, so numbering starts with the second.
    nextNumber_ = 2;
    // A printer made for measuring before any drawing is made again for the new output.
    if (!painter_.isActive()) ownPrinter_.reset();
}

void PrinterPageSurface::usePaperA4() {
    a4_ = true;
    if (!painter_.isActive()) printer().setPageSize(QPageSize(QPageSize::A4));
}

QPrinter& PrinterPageSurface::printer() const {
    if (sharedPrinter_ != nullptr) return *sharedPrinter_;
    // Created on first use, even from the const measuring methods, which is why the pointer and
    // the number are mutable.
    if (!ownPrinter_) {
        ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (output_.pdfPath.isEmpty()) {
            if (!output_.printerName.isEmpty()) ownPrinter_->setPrinterName(output_.printerName);
            if (output_.pageLayout.isValid()) ownPrinter_->setPageLayout(output_.pageLayout);
        } else {
            ownPrinter_->setOutputFormat(QPrinter::PdfFormat);
            ownPrinter_->setOutputFileName(jobsSent_ == 0
                                               ? output_.pdfPath
                                               : FreeNumberedPdfPath(output_.pdfPath, nextNumber_));
        }
        // Comes after the page layout so that A4 replaces the layout's paper.
        if (a4_) ownPrinter_->setPageSize(QPageSize(QPageSize::A4));
    }
    return *ownPrinter_;
}

QPainter& PrinterPageSurface::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&printer());
    } else if (pageBreakPending_) {
        // The break owed since the last shared job is made only when something more is drawn, so
        // the last job leaves no blank page behind it.
        printer().newPage();
    }
    pageBreakPending_ = false;
    return painter_;
}

double PrinterPageSurface::printableWidth() const {
    return printer().pageRect(QPrinter::Millimeter).width();
}

double PrinterPageSurface::printableHeight() const {
    return printer().pageRect(QPrinter::Millimeter).height();
}

QFont PrinterPageSurface::currentFont() const {
    // The size in points is resolved against the printer's resolution, since the painter is not
    // scaled: positions are turned into printer dots here instead.
    QFont font(fontName());
    // QFont accepts only sizes above zero, hence the lower bound.
    font.setPointSizeF(std::max(fontSize(), 0.1));
    return font;
}

double PrinterPageSurface::dots(double millimetres) const {
    // At 600 dots per inch, 25.4 mm become 600 dots.
    return millimetres * printer().resolution() / kMillimetresPerInch;
}

void PrinterPageSurface::drawTextAt(double x, double y, const QString& text) {
    QPainter& p = painter();
    p.setFont(currentFont());
    p.setPen(Qt::black);
    const QFontMetricsF metrics(p.font(), &printer());
    const double tabStop = kSpacesPerTabStop * metrics.horizontalAdvance(QLatin1Char(' '));
    double left = dots(x);
    // QPainter places text by its baseline, while callers give the top edge, so the ascent is
    // added.
    const double baseline = dots(y) + metrics.ascent();
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Stops are counted from the left edge of the printable area, not from the start of the
        // text. With stops 80 dots apart, 95 moves to 160, and so does 80, as a tab always
        // advances.
        if (i > 0) left = (std::floor(left / tabStop) + 1) * tabStop;
        p.drawText(QPointF(left, baseline), pieces[i]);
        left += metrics.horizontalAdvance(pieces[i]);
    }
}

double PrinterPageSurface::textWidth(const QString& text) const {
    const QFontMetricsF metrics(currentFont(), &printer());
    return metrics.horizontalAdvance(text) * kMillimetresPerInch / printer().resolution();
}

double PrinterPageSurface::fontLineHeight() const {
    const QFontMetricsF metrics(currentFont(), &printer());
    return metrics.height() * kMillimetresPerInch / printer().resolution();
}

void PrinterPageSurface::preparePen() {
    QPen pen(Qt::black);
    pen.setWidthF(dots(kPenWidthMillimetres));
    pen.setStyle(lineStyle() == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    // painter() may begin the painter or make the pending page break, so it has to be called
    // before anything is drawn.
    painter().setPen(pen);
    painter().setBrush(Qt::NoBrush);
}

void PrinterPageSurface::drawLineAt(double x1, double y1, double x2, double y2) {
    preparePen();
    painter().drawLine(QPointF(dots(x1), dots(y1)), QPointF(dots(x2), dots(y2)));
}

void PrinterPageSurface::drawBoxAt(double x1, double y1, double x2, double y2) {
    preparePen();
    painter().drawRect(QRectF(QPointF(dots(x1), dots(y1)), QPointF(dots(x2), dots(y2))));
}

void PrinterPageSurface::breakPage() {
    if (painter_.isActive()) printer().newPage();
}

void PrinterPageSurface::sendJob() {
    // A4 holds for one job and must be asked for again.
    a4_ = false;
    if (sharedPrinter_ != nullptr) {
        pageBreakPending_ = true;
        return;
    }
    // The painter must end before its printer is destroyed; ending it also completes the print job
    // or PDF file.
    if (painter_.isActive()) painter_.end();
    ownPrinter_.reset();
    ++jobsSent_;
}

}  // namespace platform::printing
