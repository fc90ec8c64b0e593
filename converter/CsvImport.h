#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "store/Record.h"

class QClipboard;

namespace platform::dialogs {
class Dialogs;
}

namespace converter {

class GroupView;
class ProgressBar;
struct TableText;

// What StoreImportedRecord did with a record.
enum class StoreResult { Stored, NotWritten };

// The import of table rows into the chosen group: from a CSV file dropped on the import icon
// or from spreadsheet cells on the clipboard. Column k of a row is field k; every column from
// the memo column on goes into memo 1. Rows without name 1 fail, rows whose name 1 holds
// "氏名" or "名前" are header rows, every other row becomes a checked record.
class CsvImport : public QObject {
    Q_OBJECT
  public:
    CsvImport(GroupView& groups, ProgressBar& progress, platform::dialogs::Dialogs& dialogs,
              QClipboard& clipboard);

    void ImportCsvFile(const QString& path);
    void ImportClipboard();
    // Stores the record in the chosen group: over an existing record of that name when the
    // user agrees, otherwise under the name or a numbered name beside the existing ones.
    StoreResult StoreImportedRecord(const store::Record& record);

  private:
    struct Counters {
        int handled = 0;
        int headers = 0;
        int failed = 0;
        int notWritten = 0;
        qsizetype replacedCharacters = 0;
    };

    bool askToStart();
    void stopWithoutImport();
    // Imports the rows, moving the bar from `progressFrom` to its full width.
    Counters importRows(const TableText& table, double progressFrom);
    void handleRow(const QStringList& cells, Counters& counters);
    void showResult(const Counters& counters);

    GroupView& groups_;
    ProgressBar& progress_;
    platform::dialogs::Dialogs& dialogs_;
    QClipboard& clipboard_;
};

// The record of one row of cells, with every character that code page 932 cannot hold
// replaced by "?"; `replaced` counts them.
store::Record RecordFromCells(const QStringList& cells, qsizetype& replaced);

// The lines of a record file written by the import: fields 0 to 11, the header, fields 12 to
// 20, the lines of memo 1 and "[TextEnd]".
QStringList ImportedRecordLines(const store::Record& record);

}  // namespace converter
