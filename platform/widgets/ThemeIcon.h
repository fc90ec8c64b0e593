#pragma once

#include <QColor>
#include <QIcon>
#include <QRect>
#include <QString>

class QPainter;

namespace platform::widgets {

// How a drawn tile looks where the icon theme has no picture.
struct TileLook {
    QColor fill;
    QColor border;
    QColor text;
    // Text size as a share of the tile's height.
    qreal textShare = 0.5;
    bool bold = true;
};

// Draws a rounded tile filling `area` with `text` centred on it (wrapped when it is long).
void DrawTile(QPainter& painter, const QRect& area, const QString& text, const TileLook& look);

// The theme's icon `themeName` or, where the theme has none, a drawn tile with `text` on it.
QIcon ThemeIconOrTile(const QString& themeName, const QString& text, const TileLook& look);

}  // namespace platform::widgets
