/*
 * Lets the user type in the measurements of an A4 label sheet and accepts them only when the
 * labels can fit the paper. The constructor fills the boxes from a starting sheet, sheet() turns
 * the boxes back into a LabelSheet, and store() checks that result before it closes the dialog as
 * accepted. A failed check shows one warning and leaves the form open with the entries as they
 * were. Nothing is written to disk here: the caller reads sheet() after acceptance.
 */
#include "addressbook/printing/FormUserSheet.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace addressbook::printing {
namespace {

const QString kCaption = QStringLiteral("ユーザー定義の用紙");
// The sheets are A4 paper; a little is allowed for the makers' rounding.
constexpr double kPaperWidth = 210;
constexpr double kPaperHeight = 297;
// Half a millimetre of slack, used both for the pitch against the label size and for the last
// label's edge against the paper.
constexpr double kRounding = 0.5;

// The range is set before the value, because setValue clamps: a negative start value becomes 0.
// The upper limit is the paper's height for widths too, so store() still has to check the paper's
// width.
QDoubleSpinBox* MillimetreBox(QWidget* parent, double value) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(0, kPaperHeight);
    box->setDecimals(2);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

// The minimum of 1 keeps columns - 1 and rows - 1 in store() from going negative. A starting count
// above 99 is cut to 99.
QSpinBox* CountBox(QWidget* parent, int value) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, 99);
    box->setSuffix(QStringLiteral(" 個"));
    box->setValue(value);
    return box;
}

}  // namespace

FormUserSheet::FormUserSheet(const LabelSheet& start, platform::dialogs::Dialogs& dialogs,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs) {
    setWindowTitle(kCaption);
    setModal(true);
    auto* grid = new QGridLayout(this);
    int row = 0;
    // Captures row by reference, so each call moves the layout on by one line for whatever is
    // added next.
    auto addRow = [&](const QString& caption, QWidget* first, QWidget* second = nullptr) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(first, row, 1);
        if (second) grid->addWidget(second, row, 2);
        ++row;
    };
    auto* note = new QLabel(QStringLiteral("用紙の袋や説明書に書かれた寸法を入力して下さい。"
                                           "位置は用紙の左上の角から測ります。"),
                            this);
    note->setWordWrap(true);
    grid->addWidget(note, row++, 0, 1, 3);
    // A catalogue sheet lends only its numbers. Its part number is left out, so the user has to
    // name the new sheet.
    TextName = new QLineEdit(start.userDefined() ? start.part : QString(), this);
    TextName->setPlaceholderText(QStringLiteral("品番や名前"));
    grid->addWidget(new QLabel(QStringLiteral("用紙の名前"), this), row, 0);
    grid->addWidget(TextName, row++, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("横"), this), row, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("縦"), this), row++, 2, Qt::AlignCenter);
    TextSize[0] = MillimetreBox(this, start.labelWidth);
    TextSize[1] = MillimetreBox(this, start.labelHeight);
    addRow(QStringLiteral("ラベルの大きさ"), TextSize[0], TextSize[1]);
    TextCount[0] = CountBox(this, start.columns);
    TextCount[1] = CountBox(this, start.rows);
    addRow(QStringLiteral("ラベルの数"), TextCount[0], TextCount[1]);
    TextOffset[0] = MillimetreBox(this, start.left);
    TextOffset[1] = MillimetreBox(this, start.top);
    addRow(QStringLiteral("用紙の角から最初のラベルまで"), TextOffset[0], TextOffset[1]);
    TextPitch[0] = MillimetreBox(this, start.pitchAcross);
    TextPitch[1] = MillimetreBox(this, start.pitchDown);
    addRow(QStringLiteral("ピッチ（ラベルの端から次のラベルの端まで）"), TextPitch[0],
           TextPitch[1]);
    CommandOK[0] = new QPushButton(QStringLiteral("登録"), this);
    CommandOK[0]->setDefault(true);
    CommandOK[1] = new QPushButton(QStringLiteral("キャンセル"), this);
    CommandOK[1]->setAutoDefault(false);
    grid->addWidget(CommandOK[0], row, 1);
    grid->addWidget(CommandOK[1], row, 2);
    // Goes through store() and not straight to accept(), or the entries would skip the checks.
    connect(CommandOK[0], &QPushButton::clicked, this, [this] { store(); });
    connect(CommandOK[1], &QPushButton::clicked, this, &QDialog::reject);
}

// The values follow the declaration order of LabelSheet's fields, so reordering that struct would
// silently swap numbers here. The description stays empty.
LabelSheet FormUserSheet::sheet() const {
    return {kUserDefinedBrand,     TextName->text().trimmed(), QString(),
            TextSize[0]->value(),  TextSize[1]->value(),       TextCount[0]->value(),
            TextCount[1]->value(), TextOffset[0]->value(),     TextOffset[1]->value(),
            TextPitch[0]->value(), TextPitch[1]->value()};
}

// The checks run in order and the first that fails supplies the only message.
void FormUserSheet::store() {
    const LabelSheet s = sheet();
    QString problem;
    if (s.part.isEmpty()) {
        problem = QStringLiteral("用紙の名前を入力して下さい");
    } else if (s.part.contains(u'\t')) {
        // Sheet files separate their cells with tabs, so a tab in the name would give the line one
        // cell too many and ParseSheet would drop it.
        problem = QStringLiteral("用紙の名前にタブは使えません");
    } else if (s.labelWidth <= 0 || s.labelHeight <= 0) {
        problem = QStringLiteral("ラベルの大きさを入力して下さい");
    } else if ((s.columns > 1 && s.pitchAcross < s.labelWidth - kRounding) ||
               (s.rows > 1 && s.pitchDown < s.labelHeight - kRounding)) {
        // The pitch counts only where there is more than one label that way, so a single column
        // may leave it at 0. For labels 70 mm wide a pitch of 69.5 passes and 69.4 does not.
        problem = QStringLiteral("ピッチはラベルの大きさ以上にして下さい");
    } else if (s.left + (s.columns - 1) * s.pitchAcross + s.labelWidth > kPaperWidth + kRounding ||
               s.top + (s.rows - 1) * s.pitchDown + s.labelHeight > kPaperHeight + kRounding) {
        // The far edge is the offset, plus the pitches between labels, plus one label. Three
        // columns of 70 mm at a pitch of 70 end at 210 and pass; with a left offset of 1 they end
        // at 211, over the 210.5 limit.
        problem = QStringLiteral(
            "ラベルがA4用紙（210 × 297 mm）からはみ出します。\r\n"
            "寸法を確かめて下さい");
    }
    if (!problem.isEmpty()) {
        dialogs_.warn(problem, kCaption);
        return;
    }
    accept();
}

}  // namespace addressbook::printing
