#pragma once

#include <QDialog>

#include "addressbook/printing/LabelBatch.h"
#include "platform/dialogs/Dialogs.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace addressbook::printing {

class SheetPositionPicker;

// The question before the checked records are printed on labels: a picture of the sheet whose
// positions are clicked to choose where the first label goes (the positions before it are
// shown as used), the start position and the copies of each record as numbers, and how many
// labels and sheets that makes.
class FormLabelBatch : public QDialog {
    Q_OBJECT

  public:
    FormLabelBatch(int columns, int rows, int records, QWidget* parent = nullptr);

    SheetPositionPicker* PictureIchi;
    QSpinBox* TextStart;
    QSpinBox* TextCopies;
    QLabel* LabelTotal;
    QPushButton* CommandOK[2];  // go on, cancel

    LabelBatch batch() const;

  private:
    void showTotal();

    int labelsPerSheet_;
    int records_;
};

// The production question: FormLabelBatch run through the dialogs.
class FormLabelBatchQuestion : public LabelBatchQuestion {
  public:
    FormLabelBatchQuestion(platform::dialogs::Dialogs& dialogs, QWidget* parent)
        : dialogs_(dialogs), parent_(parent) {}
    std::optional<LabelBatch> askLabelBatch(int columns, int rows, int records) override;

  private:
    platform::dialogs::Dialogs& dialogs_;
    QWidget* parent_;
};

}  // namespace addressbook::printing
