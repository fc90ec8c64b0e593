/*
 * Reads, writes, searches and formats lists of label sheets. Reading splits a file into lines and
 * keeps those that ParseSheet() can turn into a sheet; writing goes the other way through
 * LabelSheetLines(), in the same column order. MillimetreText() is the shared number format: the
 * files, the list texts and the settings boxes all use it, so lengths are rounded to two decimals
 * in each. SheetBoxesFor() turns offsets from the paper's corner into margins for a given printer.
 */
#include "addressbook/printing/LabelSheets.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

#include "platform/system/SystemShell.h"
#include "platform/text/CharacterForms.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"

namespace addressbook::printing {
namespace {

// Must agree with the headings below, the cells read in ParseSheet() and those written in
// LabelSheetLines().
constexpr int kColumnCount = 11;
const QString kHeading = QStringLiteral(
    "brand\tpart\tdescription\twidth_mm\theight_mm\tcolumns\trows\tleft_mm\ttop_mm\t"
    "pitch_across_mm\tpitch_down_mm");

// Both lambdas record a failure in ok and carry on, so a single test at the end covers all the
// numbers. A heading line has the right number of cells but fails there, since "width_mm" is not a
// number.
std::optional<LabelSheet> ParseSheet(const QString& line) {
    const QStringList cells = line.split(u'\t');
    if (cells.size() != kColumnCount) return std::nullopt;
    bool ok = true;
    auto number = [&](int cell) {
        bool converted = false;
        const double value = cells[cell].trimmed().toDouble(&converted);
        ok = ok && converted && std::isfinite(value);
        return value;
    };
    auto count = [&](int cell) {
        bool converted = false;
        const int value = cells[cell].trimmed().toInt(&converted);
        // At least one label each way; lengths and offsets, by contrast, have no lower limit here.
        ok = ok && converted && value >= 1;
        return value;
    };
    LabelSheet sheet{cells[0], cells[1],  cells[2],  number(3), number(4), count(5),
                     count(6), number(7), number(8), number(9), number(10)};
    if (!ok || sheet.brand.isEmpty() || sheet.part.isEmpty()) return std::nullopt;
    return sheet;
}

QString Folded(QStringView text) {
    return platform::text::ToLowerCase(platform::text::ToHalfWidth(text));
}

}  // namespace

QList<LabelSheet> ParseLabelSheets(const QStringList& lines) {
    QList<LabelSheet> sheets;
    for (const QString& line : lines)
        if (const std::optional<LabelSheet> sheet = ParseSheet(line)) sheets.append(*sheet);
    return sheets;
}

// Cells are joined without escaping, so the texts must not contain tabs: the extra cell would make
// ParseSheet() reject the line. Lengths lose anything beyond two decimals.
QStringList LabelSheetLines(const QList<LabelSheet>& sheets) {
    QStringList lines{kHeading};
    for (const LabelSheet& s : sheets)
        lines.append(QStringList{s.brand, s.part, s.description, MillimetreText(s.labelWidth),
                                 MillimetreText(s.labelHeight), QString::number(s.columns),
                                 QString::number(s.rows), MillimetreText(s.left),
                                 MillimetreText(s.top), MillimetreText(s.pitchAcross),
                                 MillimetreText(s.pitchDown)}
                         .join(u'\t'));
    return lines;
}

QString SheetCataloguePath(const QString& programFolder) {
    using platform::system::JoinPath;
    return JoinPath(JoinPath(programFolder, QStringLiteral("labels")),
                    QStringLiteral("a4-label-sheets.tsv"));
}

QString UserSheetsPath(const QString& workFolder) {
    return platform::system::JoinPath(workFolder, QStringLiteral("youshi.ini"));
}

QString ChosenSheetPath(const QString& workFolder) {
    return platform::system::JoinPath(workFolder, QStringLiteral("youshisentaku.ini"));
}

// A file that cannot be opened and one without a valid line both give an empty list, so callers
// cannot tell them apart.
QList<LabelSheet> ReadLabelSheets(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ParseLabelSheets(platform::text::SplitLines(QString::fromUtf8(file.readAll())));
}

// Replaces the whole file, so the caller must pass the complete list. Any outcome other than
// Written counts as failure.
bool WriteLabelSheets(const QString& path, const QList<LabelSheet>& sheets) {
    const QString text = platform::text::JoinLinesCrLf(LabelSheetLines(sheets));
    // The file lives in the work folder.
    return platform::text::WriteFileAtomically(
               path, text.toUtf8(),
               platform::text::WritePolicy::InsideFolder(QFileInfo(path).absolutePath()),
               platform::text::Durability::Synced) == platform::text::WriteOutcome::Written;
}

// Each word may be found in a different field, so "ヒサゴ 2x6" finds Hisago sheets of that layout.
// Words match as parts of a text, and a query without words matches every sheet.
bool SheetMatches(const LabelSheet& sheet, const QString& query) {
    // The Japanese maker is also found by its name in katakana, and every sheet by its layout
    // ("2x6").
    const QString alias =
        sheet.brand == QStringLiteral("Hisago") ? QStringLiteral("ヒサゴ") : QString();
    const QString layout = QStringLiteral("%1x%2").arg(sheet.columns).arg(sheet.rows);
    // The fields are joined with spaces and the words contain none, so a word cannot match across
    // the border between two fields.
    const QString haystack =
        Folded(QStringList{sheet.brand, alias, sheet.part, sheet.description, layout}.join(u' '));
    const QStringList words = Folded(query).split(u' ', Qt::SkipEmptyParts);
    for (const QString& word : words)
        if (!haystack.contains(word)) return false;
    return true;
}

QString LabelSizeText(const LabelSheet& sheet) {
    return MillimetreText(sheet.labelWidth) + QStringLiteral(" × ") +
           MillimetreText(sheet.labelHeight) + QStringLiteral(" mm");
}

QString LabelCountText(const LabelSheet& sheet) {
    return QStringLiteral("%1 × %2 (%3面)")
        .arg(sheet.columns)
        .arg(sheet.rows)
        .arg(sheet.columns * sheet.rows);
}

SheetBoxTexts SheetBoxesFor(const LabelSheet& sheet,
                            const platform::printing::PrintableOffset& printable) {
    // A sheet of one column or one row may give no pitch that way; the label's own size is the
    // pitch then, which keeps the labels' width limit sound.
    const double across = sheet.pitchAcross > 0 ? sheet.pitchAcross : sheet.labelWidth;
    const double down = sheet.pitchDown > 0 ? sheet.pitchDown : sheet.labelHeight;
    // The top margin comes before the left one, as SheetBoxTexts declares them. With a top offset
    // of 10 mm and a printable area starting at 4.2 the margin is "5.8"; an offset of 3 gives
    // "-1.2", as negative margins are not cut off.
    return {QString::number(sheet.columns),
            QString::number(sheet.rows),
            MillimetreText(across),
            MillimetreText(down),
            MillimetreText(sheet.top - printable.top),
            MillimetreText(sheet.left - printable.left)};
}

// For example 16.066 gives "16.07", 16.5 gives "16.5" and 100 gives "100".
QString MillimetreText(double millimetres) {
    const double rounded = std::round(millimetres * 100) / 100;
    // A small negative length such as -0.001 rounds to negative zero; the replacement by 0.0 keeps
    // a minus sign out of the text. The fixed two decimals guarantee a decimal point, where the
    // removal of zeros stops: "100.00" becomes "100." and then "100", never "1".
    QString text = QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

}  // namespace addressbook::printing
