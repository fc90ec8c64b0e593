#pragma once

#include <QDialog>

#include "addressbook/printing/LabelSheets.h"
#include "platform/dialogs/Dialogs.h"

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace addressbook::printing {

// A label sheet of the user's own ("ユーザー定義"): its name and its numbers as the sheet's
// package gives them, offsets measured from the paper's corner.
class FormUserSheet : public QDialog {
    Q_OBJECT

  public:
    // The form opens with the numbers of `start`.
    FormUserSheet(const LabelSheet& start, platform::dialogs::Dialogs& dialogs,
                  QWidget* parent = nullptr);

    QLineEdit* TextName;
    QDoubleSpinBox* TextSize[2];    // label width, height
    QSpinBox* TextCount[2];         // across, down
    QDoubleSpinBox* TextOffset[2];  // left, top offset of the first label
    QDoubleSpinBox* TextPitch[2];   // across, down
    QPushButton* CommandOK[2];      // store, cancel

    // The sheet as the form shows it.
    LabelSheet sheet() const;

  private:
    void store();

    platform::dialogs::Dialogs& dialogs_;
};

}  // namespace addressbook::printing
