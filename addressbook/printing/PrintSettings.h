#pragma once

#include <QString>
#include <QStringList>

namespace addressbook::printing {

// The settings page's values that the print jobs use, read once when a job starts. Numbers are
// the leading numbers of the boxes' texts; the counts are rounded to whole numbers.
struct PrintSettings {
    // Label sheet, in millimetres.
    double sheetTopMargin = 20.3;
    double sheetLeftMargin = 20.3;
    double pitchAcross = 87.6;
    double pitchDown = 42.3;
    int columns = 2;
    int rows = 6;
    // Base size in points of label and A4 address printing.
    double baseSize = 9;
    // The extra item on labels: 0 none, 1 to 10 data 1 to data 10, 11 phone 1, 12 phone 2.
    int printItem = 0;
    QString fontName = QStringLiteral("ＭＳ ゴシック");
    // Data sheets and lists without frames and rules.
    bool framesOff = false;
    // Margins of data sheets and lists, in millimetres.
    double dataTopMargin = 0;
    double dataLeftMargin = 15;
    // Names of data 1 to data 10.
    QStringList dataFieldNames = {QStringLiteral("データ 1"), QStringLiteral("データ 2"),
                                  QStringLiteral("データ 3"), QStringLiteral("データ 4"),
                                  QStringLiteral("データ 5"), QStringLiteral("データ 6"),
                                  QStringLiteral("データ 7"), QStringLiteral("データ 8"),
                                  QStringLiteral("データ 9"), QStringLiteral("データ10")};
};

}  // namespace addressbook::printing
