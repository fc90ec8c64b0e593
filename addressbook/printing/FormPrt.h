#pragma once

#include <QDialog>
#include <QHash>
#include <QPageLayout>

#include "addressbook/printing/PrintJob.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/printing/PageSurface.h"
#include "platform/printing/PrinterSystem.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace addressbook::printing {

// The printer dialog every print job starts with: the printer list, the printer's set-up, the
// copies box, the position correction in force for the chosen printer, the print preview, and
// the buttons that start or cancel the job. The list ends
// with the entry that saves the job as a PDF file. The dialog is loaded at its first showing
// and only hidden when it closes, so it keeps its state for the run; the chosen printer becomes
// the current printer and is remembered in the printer choice file.
class FormPrt : public QDialog, public PrinterDialog {
    Q_OBJECT

  public:
    // `output` is the surface the jobs print on; the dialog points it at the chosen output.
    FormPrt(platform::printing::PrinterSystem& printers, platform::printing::PageSurface& output,
            platform::dialogs::Dialogs& dialogs, QString choiceFilePath, QString correctionsPath,
            QWidget* parent = nullptr);

    QLabel* LabelPrt[2];
    QComboBox* ComboPrt;
    QLabel* LabelF1;
    QPushButton* Command2;
    QLineEdit* TextPrt;
    QPushButton* CommandC[2];
    QPushButton* CommandPrt[2];
    QPushButton* CommandPreview;
    // The position correction in force for the selected printer.
    QLabel* LabelHosei;
    // Carries the result: "0" started, "1" cancelled.
    QLabel* LabelBool;

    static const QString kPdfEntry;

    bool ShowPrinterDialog(const PrintRendering& preview) override;
    // Closes with result 0 (start) or 1 (cancel): the selected printer becomes current either
    // way, and the dialog is hidden.
    void ClosePrinterDialog(int result);

  protected:
    // Esc and the close box cancel.
    void reject() override;

  private:
    void Load();
    bool printerSelected() const;
    bool pdfSelected() const;
    void selectionChanged();
    void startJob();
    void showPreview();
    void openProperties();
    // Where the PDF save dialog opens.
    QString pdfFolder() const;
    // The correction of the selected printer; none for a PDF file.
    platform::printing::PositionCorrection selectedCorrection() const;

    platform::printing::PrinterSystem& printers_;
    platform::printing::PageSurface& output_;
    platform::dialogs::Dialogs& dialogs_;
    QString choiceFilePath_;
    QString correctionsPath_;
    bool loaded_ = false;
    bool filling_ = false;
    PrintRendering preview_;
    // The folder of the last PDF saved in this run.
    QString lastPdfFolder_;
    // The page layout chosen in each printer's properties in this run, by device name.
    QHash<QString, QPageLayout> pageLayouts_;
};

}  // namespace addressbook::printing
