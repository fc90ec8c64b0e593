#pragma once

#include <QDialog>
#include <QList>

#include <optional>

#include "addressbook/printing/LabelSheets.h"
#include "platform/dialogs/Dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace addressbook::printing {

// "用紙を選ぶ": the list of label sheets to search by maker and part number, the user's own
// sheets ("ユーザー定義") first, then the catalogue. It says which printable-area offset the
// chosen sheet's margins will be converted with. The user's sheets are added and deleted here
// and kept in their file at once.
class FormYoushi : public QDialog {
    Q_OBJECT

  public:
    // `printerName` and `printable`: the current printer and where its printable area begins.
    FormYoushi(QList<LabelSheet> catalogue, QString userSheetsPath, const QString& printerName,
               const platform::printing::PrintableOffset& printable,
               platform::dialogs::Dialogs& dialogs, LabelSheet current, QWidget* parent = nullptr);

    QLineEdit* TextSearch;
    QTableWidget* ListYoushi;
    QLabel* LabelOffset;
    QPushButton* CommandUser[2];    // add, delete a user sheet
    QPushButton* CommandYoushi[2];  // choose, cancel

    // The sheet chosen with "選ぶ"; nothing after cancelling.
    const std::optional<LabelSheet>& chosenSheet() const { return chosen_; }
    // The sheets listed now, in list order.
    QList<LabelSheet> shownSheets() const;

  private:
    void fillList();
    const LabelSheet* selectedSheet() const;
    void selectionChanged();
    void addUserSheet();
    void deleteUserSheet();
    void choose();
    bool saveUserSheets();

    QList<LabelSheet> catalogue_;
    QList<LabelSheet> userSheets_;
    QString userSheetsPath_;
    platform::dialogs::Dialogs& dialogs_;
    LabelSheet current_;
    QList<const LabelSheet*> shown_;
    std::optional<LabelSheet> chosen_;
};

}  // namespace addressbook::printing
