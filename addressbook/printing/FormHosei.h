#pragma once

#include <QDialog>

#include "platform/dialogs/Dialogs.h"
#include "platform/printing/PageSurface.h"
#include "platform/printing/PrinterSystem.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace addressbook::printing {

// "位置の補正": the user holds the test sheet against a label sheet and says how far its crosses
// lie from the labels' top left corners; the printer's correction then moves its printing back
// by that much. The test sheet is printed with the correction in force, so a second
// measurement refines the first. Stored per printer name.
class FormHosei : public QDialog {
    Q_OBJECT

  public:
    FormHosei(platform::printing::PrinterSystem& printers, QString correctionsPath,
              platform::dialogs::Dialogs& dialogs, QWidget* parent = nullptr);

    QComboBox* ComboPrt;
    QLabel* LabelNow;
    QWidget* PictureHosei;
    QComboBox* ComboDirection[2];  // "右へ" / "左へ", "下へ" / "上へ"
    QDoubleSpinBox* TextHosei[2];  // how far the crosses were off, across and down
    QLabel* LabelResult;
    QPushButton* CommandHosei[3];  // store, no correction, cancel

    // The correction the form would store for the chosen printer.
    platform::printing::PositionCorrection newCorrection() const;

  private:
    void printerChanged();
    void showResult();
    void store(const platform::printing::PositionCorrection& correction);

    QString correctionsPath_;
    platform::dialogs::Dialogs& dialogs_;
    platform::printing::PositionCorrection current_;
};

}  // namespace addressbook::printing
