#include "addressbook/printing/SheetDiagram.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace addressbook::printing {
namespace {

// Drawing coordinates in pixels (15 twips each); the drawing is 6300 x 4800 twips.
constexpr int kWidth = 420;
constexpr int kHeight = 320;
// The sheet's top left corner and the first label.
constexpr int kSheetLeft = 80;
constexpr int kSheetTop = 60;
constexpr int kLabelLeft = 130;
constexpr int kLabelTop = 100;
constexpr int kLabelWidth = 95;
constexpr int kLabelHeight = 60;
constexpr int kPitchX = 110;
constexpr int kPitchY = 75;

struct BoxPlace {
    SheetBox box;
    QRect rect;
    const char16_t* unit;  // text after the box, or nothing
};

// Each box sits on the arrow or next to the dimension it sets.
const BoxPlace kBoxPlaces[] = {
    {SheetBox::CountAcross, {215, 9, 40, 22}, u"個"},
    {SheetBox::CountDown, {2, 150, 36, 22}, u"個"},
    {SheetBox::HorizontalPitch, {155, 262, 44, 22}, u"mm"},
    {SheetBox::VerticalPitch, {348, 119, 44, 22}, u"mm"},
    {SheetBox::TopMargin, {258, 69, 44, 22}, nullptr},
    {SheetBox::LeftMargin, {83, 210, 44, 22}, nullptr},
};

void DrawArrowHead(QPainter& painter, QPointF tip, QPointF from) {
    const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    constexpr double kLength = 7;
    constexpr double kSpread = 0.45;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - QPointF(std::cos(angle - kSpread), std::sin(angle - kSpread)) * kLength);
    head.lineTo(tip - QPointF(std::cos(angle + kSpread), std::sin(angle + kSpread)) * kLength);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// A line with a head at its end, and at its start too for a dimension.
void DrawArrow(QPainter& painter, QPointF from, QPointF to, bool dimension) {
    painter.drawLine(from, to);
    DrawArrowHead(painter, to, from);
    if (dimension) DrawArrowHead(painter, from, to);
}

QRect LabelRect(int row, int column) {
    return {kLabelLeft + column * kPitchX, kLabelTop + row * kPitchY, kLabelWidth, kLabelHeight};
}

}  // namespace

SheetDiagram::SheetDiagram(QWidget* parent) : QWidget(parent) {
    setFixedSize(kWidth, kHeight);
    for (const BoxPlace& place : kBoxPlaces) {
        auto* edit = new QLineEdit(this);
        edit->setGeometry(place.rect);
        edit->setAlignment(Qt::AlignRight);
        boxes_[static_cast<int>(place.box)] = edit;
    }
}

QLineEdit* SheetDiagram::box(SheetBox which) const { return boxes_[static_cast<int>(which)]; }

void SheetDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0xF4, 0xF4, 0xF4));

    // The sheet continues past the drawing to the right and down.
    const QRect sheet(kSheetLeft, kSheetTop, kWidth - kSheetLeft, kHeight - 30 - kSheetTop);
    painter.fillRect(sheet, Qt::white);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(sheet.topLeft(), sheet.topRight());
    painter.drawLine(sheet.topLeft(), sheet.bottomLeft());

    // The first two rows of labels, numbered row by row, left to right.
    const QString numbers[] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"),
                               QStringLiteral("④")};
    QFont numberFont = font();
    numberFont.setPointSizeF(font().pointSizeF() * 1.8);
    painter.setFont(numberFont);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            const QRect label = LabelRect(row, column);
            painter.drawRoundedRect(label, 6, 6);
            painter.drawText(label, Qt::AlignCenter, numbers[row * 2 + column]);
        }
    painter.setFont(font());

    const QColor arrowColour(0x00, 0x40, 0xC0);
    painter.setPen(QPen(arrowColour, 1.2));
    // Count across: along the top; count down: down the left side.
    DrawArrow(painter, QPointF(kLabelLeft, 20), QPointF(kWidth - 8, 20), false);
    DrawArrow(painter, QPointF(20, kLabelTop), QPointF(20, kHeight - 34), false);

    QPen extension(arrowColour, 1, Qt::DotLine);
    // Top margin: from the top of the sheet to the top of the first row.
    const double topX = kLabelLeft + kLabelWidth + (kPitchX - kLabelWidth) / 2.0;
    DrawArrow(painter, QPointF(topX, kSheetTop), QPointF(topX, kLabelTop), true);
    painter.setPen(extension);
    painter.drawLine(QPointF(kLabelLeft + kLabelWidth, kLabelTop), QPointF(topX + 6, kLabelTop));
    painter.setPen(QPen(arrowColour, 1.2));
    // Left margin: from the left of the sheet to the left of the first column.
    DrawArrow(painter, QPointF(kSheetLeft, 200), QPointF(kLabelLeft, 200), true);
    // Horizontal pitch: left edge of one label to the left edge of the next, below the labels.
    const double pitchY = kLabelTop + kPitchY + kLabelHeight + 20;
    const double secondLeft = kLabelLeft + kPitchX;
    painter.setPen(extension);
    painter.drawLine(QPointF(kLabelLeft, kLabelTop + kPitchY + kLabelHeight),
                     QPointF(kLabelLeft, pitchY + 4));
    painter.drawLine(QPointF(secondLeft, kLabelTop + kPitchY + kLabelHeight),
                     QPointF(secondLeft, pitchY + 4));
    painter.setPen(QPen(arrowColour, 1.2));
    DrawArrow(painter, QPointF(kLabelLeft, pitchY), QPointF(secondLeft, pitchY), true);
    // Vertical pitch: top edge of one label to the top edge of the next, right of the labels.
    const double pitchX = kLabelLeft + kPitchX + kLabelWidth + 8;
    const double secondTop = kLabelTop + kPitchY;
    painter.setPen(extension);
    painter.drawLine(QPointF(kLabelLeft + kPitchX + kLabelWidth, kLabelTop),
                     QPointF(pitchX + 4, kLabelTop));
    painter.drawLine(QPointF(kLabelLeft + kPitchX + kLabelWidth, secondTop),
                     QPointF(pitchX + 4, secondTop));
    painter.setPen(QPen(arrowColour, 1.2));
    DrawArrow(painter, QPointF(pitchX, kLabelTop), QPointF(pitchX, secondTop), true);

    painter.setPen(Qt::black);
    for (const BoxPlace& place : kBoxPlaces)
        if (place.unit)
            painter.drawText(
                QRect(place.rect.right() + 3, place.rect.top(), 24, place.rect.height()),
                Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf16(place.unit));

    QFont noteFont = font();
    noteFont.setPointSizeF(font().pointSizeF() * 0.9);
    painter.setFont(noteFont);
    painter.drawText(QRect(4, kHeight - 26, kWidth - 8, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("※①～④は、1件だけ印刷するときに指定する印刷位置の番号です"));
}

}  // namespace addressbook::printing
