#pragma once

#include <QString>
#include <QStringView>

namespace platform::text {

// The number at the start of a text: leading blanks are skipped, "." is the decimal point and
// a text without a leading number gives 0 ("12mm" gives 12, "abc" gives 0, "-1" gives -1).
double LeadingNumber(QStringView text);

// LeadingNumber rounded to an int (halves to even, as an integer assignment rounds), clamped
// to the int range.
int LeadingInteger(QStringView text);

// The shortest text of a number as the suite writes it back: "20.30" is written as "20.3",
// 12.0 as "12".
QString NumberText(double value);

}  // namespace platform::text
