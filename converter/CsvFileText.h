#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

#include "converter/TableText.h"
#include "platform/text/TextEncoding.h"

namespace converter {

enum class CsvKind {
    Unreadable,  // the file could not be opened or read
    NotText,     // NUL bytes or the signature of a binary format (a workbook, a zip, ...)
    Cp932,
    Utf8,
};

// What a first reading of the whole text tells: its kind, read as UTF-8 or code page 932 by
// the evidence of the whole text (platform::text::TextEncodingEvidence); which separator it
// uses, by the rows that have a comma outside quotes and those that have a TAB outside quotes:
// commas when some rows have a comma and no fewer rows have a TAB (a spreadsheet saves a cell
// holding a TAB unquoted in a comma-separated file), else TABs; the other character is then
// part of a cell. And how many lines hold anything.
struct CsvSurvey {
    CsvKind kind = CsvKind::Unreadable;
    bool commaSeparated = false;
    qint64 filledLines = 0;
};

// Surveys the bytes that `nextPiece` hands over one piece after another (false at the end).
CsvSurvey SurveyCsvBytes(const std::function<bool(QByteArray& piece)>& nextPiece);

// A CSV file given to the import, read in pieces: the survey reads it once, the rows read it
// again, and memory holds a piece and a row at a time, whatever the file's size.
class CsvFile {
  public:
    explicit CsvFile(const QString& path);

    const CsvSurvey& survey() const { return survey_; }
    // The rows from the start of the file, split by the separator the survey found. The
    // reader is valid while this file is.
    TableRowReader rows();

  private:
    bool readPiece(QByteArray& piece);
    bool decodePiece(QString& text);

    QFile file_;
    CsvSurvey survey_;
    QByteArray undecoded_;
};

}  // namespace converter
