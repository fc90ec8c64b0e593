/*
 * Keeps the print position and the job's state while the virtual methods do the drawing. The
 * correction is added only to the coordinates handed to them, never to x_ and y_. Each drawing
 * marks the job as having output, and newPage and endJob act on the printer only then.
 */
#include "platform/printing/PageSurface.h"

namespace platform::printing {

void PageSurface::printText(const QString& text, LineEnd end) {
    if (!text.isEmpty()) {
        drawTextAt(x_ + correction_.across, y_ + correction_.down, text);
        beginOutput();
    }
    if (end == LineEnd::EndLine) {
        printEmptyLine();
    } else {
        x_ += textWidth(text);
    }
}

void PageSurface::printEmptyLine() {
    y_ += fontLineHeight();
    x_ = 0;
}

void PageSurface::drawRule(double x1, double y1, double x2, double y2) {
    const double dx = correction_.across, dy = correction_.down;
    drawLineAt(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    beginOutput();
    setPosition(x2, y2);
}

void PageSurface::drawBox(double x1, double y1, double x2, double y2) {
    const double dx = correction_.across, dy = correction_.down;
    drawBoxAt(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    beginOutput();
    setPosition(x2, y2);
}

void PageSurface::newPage() {
    if (jobHasOutput_) {
        breakPage();
        if (pageEnd_) pageEnd_();
    }
    setPosition(0, 0);
}

void PageSurface::endJob() {
    // Kept in a local because the flag is cleared before the listener runs, so the listener
    // already finds the job closed.
    const bool sent = jobHasOutput_;
    if (sent) sendJob();
    jobHasOutput_ = false;
    setPosition(0, 0);
    if (sent && pageEnd_) pageEnd_();
}

}  // namespace platform::printing
