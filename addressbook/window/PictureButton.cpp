#include "addressbook/window/PictureButton.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "platform/widgets/ThemeIcon.h"

namespace addressbook::window {

PictureButton::PictureButton(int index, const QString& iconName, const QString& caption,
                             QWidget* parent)
    : QLabel(parent), index_(index), iconName_(iconName), caption_(caption) {
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setCaptionColour(const QColor& colour) {
    captionColour_ = colour;
    iconInCaptionColour_ = true;
    // A button not shown yet (on a page not opened yet) is drawn by its first resize event,
    // which Qt holds back until it is shown.
    if (isVisible()) drawPicture();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    // Qt delivers the release to the widget that received the press; as with a click, moving
    // the pointer off the picture before releasing gives up the command.
    if (rect().contains(event->position().toPoint())) emit released(index_, event->button());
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
    // A painter on a picture starts with the application's font, not the button's.
    painter.setFont(font());
    painter.setRenderHint(QPainter::Antialiasing);
    const bool tall = area.height() >= 40;
    const QIcon icon = iconName_.isEmpty() || !tall ? QIcon() : QIcon::fromTheme(iconName_);
    const QColor textColour(0x20, 0x30, 0x20);
    if (icon.isNull()) {
        const platform::widgets::TileLook look{QColor(0xF4, 0xFF, 0xF4), QColor(0x60, 0x90, 0x60),
                                               textColour, tall ? 0.2 : 0.5, false};
        platform::widgets::DrawTile(painter, rect(), caption_, look);
    } else {
        const int side = qMin(area.width(), area.height()) / 2;
        const QRect iconPlace((area.width() - side) / 2, 3, side, side);
        if (iconInCaptionColour_) {
            QPixmap shape = icon.pixmap(iconPlace.size(), devicePixelRatioF());
            QPainter tint(&shape);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(shape.rect(), captionColour_);
            tint.end();
            painter.drawPixmap(iconPlace, shape);
        } else {
            icon.paint(&painter, iconPlace);
        }
        QFont small = font();
        small.setPointSizeF(7.5);
        painter.setFont(small);
        painter.setPen(captionColour_);
        painter.drawText(rect().adjusted(1, side + 4, -1, -1), Qt::AlignCenter | Qt::TextWordWrap,
                         caption_);
    }
    painter.end();
    setPixmap(picture);
}

}  // namespace addressbook::window
