/*
 * Supplies icons from the desktop theme and paints a 64 by 64 tile with text when the theme gives
 * none.
 */
#include "platform/widgets/ThemeIcon.h"

#include <QPainter>
#include <QPixmap>

namespace platform::widgets {

void DrawTile(QPainter& painter, const QRect& area, const QString& text, const TileLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(look.border);
    painter.setBrush(look.fill);
    // The corner radius grows with the tile: 8 for a height of 64, and 2 for heights of 16 or
    // less.
    const qreal radius = qMax(2.0, area.height() / 8.0);
    painter.drawRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), radius, radius);
    QFont font = painter.font();
    font.setBold(look.bold);
    // With a share of 0.5, a height of 64 gives 32 pixels; small tiles stop at 6.
    font.setPixelSize(qMax(6, qRound(area.height() * look.textShare)));
    painter.setFont(font);
    painter.setPen(look.text);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.restore();
}

QIcon ThemeIconOrTile(const QString& themeName, const QString& text, const TileLook& look) {
    if (!themeName.isEmpty()) {
        QIcon icon = QIcon::fromTheme(themeName);
        if (!icon.isNull()) return icon;
    }
    QPixmap tile(64, 64);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    DrawTile(painter, tile.rect(), text, look);
    painter.end();
    return QIcon(tile);
}

}  // namespace platform::widgets
