#include "platform/printing/PageSurface.h"

namespace platform::printing {

void PageSurface::printText(const QString& text, LineEnd end) {
    if (!text.isEmpty()) {
        drawTextAt(x_, y_, text);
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
    drawLineAt(x1, y1, x2, y2);
    beginOutput();
    setPosition(x2, y2);
}

void PageSurface::drawBox(double x1, double y1, double x2, double y2) {
    drawBoxAt(x1, y1, x2, y2);
    beginOutput();
    setPosition(x2, y2);
}

void PageSurface::newPage() {
    if (jobHasOutput_) breakPage();
    setPosition(0, 0);
}

void PageSurface::endJob() {
    if (jobHasOutput_) sendJob();
    jobHasOutput_ = false;
    setPosition(0, 0);
}

}  // namespace platform::printing
