/*
 * Finds the numeric prefix of a text by hand and lets Qt convert just that part, with rounding and
 * clamping to int built on top, and writes numbers back as text.
 */
#include "Numbers.h"

#include <cmath>
#include <limits>

namespace platform::text {

double LeadingNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && (text[i] == u' ' || text[i] == u'\t')) ++i;
    const qsizetype start = i;
    if (i < size && (text[i] == u'-' || text[i] == u'+')) ++i;
    const qsizetype digitsStart = i;
    while (i < size && text[i] >= u'0' && text[i] <= u'9') ++i;
    bool hasDigits = i > digitsStart;
    if (i < size && text[i] == u'.') {
        const qsizetype fraction = ++i;
        while (i < size && text[i] >= u'0' && text[i] <= u'9') ++i;
        // Digits on either side of the point are enough: ".5" and "5." are numbers, "-." gives 0.
        hasDigits = hasDigits || i > fraction;
    }
    if (!hasDigits) return 0;
    // An exponent counts only when digits follow it ("1e3" is 1000, "3em" is 3).
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype e = i + 1;
        if (e < size && (text[e] == u'-' || text[e] == u'+')) ++e;
        if (e < size && text[e] >= u'0' && text[e] <= u'9') {
            while (e < size && text[e] >= u'0' && text[e] <= u'9') ++e;
            i = e;
        }
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toString().toDouble(&ok);
    // An overflowing number such as "1e999" gives 0, so LeadingInteger returns 0 for it, not the
    // int maximum.
    return ok && std::isfinite(value) ? value : 0;
}

int LeadingInteger(QStringView text) {
    const double value = std::nearbyint(LeadingNumber(text));
    // The clamp comes before the cast, which is undefined for a double outside the int range.
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

QString NumberText(double value) {
    if (value == 0) return QStringLiteral("0");  // also for -0
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    return QString::number(value, 'g', 15);
}

}  // namespace platform::text
