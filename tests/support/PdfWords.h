#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

namespace testsupport {

// A word of a PDF file as poppler's text extraction finds it: its page (from 0) and its box in
// millimetres from the top left corner of the sheet.
struct PdfWord {
    int page = 0;
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The words of a PDF file ("pdftotext -bbox"); nothing when the tool is missing or fails.
std::optional<QList<PdfWord>> ReadPdfWords(const QString& pdfPath);

// The first page of a PDF file as a grey picture at `dotsPerInch` ("pdftoppm"), its pixel
// (0, 0) at the sheet's corner; nothing when the tool is missing or fails.
std::optional<QImage> RenderPdfPage(const QString& pdfPath, int dotsPerInch);

// The number of pages of a PDF file; nothing when the tool is missing or fails.
std::optional<int> PdfPageCount(const QString& pdfPath);

// The size of the first page of a PDF file in points, as it is shown ("pdfinfo"); nothing when
// the tool is missing or fails.
std::optional<QSizeF> PdfPageSize(const QString& pdfPath);

}  // namespace testsupport
