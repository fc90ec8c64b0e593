#include "addressbook/window/PictureButton.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

namespace addressbook::window {

PictureButton::PictureButton(int index, const QString& iconName, const QString& caption,
                             QWidget* parent)
    : QLabel(parent), index_(index), iconName_(iconName), caption_(caption) {
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    // Qt delivers the release to the widget that received the press, so this is the release
    // of a button pressed on this picture even when the pointer has left it meanwhile.
    emit released(index_, event->button());
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(index_);
    QLabel::mouseMoveEvent(event);
}

void PictureButton::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    drawPicture();
}

// A flat toolbar look: the theme icon with its caption below, or the caption on a framed
// tile where the theme has no icon (and for the small buttons beside fields).
void PictureButton::drawPicture() {
    const QSize area = size();
    if (area.isEmpty()) return;
    QPixmap picture(area);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QIcon icon = iconName_.isEmpty() ? QIcon() : QIcon::fromTheme(iconName_);
    const bool tall = area.height() >= 40;
    QRect textArea = rect().adjusted(1, 1, -1, -1);
    if (!icon.isNull() && tall) {
        const int side = qMin(area.width(), area.height()) / 2;
        icon.paint(&painter, QRect((area.width() - side) / 2, 3, side, side));
        textArea.setTop(side + 4);
    } else {
        painter.setPen(QColor(0x60, 0x90, 0x60));
        painter.setBrush(QColor(0xF4, 0xFF, 0xF4));
        painter.drawRoundedRect(rect().adjusted(1, 1, -2, -2), 3, 3);
    }
    QFont small = font();
    small.setPointSizeF(tall ? 7.5 : 7.0);
    painter.setFont(small);
    painter.setPen(QColor(0x20, 0x30, 0x20));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, caption_);
    painter.end();
    setPixmap(picture);
}

}  // namespace addressbook::window
