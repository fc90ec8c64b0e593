#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/printing/PrinterSystem.h"

namespace addressbook::printing {

// The maker shown for the sheets a user adds.
inline const QString kUserDefinedBrand = QStringLiteral("ユーザー定義");

// A sheet of labels as its maker describes it, in millimetres: the label's size, how many
// labels go across and down, where the first label begins measured from the paper's corner,
// and the pitches (one label's left or top edge to the next one's).
struct LabelSheet {
    QString brand;
    QString part;
    QString description;
    double labelWidth = 0;
    double labelHeight = 0;
    int columns = 1;
    int rows = 1;
    double left = 0;
    double top = 0;
    double pitchAcross = 0;
    double pitchDown = 0;

    bool userDefined() const { return brand == kUserDefinedBrand; }
    friend bool operator==(const LabelSheet&, const LabelSheet&) = default;
};

// Sheet lists are tab-separated text: a heading line, then one line per sheet with brand, part
// number, description, label width and height, columns and rows, left and top offset, pitch
// across and down. Lines that do not hold a sheet (a heading, a damaged line) are left out.
QList<LabelSheet> ParseLabelSheets(const QStringList& lines);
QStringList LabelSheetLines(const QList<LabelSheet>& sheets);

// The catalogue of real sheets, shipped in "labels" beside the programs.
QString SheetCataloguePath(const QString& programFolder);
// The sheets the user added, and the sheet last chosen, in the work folder.
QString UserSheetsPath(const QString& workFolder);
QString ChosenSheetPath(const QString& workFolder);

// Reads a sheet list (UTF-8); empty when the file is missing.
QList<LabelSheet> ReadLabelSheets(const QString& path);
// Writes a sheet list whole and lasting (UTF-8, CR LF). False when it cannot be written.
[[nodiscard]] bool WriteLabelSheets(const QString& path, const QList<LabelSheet>& sheets);

// True when the brand, the part number, the description or the layout ("2x6") holds every word
// of `query`, with letters compared without regard to case or width.
bool SheetMatches(const LabelSheet& sheet, const QString& query);

// "105 × 99 mm" and "2 × 3 (6面)": how the lists show a sheet.
QString LabelSizeText(const LabelSheet& sheet);
QString LabelCountText(const LabelSheet& sheet);

// The settings page's six sheet boxes as texts. Their margins are measured from the printable
// area's corner, so the printer's printable-area offset comes off the maker's offsets.
struct SheetBoxTexts {
    QString columns, rows, pitchAcross, pitchDown, topMargin, leftMargin;
    friend bool operator==(const SheetBoxTexts&, const SheetBoxTexts&) = default;
};
SheetBoxTexts SheetBoxesFor(const LabelSheet& sheet,
                            const platform::printing::PrintableOffset& printable);

// A length as the sheet boxes show it: at most two decimals, no trailing zeros ("16.07", "105").
QString MillimetreText(double millimetres);

}  // namespace addressbook::printing
