/*
 * Keeps a print position correction per printer in a text file and puts a correction into words.
 * Each line holds the shift across, the shift down and the printer's name, separated by tabs.
 * Reading one correction and writing one both go through ReadLines(), which passes over lines it
 * cannot use. A write therefore rebuilds the whole file from the other printers' lines plus the
 * new one.
 */
#include "addressbook/printing/PositionCorrections.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

#include "addressbook/printing/LabelSheets.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextLines.h"

namespace addressbook::printing {

using platform::printing::PositionCorrection;

namespace {

// The field order matters: ReadLines() fills this by position.
struct Line {
    PositionCorrection correction;
    QString printer;
};

// A file that cannot be opened counts as having no corrections.
QList<Line> ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Line> lines;
    for (const QString& text : platform::text::SplitLines(QString::fromUtf8(file.readAll()))) {
        // The name comes last, so that a name with a tab in it is kept whole.
        const QStringList cells = text.split(u'\t');
        // Joining from the third cell on puts back the tabs that split() removed from the name. On
        // a line with fewer cells this is empty, and the check below skips the line before
        // cells[0] and cells[1] are read.
        const QString printer = cells.mid(2).join(u'\t');
        if (cells.size() < 3 || printer.isEmpty()) continue;
        bool acrossOk = false, downOk = false;
        const PositionCorrection correction{cells[0].toDouble(&acrossOk),
                                            cells[1].toDouble(&downOk)};
        if (acrossOk && downOk && std::isfinite(correction.across) &&
            std::isfinite(correction.down))
            lines.append({correction, printer});
    }
    return lines;
}

// Zero would get the negative word, so CorrectionText() calls this only for values that do not
// show as "0".
QString Direction(double millimetres, const QString& positive, const QString& negative) {
    return (millimetres > 0 ? positive : negative) + u' ' + MillimetreText(std::abs(millimetres)) +
           QStringLiteral(" mm");
}

}  // namespace

QString PositionCorrectionsPath(const QString& workFolder) {
    return platform::system::JoinPath(workFolder, QStringLiteral("hosei.ini"));
}

// Names are compared exactly, including case. The first matching line wins, and a printer without
// one gets a default correction.
PositionCorrection ReadPositionCorrection(const QString& path, const QString& printerName) {
    for (const Line& line : ReadLines(path))
        if (line.printer == printerName) return line.correction;
    return {};
}

// The printer's old line is dropped and the new one goes to the end. A correction that is none
// adds no line, which is how an entry is deleted. Lines that ReadLines() skipped are not carried
// over, and the others are rewritten with two decimals.
bool WritePositionCorrection(const QString& path, const QString& printerName,
                             const PositionCorrection& correction) {
    QStringList lines;
    for (const Line& line : ReadLines(path))
        if (line.printer != printerName)
            lines.append(MillimetreText(line.correction.across) + u'\t' +
                         MillimetreText(line.correction.down) + u'\t' + line.printer);
    if (!correction.isNone())
        lines.append(MillimetreText(correction.across) + u'\t' + MillimetreText(correction.down) +
                     u'\t' + printerName);
    // The file lives in the work folder.
    return platform::text::WriteFileAtomically(
               path, platform::text::JoinLinesCrLf(lines).toUtf8(),
               platform::text::WritePolicy::InsideFolder(QFileInfo(path).absolutePath()),
               platform::text::Durability::Synced) == platform::text::WriteOutcome::Written;
}

// Positive values mean right and down. Across 1.5 and down -2 give "右へ 1.5 mm・上へ 2 mm".
QString CorrectionText(const PositionCorrection& correction) {
    QStringList parts;
    // Tests the rounded text and not the number: 0.004 is not zero, but would read "右へ 0 mm".
    if (MillimetreText(correction.across) != QStringLiteral("0"))
        parts.append(Direction(correction.across, QStringLiteral("右へ"), QStringLiteral("左へ")));
    if (MillimetreText(correction.down) != QStringLiteral("0"))
        parts.append(Direction(correction.down, QStringLiteral("下へ"), QStringLiteral("上へ")));
    return parts.isEmpty() ? QStringLiteral("なし") : parts.join(QStringLiteral("・"));
}

}  // namespace addressbook::printing
