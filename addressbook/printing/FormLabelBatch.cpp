/*
 * Asks where on the first sheet the labels start and how many copies each record gets, and keeps a
 * running count of the labels and sheets this makes. The two number boxes hold the answer: a click
 * in the picture only sets the start box, and that box's change moves the picture's mark and
 * renews the count. The question wrapper runs the form modally and reads the boxes after it
 * closes, or returns nothing when the user cancels.
 */
#include "addressbook/printing/FormLabelBatch.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "addressbook/printing/SheetPositionPicker.h"

namespace addressbook::printing {

// A column or row count below one counts as one, so labelsPerSheet_ is at least 1. Both the range
// of the start box and the division in showTotal() rely on that.
FormLabelBatch::FormLabelBatch(int columns, int rows, int records, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      labelsPerSheet_(std::max(1, columns) * std::max(1, rows)),
      records_(records) {
    setWindowTitle(QStringLiteral("ラベルの印刷"));
    setFixedSize(420, 270);
    setModal(true);

    PictureIchi = new SheetPositionPicker(columns, rows, this);
    PictureIchi->move(10, 10);
    auto* note = new QLabel(QStringLiteral("1枚目の用紙で印刷を始める位置をクリックして下さい。"
                                           "灰色の位置は使用済みとして空けておきます。"),
                            this);
    note->setWordWrap(true);
    note->setGeometry(192, 10, 220, 64);
    auto* startLabel = new QLabel(QStringLiteral("開始位置"), this);
    startLabel->setGeometry(192, 86, 110, 26);
    TextStart = new QSpinBox(this);
    TextStart->setRange(1, labelsPerSheet_);
    TextStart->setSuffix(QStringLiteral(" 番目"));
    TextStart->setGeometry(302, 84, 110, 30);
    auto* copiesLabel = new QLabel(QStringLiteral("1件あたりの枚数"), this);
    copiesLabel->setGeometry(192, 126, 110, 26);
    TextCopies = new QSpinBox(this);
    TextCopies->setRange(1, LabelBatch::kMostCopies);
    TextCopies->setSuffix(QStringLiteral(" 枚"));
    TextCopies->setGeometry(302, 124, 110, 30);
    LabelTotal = new QLabel(this);
    LabelTotal->setWordWrap(true);
    LabelTotal->setGeometry(192, 162, 220, 44);
    CommandOK[0] = new QPushButton(QStringLiteral("次へ"), this);
    CommandOK[0]->setDefault(true);
    CommandOK[0]->setGeometry(232, 222, 88, 34);
    CommandOK[1] = new QPushButton(QStringLiteral("キャンセル"), this);
    CommandOK[1]->setAutoDefault(false);
    CommandOK[1]->setGeometry(324, 222, 88, 34);

    // Connected only now because setRange() above lifts a box from 0 to 1 and signals it, which
    // would have run showTotal() before LabelTotal existed.
    connect(PictureIchi, &SheetPositionPicker::startChosen, TextStart, &QSpinBox::setValue);
    connect(TextStart, &QSpinBox::valueChanged, this, [this](int start) {
        PictureIchi->setStart(start);
        showTotal();
    });
    connect(TextCopies, &QSpinBox::valueChanged, this, [this] { showTotal(); });
    connect(CommandOK[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(CommandOK[1], &QPushButton::clicked, this, &QDialog::reject);
    // No signal has reached the form yet, so the first count is made by hand.
    showTotal();
}

LabelBatch FormLabelBatch::batch() const { return {TextStart->value(), TextCopies->value()}; }

void FormLabelBatch::showTotal() {
    const LabelBatch b = batch();
    const int labels = records_ * b.copies;
    // The used positions before the start count towards the first sheet. With 12 labels per sheet,
    // start 5 and 20 labels, the last label has index 4 + 19 = 23, and 23 / 12 + 1 gives 2 sheets;
    // one label more gives 3. No labels need their own case, since the formula would still answer
    // 1 for start 1.
    const int sheets = labels == 0 ? 0 : (b.start - 1 + labels - 1) / labelsPerSheet_ + 1;
    LabelTotal->setText(QStringLiteral("%1件 × %2枚 = ラベル %3枚（用紙 %4枚）")
                            .arg(records_)
                            .arg(b.copies)
                            .arg(labels)
                            .arg(sheets));
}

std::optional<LabelBatch> FormLabelBatchQuestion::askLabelBatch(int columns, int rows,
                                                                int records) {
    FormLabelBatch form(columns, rows, records, parent_);
    if (dialogs_.runModal(form) != QDialog::Accepted) return std::nullopt;
    return form.batch();
}

}  // namespace addressbook::printing
