#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

#include "platform/dialogs/Dialogs.h"

namespace platform::dialogs {
class Dialogs;
}
namespace platform::system {
class SystemShell;
}

namespace converter {

class ExportRecordReader;
class Form1;
class GroupView;
class ProgressBar;
class ReadingFieldChoice;

// The kinds of file the export writes, in the order the save dialog offers them.
enum class ExportFormat { CsvCp932, CsvUtf8, VCard30, VCard21 };

// The types of the save dialog, one for each ExportFormat.
const QList<platform::dialogs::FileFilter>& ExportFileTypes();

// The export of the chosen group (all records or only the checked ones) to a CSV file in code
// page 932 (the default) or in UTF-8 with a byte-order mark, or to a vCard file of version 3.0
// or 2.1, and its options panel.
class CsvExport : public QObject {
    Q_OBJECT
  public:
    CsvExport(Form1& form, GroupView& groups, ProgressBar& progress,
              const ReadingFieldChoice& reading, platform::system::SystemShell& shell,
              platform::dialogs::Dialogs& dialogs);

    // Shows the options panel with the group's name as the file name, or tells that the group
    // holds no records.
    void OpenExportOptions();
    // Asks for the file and its type and writes it: for a CSV file the header line and one
    // line per exported record, then opens it; for a vCard file one card per record.
    void ExportCsv();

  private:
    // The bytes of the whole file, the records read with `records`, or nothing when a record
    // file cannot be read. An entry whose file name did not decode leads to no file: it is left
    // out and `namesLeftOut` set.
    std::optional<QByteArray> fileBytes(ExportFormat format, ExportRecordReader& records,
                                        bool& namesLeftOut);

    Form1& form_;
    GroupView& groups_;
    ProgressBar& progress_;
    const ReadingFieldChoice& reading_;
    platform::system::SystemShell& shell_;
    platform::dialogs::Dialogs& dialogs_;
    // 0 all records, 1 only the checked ones: the option last clicked.
    int choice_ = 0;
};

}  // namespace converter
