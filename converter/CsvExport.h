#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace platform::dialogs {
class Dialogs;
}
namespace platform::system {
class SystemShell;
}

namespace converter {

class Form1;
class GroupView;
class ProgressBar;

// The export of the chosen group (all records or only the checked ones) to a CSV file, and
// its options panel.
class CsvExport : public QObject {
    Q_OBJECT
  public:
    CsvExport(Form1& form, GroupView& groups, ProgressBar& progress,
              platform::system::SystemShell& shell, platform::dialogs::Dialogs& dialogs);

    // Shows the options panel with the group's name as the file name, or tells that the group
    // holds no records.
    void OpenExportOptions();
    // Asks for the file, writes the header line and one line per exported record, and opens
    // the file.
    void ExportCsv();

  private:
    // The text of the whole CSV file, or nothing when a record file cannot be read.
    std::optional<QString> csvText();

    Form1& form_;
    GroupView& groups_;
    ProgressBar& progress_;
    platform::system::SystemShell& shell_;
    platform::dialogs::Dialogs& dialogs_;
    // 0 all records, 1 only the checked ones: the option last clicked.
    int choice_ = 0;
};

}  // namespace converter
