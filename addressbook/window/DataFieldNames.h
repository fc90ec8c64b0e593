#pragma once

#include <QObject>
#include <QStringList>

class QComboBox;

namespace platform::dialogs {
class Dialogs;
}

namespace addressbook::window {

class Form1;

// The user's names for data 1 to data 10: the captions of the labels `Label1(13)` to
// `Label1(22)`. A double-click on one of them asks for a new name; the field lists that offer
// the data fields (sort key, condition-check field, and through `namesChanged` the print
// item) follow every new name.
class DataFieldNames : public QObject {
    Q_OBJECT
  public:
    // Fills the field lists from the labels' captions.
    DataFieldNames(Form1& form, platform::dialogs::Dialogs& dialogs);

    // The current names of data 1 to data 10.
    QStringList names() const;

    // The reaction to a double-click on the field label `Label1(labelIndex)`.
    void SetDataFieldName(int labelIndex);

    // Refills the sort-key and condition-check field boxes, keeping their selected positions.
    void RebuildFieldLists();

    // Replaces the entries of a box and selects the position it had (0 when it had none). The
    // box raises no change while it is refilled: the chosen position stays what it was.
    static void RefillKeepingPosition(QComboBox& box, const QStringList& entries);

  signals:
    // The user gave a data field a new name; the lists of other pages that offer the data
    // fields follow it.
    void namesChanged(const QStringList& names);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Form1& form_;
    platform::dialogs::Dialogs& dialogs_;
};

}  // namespace addressbook::window
