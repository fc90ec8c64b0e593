#include "tests/support/PdfWords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocumentFragment>

namespace testsupport {
namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72;

std::optional<QString> Run(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

std::optional<QList<PdfWord>> ReadPdfWords(const QString& pdfPath) {
    const std::optional<QString> html = Run("pdftotext", {"-bbox", pdfPath, "-"});
    if (!html) return std::nullopt;
    static const QRegularExpression kItem(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    int page = -1;
    for (const QRegularExpressionMatch& match : kItem.globalMatch(*html)) {
        if (match.captured(0) == "<page ") {
            ++page;
            continue;
        }
        words.append({page, QTextDocumentFragment::fromHtml(match.captured(5)).toPlainText(),
                      match.captured(1).toDouble() * kMillimetresPerPoint,
                      match.captured(2).toDouble() * kMillimetresPerPoint,
                      match.captured(3).toDouble() * kMillimetresPerPoint,
                      match.captured(4).toDouble() * kMillimetresPerPoint});
    }
    return words;
}

std::optional<QImage> RenderPdfPage(const QString& pdfPath, int dotsPerInch) {
    const QString stem = pdfPath + ".page";
    if (!Run("pdftoppm",
             {"-png", "-gray", "-singlefile", "-r", QString::number(dotsPerInch), pdfPath, stem}))
        return std::nullopt;
    QImage page(stem + ".png");
    if (page.isNull()) return std::nullopt;
    return page;
}

std::optional<int> PdfPageCount(const QString& pdfPath) {
    const std::optional<QString> info = Run("pdfinfo", {pdfPath});
    if (!info) return std::nullopt;
    static const QRegularExpression kPages(R"re(^Pages:\s+(\d+))re",
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = kPages.match(*info);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

std::optional<QSizeF> PdfPageSize(const QString& pdfPath) {
    const std::optional<QString> info = Run("pdfinfo", {pdfPath});
    if (!info) return std::nullopt;
    static const QRegularExpression kSize(R"re(^Page size:\s+([\d.]+) x ([\d.]+))re",
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression kRotation(R"re(^Page rot:\s+(\d+))re",
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch size = kSize.match(*info);
    if (!size.hasMatch()) return std::nullopt;
    const QSizeF page(size.captured(1).toDouble(), size.captured(2).toDouble());
    const int rotation = kRotation.match(*info).captured(1).toInt();
    return rotation % 180 == 0 ? page : page.transposed();
}

}  // namespace testsupport
