#pragma once

#include <QByteArrayView>
#include <QString>

namespace converter {

// The text of a file given to the import, and how it was read.
struct CsvFileText {
    enum class Kind {
        Unreadable,  // the file could not be opened or read
        NotText,     // NUL bytes or the signature of a binary format (a workbook, a zip, ...)
        Cp932,
        Utf8,
    };
    Kind kind = Kind::Unreadable;
    QString text;
};

// Reads the bytes of a CSV file, as UTF-8 or code page 932 by the evidence of the whole text
// (platform::text::TextEncodingEvidence).
CsvFileText DecodeCsvBytes(QByteArrayView bytes);
CsvFileText ReadCsvFile(const QString& path);

}  // namespace converter
