#include "addressbook/window/HighlightShape.h"

#include <QPainter>

namespace addressbook::window {

HighlightShape::HighlightShape(int index, QWidget* surface) : QWidget(surface), index_(index) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void HighlightShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Multiplying by yellow keeps the picture beneath and tints it, as an AND of the colours.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(rect(), QColor(0xFF, 0xFF, 0x80));
}

}  // namespace addressbook::window
