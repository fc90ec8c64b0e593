/*
 * Lets the user pick a printer or a PDF file and points the shared output surface at it before a
 * job prints. ShowPrinterDialog() fills the list on its first call, runs the dialog modally and
 * then reads the outcome from LabelBool. Start, cancel, Esc and the close box all end in
 * ClosePrinterDialog(), which writes that label and sets up the surface for a printer; for a PDF,
 * startJob() has already done so. Corrections are read from their file whenever they are needed,
 * while page layouts live in memory under the printer's name.
 */
#include "addressbook/printing/FormPrt.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include "addressbook/printing/PositionCorrections.h"
#include "addressbook/printing/PrinterChoiceFile.h"
#include "platform/printing/PrinterPageSurface.h"
#include "platform/printing/PrinterProperties.h"
#include "platform/system/JapaneseFonts.h"
#include "platform/text/Numbers.h"

namespace addressbook::printing {

using platform::dialogs::Message;
using platform::dialogs::MessageIcon;

const QString FormPrt::kPdfEntry = QStringLiteral("PDFファイルに保存");

namespace {

const QString kCaption = QStringLiteral("印刷");

QFont ListFont() {
    QFont font(platform::system::InstalledFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSizeF(14.25);
    return font;
}

}  // namespace

FormPrt::FormPrt(platform::printing::PrinterSystem& printers,
                 platform::printing::PageSurface& output, platform::dialogs::Dialogs& dialogs,
                 QString choiceFilePath, QString correctionsPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      printers_(printers),
      output_(output),
      dialogs_(dialogs),
      choiceFilePath_(std::move(choiceFilePath)),
      correctionsPath_(std::move(correctionsPath)) {
    setWindowTitle(kCaption);
    // At 15 twips to the pixel, 5415 / 15 = 361 and 3210 / 15 = 214.
    setFixedSize(361, 214);  // 5415 × 3210 twips
    setModal(true);

    LabelPrt[0] = new QLabel(QStringLiteral("プリンタ名"), this);
    LabelPrt[0]->setGeometry(8, 8, 200, 20);
    ComboPrt = new QComboBox(this);
    ComboPrt->setFont(ListFont());
    ComboPrt->setGeometry(8, 28, 345, 30);
    LabelF1 = new QLabel(
        QStringLiteral("フチなし印刷機能・フィットページ印刷機能はOFFにしておいて下さい（標準印刷に"
                       "する）→"),
        this);
    LabelF1->setStyleSheet(QStringLiteral("color: red"));
    LabelF1->setWordWrap(true);
    LabelF1->setGeometry(8, 64, 250, 44);
    Command2 = new QPushButton(QStringLiteral("プロパティ"), this);
    Command2->setAutoDefault(false);
    Command2->setGeometry(265, 68, 88, 34);
    LabelPrt[1] = new QLabel(QStringLiteral("印刷部数"), this);
    LabelPrt[1]->setGeometry(8, 118, 80, 20);
    TextPrt = new QLineEdit(QStringLiteral("1"), this);
    TextPrt->setMaxLength(3);
    TextPrt->setFont(ListFont());
    TextPrt->setGeometry(8, 138, 50, 30);
    const QString steps[] = {QStringLiteral("▲"), QStringLiteral("▼")};
    for (int i = 0; i < 2; ++i) {
        CommandC[i] = new QPushButton(steps[i], this);
        QFont small = CommandC[i]->font();
        small.setPointSize(6);
        CommandC[i]->setFont(small);
        CommandC[i]->setAutoDefault(false);
        // The two buttons are 15 pixels high at 138 and 153, so together they match the 30 pixel
        // copies box beside them.
        CommandC[i]->setGeometry(60, 138 + 15 * i, 20, 15);
    }
    LabelHosei = new QLabel(this);
    LabelHosei->setWordWrap(true);
    LabelHosei->setGeometry(92, 132, 261, 38);
    CommandPreview = new QPushButton(QStringLiteral("プレビュー"), this);
    CommandPreview->setAutoDefault(false);
    CommandPreview->setGeometry(8, 174, 88, 32);
    CommandPrt[0] = new QPushButton(QStringLiteral("印刷開始"), this);
    CommandPrt[0]->setDefault(true);
    CommandPrt[0]->setGeometry(172, 174, 88, 32);
    CommandPrt[1] = new QPushButton(QStringLiteral("キャンセル"), this);
    CommandPrt[1]->setAutoDefault(false);
    CommandPrt[1]->setGeometry(265, 174, 88, 32);
    LabelBool = new QLabel(QStringLiteral("*"), this);
    LabelBool->hide();

    connect(ComboPrt, &QComboBox::currentIndexChanged, this, [this] { selectionChanged(); });
    connect(Command2, &QPushButton::clicked, this, [this] { openProperties(); });
    connect(CommandPreview, &QPushButton::clicked, this, [this] { showPreview(); });
    connect(CommandPrt[0], &QPushButton::clicked, this, [this] { startJob(); });
    connect(CommandPrt[1], &QPushButton::clicked, this, [this] { ClosePrinterDialog(1); });
}

// Fills the list once and picks the printer in steps: the remembered one, else the current one,
// else the first in the list.
void FormPrt::Load() {
    QString wanted = printers_.currentPrinterName();
    if (QFileInfo::exists(choiceFilePath_)) wanted = ReadPrinterChoice(choiceFilePath_);
    const QStringList names = printers_.printerNames();
    {
        // Adding items to an empty combo box selects the first one and signals it. The signals are
        // held back and the index is reset, so that nothing is selected until a printer is picked
        // on purpose.
        const QSignalBlocker blocker(ComboPrt);
        ComboPrt->addItems(names);
        ComboPrt->addItem(kPdfEntry);
        ComboPrt->setCurrentIndex(-1);
    }
    if (!names.contains(wanted)) wanted = printers_.currentPrinterName();
    // Without printers the list holds only the PDF entry and the index stays -1, so the user has
    // to choose PDF by hand.
    if (names.isEmpty()) {
        dialogs_.showMessage(Message{
            QStringLiteral(
                "プリンタが接続されていないか、プリンタドライバがインストールされていません"),
            kCaption, MessageIcon::Critical});
    } else {
        const QSignalBlocker blocker(ComboPrt);
        // indexOf() gives -1 when even the current printer is not listed; max() turns that into
        // the first entry.
        ComboPrt->setCurrentIndex(std::max(0, int(names.indexOf(wanted))));
    }
    // Set before the call below, so that call also writes the choice file. A remembered printer
    // that has gone is thereby replaced by the one picked instead.
    loaded_ = true;
    selectionChanged();
}

// The last entry is the PDF one, so with three printers the count is 4, indexes 0 to 2 are
// printers and 3 is the PDF. Anything added after the PDF entry would break both this test and
// pdfSelected().
bool FormPrt::printerSelected() const {
    return ComboPrt->currentIndex() >= 0 && ComboPrt->currentIndex() < ComboPrt->count() - 1;
}

bool FormPrt::pdfSelected() const {
    // The count is checked because in an empty list the index -1 would equal count - 1 and pass
    // for the PDF entry.
    return ComboPrt->count() > 0 && ComboPrt->currentIndex() == ComboPrt->count() - 1;
}

platform::printing::PositionCorrection FormPrt::selectedCorrection() const {
    return printerSelected() ? ReadPositionCorrection(correctionsPath_, ComboPrt->currentText())
                             : platform::printing::PositionCorrection{};
}

void FormPrt::selectionChanged() {
    Command2->setEnabled(printerSelected());
    LabelHosei->setText(QStringLiteral("位置の補正：") + CorrectionText(selectedCorrection()));
    // Only printers are remembered: saving a PDF is chosen anew for every job.
    if (!loaded_ || !printerSelected()) return;
    // A failed write only brings a message; the selection still holds for this run.
    if (!WritePrinterChoice(choiceFilePath_, ComboPrt->currentText()))
        dialogs_.showMessage(Message{
            QStringLiteral("選んだプリンタを保存できませんでした。次回の起動では元のプリンタが"
                           "選ばれます。\r\n") +
                choiceFilePath_,
            kCaption, MessageIcon::Exclamation});
}

bool FormPrt::ShowPrinterDialog(const PrintRendering& preview) {
    if (!loaded_) {
        Load();
        TextPrt->setEnabled(false);
        // The step buttons follow the copies box, so they are off whenever it is.
        for (QPushButton* step : CommandC) step->setEnabled(TextPrt->isEnabled());
    }
    TextPrt->setEnabled(false);
    // The correction may have changed since the dialog was last shown.
    selectionChanged();
    // Kept only while the dialog runs, because the rendering may refer to objects of the job that
    // passed it in. showPreview() does nothing when it is null.
    preview_ = preview;
    dialogs_.runModal(*this);
    preview_ = nullptr;
    // A result of "0" returns true and the job prints; "1" returns false.
    return platform::text::LeadingInteger(LabelBool->text()) != 1;
}

void FormPrt::ClosePrinterDialog(int result) {
    LabelBool->setText(QString::number(result));
    // With the PDF entry selected this block is skipped, which keeps the file output that
    // startJob() has just set.
    if (printerSelected()) {
        if (ComboPrt->currentText() != printers_.currentPrinterName())
            printers_.setCurrentPrinter(ComboPrt->currentText());
        // A printer whose properties were not opened in this run has no stored layout, so value()
        // passes an invalid default one.
        output_.setOutput({printers_.currentPrinterName(),
                           {},
                           pageLayouts_.value(printers_.currentPrinterName())});
        output_.setCorrection(selectedCorrection());
    }
    done(result == 0 ? QDialog::Accepted : QDialog::Rejected);
}

// QDialog sends Esc and the close box here. Without the override LabelBool would keep its last
// text, and a "0" left by an earlier job would make this cancelled one print.
void FormPrt::reject() { ClosePrinterDialog(1); }

// Checks that there is somewhere to print before closing with 0. Every return on the way leaves
// the dialog open, so the user can choose again.
void FormPrt::startJob() {
    if (pdfSelected()) {
        const QString suggested = QDir(pdfFolder()).filePath(QStringLiteral("印刷.pdf"));
        QString path = dialogs_.chooseFileToSave(kPdfEntry, suggested,
                                                 {{QStringLiteral("PDFファイル"), "*.pdf"}});
        // An empty path means the save dialog was cancelled.
        if (path.isEmpty()) return;
        // "list" becomes "list.pdf" and "list.txt" becomes "list.txt.pdf", while "list.PDF" stays
        // as it is.
        if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0) path += ".pdf";
        lastPdfFolder_ = QFileInfo(path).absolutePath();
        output_.setOutput({{}, path});
        // Clears the correction a printer may have left on the surface from an earlier job.
        output_.setCorrection({});
    } else if (printerSelected() && !printers_.printerNames().contains(ComboPrt->currentText())) {
        // The print system would drop the job without a word.
        dialogs_.showMessage(Message{
            QStringLiteral("プリンタ「%1」に接続できないため、印刷できません。\r\nプリンタの電源"
                           "と接続、印刷システムが動いていることを確かめて下さい")
                .arg(ComboPrt->currentText()),
            kCaption, MessageIcon::Exclamation});
        return;
    } else if (!printerSelected()) {
        dialogs_.showMessage(Message{
            QStringLiteral("プリンタが選ばれていないので、印刷できません。\r\nPDFファイルに保存す"
                           "るときは、プリンタ名で「PDFファイルに保存」を選んで下さい"),
            kCaption, MessageIcon::Exclamation});
        return;
    }
    ClosePrinterDialog(0);
}

QString FormPrt::pdfFolder() const {
    // Where the last PDF of the run went, else the user's documents folder; a dialog given a
    // folder that does not exist opens in the current folder, the program folder.
    if (!lastPdfFolder_.isEmpty() && QFileInfo(lastPdfFolder_).isDir()) return lastPdfFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Draws on a printer object of its own, so looking at a preview leaves the job's output surface
// untouched. Without a selected printer it lays the pages out as PDF, which needs no printer.
void FormPrt::showPreview() {
    if (!preview_) return;
    QPrinter printer(QPrinter::HighResolution);
    if (printerSelected()) {
        printer.setPrinterName(ComboPrt->currentText());
        const QPageLayout layout = pageLayouts_.value(ComboPrt->currentText());
        if (layout.isValid()) printer.setPageLayout(layout);
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
    }
    QPrintPreviewDialog preview(&printer, this);
    // Qt emits this each time the preview needs its pages anew, for example after a change of
    // orientation, so the rendering must be able to run repeatedly from the start. Each run gets a
    // fresh surface and finishes it before returning.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        platform::printing::PrinterPageSurface surface(*target);
        surface.setCorrection(selectedCorrection());
        preview_(surface);
        surface.finish();
    });
    dialogs_.runModal(preview);
}

void FormPrt::openProperties() {
    if (!printerSelected()) return;
    // operator[] creates an invalid layout when the printer has none yet, so an entry alone does
    // not mean a layout was chosen; showPreview() therefore tests isValid().
    platform::printing::OpenPrinterProperties(*this, ComboPrt->currentText(),
                                              pageLayouts_[ComboPrt->currentText()], dialogs_);
}

}  // namespace addressbook::printing
