/*
 * A modal dialog for correcting the print position of one printer at a time. The user measures how
 * far the cross of a test print lies from a label corner and enters a distance and a direction for
 * each axis. Choosing a printer loads its present correction into current_, and every change of
 * the entries recomputes the new one for display. The same calculation supplies the value when it
 * is saved, so what is written is what the user was shown. The dialog closes as accepted only
 * after a successful write.
 */
#include "addressbook/printing/FormHosei.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "addressbook/printing/PositionCorrections.h"

namespace addressbook::printing {

using platform::printing::PositionCorrection;

namespace {

const QString kCaption = QStringLiteral("位置の補正");
// The largest distance that can be entered, in millimetres. The direction box supplies the sign.
constexpr double kMostOff = 20;

// How to measure: the corner of a label, the test sheet's cross beside it and the two
// distances between them.
class MeasuringPicture : public QWidget {
  public:
    explicit MeasuringPicture(QWidget* parent) : QWidget(parent) { setFixedSize(200, 150); }

  protected:
    // The whole drawing hangs on the two points `corner` and `cross`. Apart from the caption at
    // the bottom, moving one of them moves its lines and texts along.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        const QPointF corner(50, 40);
        const QPointF cross(80, 62);
        // The label, with rounded corner, as the sheet has it.
        painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
        QPainterPath label;
        // An open path, so only the top and left edges of the label appear. They run to (200, 40)
        // and (50, 150), the borders of the 200 by 150 widget, as if the label went on beyond the
        // picture.
        label.moveTo(corner.x() + 150, corner.y());
        label.lineTo(corner.x() + 6, corner.y());
        // The corner itself is the control point, which rounds it over 6 pixels on each side.
        label.quadTo(corner, corner + QPointF(0, 6));
        label.lineTo(corner.x(), corner.y() + 110);
        painter.drawPath(label);
        // The printed cross and its number.
        painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5));
        painter.drawLine(cross - QPointF(14, 0), cross + QPointF(14, 0));
        painter.drawLine(cross - QPointF(0, 14), cross + QPointF(0, 14));
        painter.drawText(QPointF(cross.x() + 4, cross.y() - 4), QStringLiteral("1"));
        // The distances to measure, as dimension lines with the corner's extension lines.
        const QColor blue(0x00, 0x40, 0xC0);
        painter.setPen(QPen(blue, 1, Qt::DotLine));
        // The dotted lines extend 4 pixels past the dimension lines, 26 against 22 below the cross
        // and 30 against 26 to its right.
        painter.drawLine(corner, QPointF(corner.x(), cross.y() + 26));
        painter.drawLine(cross, QPointF(cross.x(), cross.y() + 26));
        painter.drawLine(corner, QPointF(cross.x() + 30, corner.y()));
        painter.drawLine(cross, QPointF(cross.x() + 30, cross.y()));
        painter.setPen(QPen(blue, 1.2));
        // `across` is the height of the horizontal dimension line (62 + 22 = 84), and `down` is
        // the x position of the vertical one (80 + 26 = 106).
        const double across = cross.y() + 22, down = cross.x() + 26;
        painter.drawLine(QPointF(corner.x(), across), QPointF(cross.x(), across));
        painter.drawLine(QPointF(down, corner.y()), QPointF(down, cross.y()));
        // Short strokes across both ends of each dimension line, in place of arrowheads.
        for (const QPointF& end : {QPointF(corner.x(), across), QPointF(cross.x(), across)})
            painter.drawLine(end - QPointF(0, 4), end + QPointF(0, 4));
        for (const QPointF& end : {QPointF(down, corner.y()), QPointF(down, cross.y())})
            painter.drawLine(end - QPointF(4, 0), end + QPointF(4, 0));
        painter.setPen(blue);
        painter.drawText(QRectF(corner.x() - 10, across + 4, 80, 18), Qt::AlignLeft,
                         QStringLiteral("横のずれ"));
        painter.drawText(QRectF(down + 6, corner.y() + 2, 80, 18), Qt::AlignLeft,
                         QStringLiteral("縦のずれ"));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 128, 200, 20), Qt::AlignCenter,
                         QStringLiteral("ラベルの左上の角と十字の印"));
    }
};

}  // namespace

// The corrections path is taken over, but the dialogs are kept by reference and must outlive this
// window.
FormHosei::FormHosei(platform::printing::PrinterSystem& printers, QString correctionsPath,
                     platform::dialogs::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      correctionsPath_(std::move(correctionsPath)),
      dialogs_(dialogs) {
    setWindowTitle(kCaption);
    setFixedSize(520, 330);
    setModal(true);

    auto* printerLabel = new QLabel(QStringLiteral("プリンタ名"), this);
    printerLabel->setGeometry(8, 10, 80, 26);
    ComboPrt = new QComboBox(this);
    ComboPrt->setGeometry(90, 8, 422, 30);
    ComboPrt->addItems(printers.printerNames());
    // indexOf() gives -1 for a current printer that is not in the list, and max() turns that into
    // the first entry. With no printers at all the box stays at -1, which store() checks for.
    ComboPrt->setCurrentIndex(
        std::max(0, int(printers.printerNames().indexOf(printers.currentPrinterName()))));
    LabelNow = new QLabel(this);
    LabelNow->setGeometry(8, 42, 504, 24);

    PictureHosei = new MeasuringPicture(this);
    PictureHosei->move(8, 72);
    auto* how = new QLabel(
        QStringLiteral("「テスト印刷」した紙をラベル用紙に重ねて明かりに透かし、十字の印がラベル"
                       "の左上の角からどちらへ何mmずれているかを測って下さい（テスト印刷には今の"
                       "補正が効いています）。"),
        this);
    how->setWordWrap(true);
    how->setGeometry(216, 72, 296, 84);
    // Index 0 is the horizontal axis and index 1 the vertical one. newCorrection() counts the
    // first direction of each pair, right or down, as positive, so the order of these texts must
    // not change.
    const QStringList directions[] = {{QStringLiteral("右へ"), QStringLiteral("左へ")},
                                      {QStringLiteral("下へ"), QStringLiteral("上へ")}};
    const QString captions[] = {QStringLiteral("横のずれ：十字の印が"),
                                QStringLiteral("縦のずれ：十字の印が")};
    for (int i = 0; i < 2; ++i) {
        auto* caption = new QLabel(captions[i], this);
        caption->setGeometry(216, 164 + 38 * i, 130, 30);
        ComboDirection[i] = new QComboBox(this);
        ComboDirection[i]->addItems(directions[i]);
        ComboDirection[i]->setGeometry(346, 164 + 38 * i, 70, 30);
        TextHosei[i] = new QDoubleSpinBox(this);
        // No negative distances, because the sign comes from the direction box alone.
        TextHosei[i]->setRange(0, kMostOff);
        TextHosei[i]->setDecimals(1);
        TextHosei[i]->setSingleStep(0.1);
        TextHosei[i]->setSuffix(QStringLiteral(" mm"));
        TextHosei[i]->setGeometry(420, 164 + 38 * i, 92, 30);
        // Connected after the boxes are filled, since showResult() writes to LabelResult, which is
        // created only after this loop. Anything that changes a value before then would reach a
        // label that does not exist yet.
        connect(ComboDirection[i], &QComboBox::currentIndexChanged, this, [this] { showResult(); });
        connect(TextHosei[i], &QDoubleSpinBox::valueChanged, this, [this] { showResult(); });
    }
    LabelResult = new QLabel(this);
    LabelResult->setWordWrap(true);
    LabelResult->setGeometry(8, 244, 504, 40);

    const QString buttons[] = {QStringLiteral("保存"), QStringLiteral("補正なしに戻す"),
                               QStringLiteral("キャンセル")};
    const int lefts[] = {236, 328, 424};
    const int widths[] = {88, 92, 88};
    for (int i = 0; i < 3; ++i) {
        CommandHosei[i] = new QPushButton(buttons[i], this);
        CommandHosei[i]->setGeometry(lefts[i], 290, widths[i], 32);
        // In a dialog, push buttons are auto-default and would take the Enter key when focused.
        // With that off, Enter in an entry box goes to the save button, the default set below.
        CommandHosei[i]->setAutoDefault(false);
    }
    CommandHosei[0]->setDefault(true);
    // The printer was selected before this connection, so no signal has loaded its correction yet.
    // The direct call at the end does that for the first time.
    connect(ComboPrt, &QComboBox::currentIndexChanged, this, [this] { printerChanged(); });
    connect(CommandHosei[0], &QPushButton::clicked, this, [this] { store(newCorrection()); });
    // Stores an empty correction for the printer, whatever distances have been entered.
    connect(CommandHosei[1], &QPushButton::clicked, this, [this] { store({}); });
    connect(CommandHosei[2], &QPushButton::clicked, this, &QDialog::reject);
    printerChanged();
}

// The test print was made with the present correction in effect, so the measured offset is
// subtracted from it and does not replace it. With 1.0 across at present and a cross 2.5 mm to the
// right, the new value is -1.5; a cross 2.5 mm to the left gives 3.5.
PositionCorrection FormHosei::newCorrection() const {
    // A cross found to the right was printed too far right: the printing moves left.
    const double right = TextHosei[0]->value() * (ComboDirection[0]->currentIndex() == 0 ? 1 : -1);
    const double down = TextHosei[1]->value() * (ComboDirection[1]->currentIndex() == 0 ? 1 : -1);
    return {current_.across - right, current_.down - down};
}

void FormHosei::printerChanged() {
    current_ = ReadPositionCorrection(correctionsPath_, ComboPrt->currentText());
    LabelNow->setText(QStringLiteral("今の補正：") + CorrectionText(current_));
    // A measurement belongs to the printer it was made on, so the distances go back to 0 when
    // another is chosen, while the directions stay. With both at 0 the new correction equals the
    // present one.
    for (QDoubleSpinBox* box : TextHosei) box->setValue(0);
    // Needed in addition to the signals, because setValue() sends none when a box already holds 0,
    // and the text must still show the correction of the new printer.
    showResult();
}

void FormHosei::showResult() {
    LabelResult->setText(QStringLiteral("保存すると、このプリンタで印刷するものはすべて、"
                                        "ずれの逆向きに動かして印刷します。補正：") +
                         CorrectionText(newCorrection()));
}

// Shared by saving and resetting. When no printer is selected or the write fails, the user is
// warned and the dialog stays open with the entries intact.
void FormHosei::store(const PositionCorrection& correction) {
    if (ComboPrt->currentIndex() < 0) {
        dialogs_.warn(QStringLiteral("プリンタが選ばれていないので、補正を保存できません"),
                      kCaption);
        return;
    }
    if (!WritePositionCorrection(correctionsPath_, ComboPrt->currentText(), correction)) {
        dialogs_.warn(QStringLiteral("位置の補正を保存できませんでした"), kCaption);
        return;
    }
    accept();
}

}  // namespace addressbook::printing
