#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "platform/text/TextFile.h"
#include "store/Record.h"

class QClipboard;

#include "platform/dialogs/Dialogs.h"

namespace converter {

class Form1;
class GroupView;
class ProgressBar;
struct TableRow;

// The import stores no more records in a group than this: far more than any address list
// holds, and few enough that the converter's list of the group stays small in memory.
inline constexpr qsizetype kMaxImportGroupRecords = 200'000;

// What StoreImportedRecord did with a record.
enum class StoreResult { Stored, NotWritten, LinkRefused };

// The import of table rows into the chosen group: from a CSV file dropped on the import icon
// or from spreadsheet cells on the clipboard. Column k of a row is field k; every column from
// the memo column on goes into memo 1. Rows without name 1 fail, rows whose name 1 holds
// "氏名" or "名前" are header rows, every other row becomes a checked record.
class CsvImport : public QObject {
    Q_OBJECT
  public:
    CsvImport(Form1& form, GroupView& groups, ProgressBar& progress,
              platform::dialogs::Dialogs& dialogs, QClipboard& clipboard);

    void ImportCsvFile(const QString& path);
    void ImportClipboard();
    // Stores the record in the chosen group: over an existing record of that name when the
    // user agrees, otherwise under the name or a numbered name beside the existing ones. An
    // answer for all rows holds until the import ends.
    // The record takes its place when `bulk` commits.
    StoreResult StoreImportedRecord(const store::Record& record, platform::text::BulkWrite& bulk);

  private:
    struct Counters {
        int handled = 0;
        int headers = 0;
        int failed = 0;
        int notWritten = 0;
        int tooLong = 0;
        int refusedLinks = 0;
        qsizetype replacedCharacters = 0;
        bool stopped = false;
        // The rows from this one on were not imported, as the group was full.
        qint64 fullFromRow = 0;
    };

    bool askToStart();
    void stopWithoutImport();
    // Imports the rows that `nextRow` gives one after another; `progressAt` is the bar's
    // fraction before a row (counted from 0).
    Counters importRows(const std::function<std::optional<TableRow>()>& nextRow,
                        const std::function<double(qint64 row)>& progressAt);
    void handleRow(const TableRow& row, Counters& counters, platform::text::BulkWrite& bulk);
    void showResult(const Counters& counters, const QString& readAs = QString());

    Form1& form_;
    GroupView& groups_;
    ProgressBar& progress_;
    platform::dialogs::Dialogs& dialogs_;
    QClipboard& clipboard_;
    // During an import: the answer the user gave for all remaining overwrite questions
    // (YesToAll or NoToAll), whether a question was shown for the row being stored, and how
    // many rows got a numbered name without being told one by one.
    std::optional<platform::dialogs::Answer> answerForAll_;
    bool asked_ = false;
    int quietlyNumbered_ = 0;
};

// The record of one row of cells, with every character that code page 932 cannot hold
// replaced by "?"; `replaced` counts them.
store::Record RecordFromCells(const QStringList& cells, qsizetype& replaced);

// The lines of a record file written by the import: fields 0 to 11, the header, fields 12 to
// 20, the lines of memo 1 and "[TextEnd]".
QStringList ImportedRecordLines(const store::Record& record);

}  // namespace converter
