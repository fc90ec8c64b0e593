/*
 * Notes each text, line and box with its job and page instead of drawing it. The job number is the
 * count of jobs sent so far, so it matches the index the job gets in jobs() once sendJob() closes
 * it.
 */
#include "tests/support/RecordingPageSurface.h"

#include <gtest/gtest.h>

namespace testsupport {

RecordingPageSurface::RecordingPageSurface(double printableWidth, double printableHeight)
    : width_(printableWidth), height_(printableHeight) {}

QStringList RecordingPageSurface::textStrings() const {
    QStringList strings;
    for (const Text& text : texts_) strings.append(text.text);
    return strings;
}

RecordingPageSurface::Text RecordingPageSurface::text(const QString& content) const {
    // Without a match the test is marked as failed but goes on, with a default Text as the result.
    for (const Text& text : texts_)
        if (text.text == content) return text;
    ADD_FAILURE() << "not printed: " << content.toStdString();
    return {};
}

void RecordingPageSurface::clear() {
    texts_.clear();
    lines_.clear();
    jobs_.clear();
    page_ = 0;
}

void RecordingPageSurface::drawTextAt(double x, double y, const QString& text) {
    texts_.append({int(jobs_.size()), page_, x, y, text, fontName(), fontSize()});
}

double RecordingPageSurface::textWidth(const QString& text) const {
    return measurer_.measure(text, fontName(), fontSize()).width;
}

double RecordingPageSurface::fontLineHeight() const {
    return measurer_.lineHeight(fontName(), fontSize());
}

void RecordingPageSurface::drawLineAt(double x1, double y1, double x2, double y2) {
    lines_.append({int(jobs_.size()), page_, x1, y1, x2, y2, lineStyle(), false});
}

void RecordingPageSurface::drawBoxAt(double x1, double y1, double x2, double y2) {
    lines_.append({int(jobs_.size()), page_, x1, y1, x2, y2, lineStyle(), true});
}

void RecordingPageSurface::sendJob() {
    // page_ counts the breaks, so two breaks make three pages. The A4 choice holds for one job,
    // while the output stays set for the next.
    jobs_.append({page_ + 1, a4_, output_});
    page_ = 0;
    a4_ = false;
}

}  // namespace testsupport
