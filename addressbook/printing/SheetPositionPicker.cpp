/*
 * Draws a label sheet as a grid of numbered cells and lets a click choose the start position. A
 * mouse press is turned into a position by positionAt and handed to setStart, the one method that
 * changes start_, repaints and signals. Painting and hit testing both take their rectangles from
 * labelRect, so what is drawn and what can be clicked stay the same.
 */
#include "addressbook/printing/SheetPositionPicker.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace addressbook::printing {
namespace {

// The picture is an A4 sheet standing upright.
constexpr int kWidth = 170;
constexpr int kHeight = 240;
constexpr int kPaperMargin = 6;
constexpr int kGap = 2;

}  // namespace

// At least one column and one row keep the divisions in labelRect and the range given to
// std::clamp valid.
SheetPositionPicker::SheetPositionPicker(int columns, int rows, QWidget* parent)
    : QWidget(parent), columns_(std::max(1, columns)), rows_(std::max(1, rows)) {
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
}

void SheetPositionPicker::setStart(int position) {
    position = std::clamp(position, 1, columns_ * rows_);
    // An unchanged position returns before the signal, so a listener that writes the value back
    // does not start a loop.
    if (position == start_) return;
    start_ = position;
    update();
    emit startChosen(start_);
}

QRect SheetPositionPicker::labelRect(int position) const {
    // Positions count from 1, the grid from 0. With 2 columns and 6 rows, position 4 is column 1,
    // row 1: a cell of 79 by 38 at (85, 44), and a label of 77 by 36 at (86, 45) once the gap is
    // taken off.
    const int column = (position - 1) % columns_;
    const int row = (position - 1) / columns_;
    const double cellWidth = double(kWidth - 2 * kPaperMargin) / columns_;
    const double cellHeight = double(kHeight - 2 * kPaperMargin) / rows_;
    const QRectF cell(kPaperMargin + column * cellWidth, kPaperMargin + row * cellHeight, cellWidth,
                      cellHeight);
    return cell.adjusted(kGap / 2.0, kGap / 2.0, -kGap / 2.0, -kGap / 2.0).toRect();
}

int SheetPositionPicker::positionAt(QPoint point) const {
    for (int position = 1; position <= columns_ * rows_; ++position)
        if (labelRect(position).contains(point)) return position;
    // Reached in the gaps and the paper margin; a press there leaves the start as it is.
    return 0;
}

void SheetPositionPicker::mousePressEvent(QMouseEvent* event) {
    if (const int position = positionAt(event->position().toPoint()); position > 0)
        setStart(position);
}

void SheetPositionPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont small = font();
    // Nine points up to 17 labels along the longer side, then shrinking to 5 from 32 on.
    small.setPointSizeF(std::max(5.0, std::min(9.0, 160.0 / std::max(columns_, rows_))));
    painter.setFont(small);
    for (int position = 1; position <= columns_ * rows_; ++position) {
        const QRect label = labelRect(position);
        // Used labels are grey, the start is marked, the rest are free.
        const QColor fill = position < start_    ? QColor(0xC8, 0xC8, 0xC8)
                            : position == start_ ? QColor(0xFF, 0xD8, 0x60)
                                                 : QColor(0xF4, 0xF8, 0xFF);
        painter.fillRect(label, fill);
        painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        painter.drawRect(label);
        painter.setPen(position < start_ ? QColor(0x80, 0x80, 0x80) : Qt::black);
        painter.drawText(label, Qt::AlignCenter, QString::number(position));
    }
}

}  // namespace addressbook::printing
