#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"
#include "store/Record.h"

class QClipboard;

namespace converter {

class Form1;
class GroupView;
class ProgressBar;
class ReadingFieldChoice;
struct HeaderMapping;
struct TableRow;
struct VCard;

// The import stores no more records in a group than this: far more than any address list
// holds, and few enough that the converter's list of the group stays small in memory.
inline constexpr qsizetype kMaxImportGroupRecords = 200'000;

// What StoreImportedRecord did with a record.
enum class StoreResult { Stored, NotWritten, LinkRefused };
struct StoredRecord {
    StoreResult result = StoreResult::NotWritten;
    // The file name the record got.
    QString fileName;
};

// The import into the chosen group: of table rows from a CSV file dropped on the import icon or
// from spreadsheet cells on the clipboard, and of the cards of a vCard file dropped there. Column
// k of a row is field k; every column from the memo column on goes into memo 1 (a file whose
// header names the columns of a contacts program is read by those names). Rows without name 1
// fail, rows whose name 1 holds "氏名" or "名前" are header rows, every other row becomes a
// checked record; so does every card with a name.
class CsvImport : public QObject {
    Q_OBJECT
  public:
    CsvImport(Form1& form, GroupView& groups, ProgressBar& progress,
              const ReadingFieldChoice& reading, platform::dialogs::Dialogs& dialogs,
              QClipboard& clipboard);

    // Imports a dropped file: a vCard file by its cards, any other file as CSV text.
    void ImportCsvFile(const QString& path);
    // Imports the cells on the clipboard; without any, the file the user chooses.
    void ImportClipboard();
    // Stores the record in the chosen group: over an existing record of that name when the
    // user agrees, otherwise under the name or a numbered name beside the existing ones. An
    // answer for all rows holds until the import ends.
    // `fileBytes` are the record's file (MakeStorable); it takes its place when `bulk` commits.
    StoredRecord StoreImportedRecord(const store::Record& record, const QByteArray& fileBytes,
                                     platform::text::BulkWrite& bulk);

  private:
    struct Counters {
        int handled = 0;
        int headers = 0;
        int failed = 0;
        int notWritten = 0;
        int tooLong = 0;
        int refusedLinks = 0;
        qsizetype replacedCharacters = 0;
        // vCards: properties listed in memo 1, and pictures that could not be stored.
        int movedToMemo = 0;
        int picturesNotStored = 0;
        bool stopped = false;
        // The rows from this one on were not imported, as the group was full.
        qint64 fullFromRow = 0;
        int stored() const { return handled - failed - headers; }
    };

    bool askToStart();
    void stopWithoutImport();
    // Imports the rows that `nextRow` gives one after another; `progressAt` is the bar's
    // fraction before a row (counted from 0).
    Counters importRows(const std::function<std::optional<TableRow>()>& nextRow,
                        const std::function<double(qint64 row)>& progressAt);
    // Runs `step` for items 0, 1, … while the window shows the import, until it returns false;
    // the step calls its last argument before it handles an item that is there. What the items
    // store takes its place together at the end.
    Counters importEach(const std::function<bool(qint64, Counters&, platform::text::BulkWrite&,
                                                 const std::function<void()>&)>& step,
                        const std::function<double(qint64)>& progressAt);
    void handleRow(const TableRow& row, Counters& counters, platform::text::BulkWrite& bulk);
    // A row of a file whose header names its columns, by the mapping of that header.
    void handleMappedRow(const HeaderMapping& mapping, const TableRow& row, Counters& counters,
                         platform::text::BulkWrite& bulk);
    void handleCard(const VCard& card, Counters& counters, platform::text::BulkWrite& bulk);
    // True, with the counters told, when the group holds as many records as an import stores.
    bool groupFull(Counters& counters) const;
    // Counts a record that was not stored; true for a stored one.
    static bool CountStored(StoreResult result, Counters& counters);
    void importVCardFile(const QString& path);
    // The lines after the first one of the result message that every import has.
    QString resultDetails(const Counters& counters) const;
    void showResult(const Counters& counters, const QString& readAs = QString());

    Form1& form_;
    GroupView& groups_;
    ProgressBar& progress_;
    platform::dialogs::Dialogs& dialogs_;
    QClipboard& clipboard_;
    const ReadingFieldChoice& reading_;
    // During an import: the answer the user gave for all remaining overwrite questions
    // (YesToAll or NoToAll), whether a question was shown for the row being stored, and how
    // many rows got a numbered name without being told one by one.
    std::optional<platform::dialogs::Answer> answerForAll_;
    bool asked_ = false;
    int quietlyNumbered_ = 0;
};

// The record of one row of cells, as the cells have it (see MakeStorable).
store::Record RecordFromCells(const QStringList& cells);

// Replaces every character of the record's fields that code page 932 cannot hold by "?" and
// counts them in `replaced`; returns the bytes of the record's file as the import writes it
// (ImportedRecordLines in code page 932 with CR LF).
QByteArray MakeStorable(store::Record& record, qsizetype& replaced);

// The lines of a record file written by the import: fields 0 to 11, the header, fields 12 to
// 20, the lines of memo 1 and "[TextEnd]".
QStringList ImportedRecordLines(const store::Record& record);

}  // namespace converter
