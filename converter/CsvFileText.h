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

// Reads the bytes of a CSV file. They are UTF-8 when they begin with its byte-order mark, or
// when they are valid UTF-8 holding more than ASCII and do not read as code page 932 text:
// a text that is also clean code page 932 with double-byte characters, and whose UTF-8
// reading has nothing beyond the two-byte characters, stays code page 932. Every other text
// is code page 932, as the converter writes it.
CsvFileText DecodeCsvBytes(QByteArrayView bytes);
CsvFileText ReadCsvFile(const QString& path);

}  // namespace converter
