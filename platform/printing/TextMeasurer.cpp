/*
 * Measures text with Qt font metrics on a one-pixel image that claims printer resolution, then
 * scales the dots to millimetres.
 */
#include "platform/printing/TextMeasurer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>

namespace platform::printing {
namespace {

// Printers draw at this resolution; measuring at it keeps hinting out of the figures.
constexpr int kDotsPerInch = 1200;
constexpr double kMillimetresPerInch = 25.4;

const QImage& MeasuringDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // 1200 / 25.4 * 1000 is 47244.09, set as 47244 dots per metre.
        const int dotsPerMetre = qRound(kDotsPerInch / kMillimetresPerInch * 1000);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

}  // namespace

double TextMeasurer::lineHeight(const QString& fontName, double points) const {
    // An empty text splits into one empty line, so its height is that of a single line.
    return measure(QString(), fontName, points).height;
}

TextSize FontTextMeasurer::measure(const QString& text, const QString& fontName,
                                   double points) const {
    QFont font(fontName);
    font.setPointSizeF(std::max(points, 0.1));
    const QFontMetricsF metrics(font, &MeasuringDevice());
    // CR LF stands first so that "a\r\nb" splits into two lines; with \r first it would give
    // three.
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(kLineBreak);
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    // One dot is 25.4 / 1200, about 0.0212 mm.
    const double dotsToMillimetres = kMillimetresPerInch / kDotsPerInch;
    return {widest * dotsToMillimetres, metrics.height() * lines.size() * dotsToMillimetres};
}

}  // namespace platform::printing
