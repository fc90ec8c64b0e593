#include "converter/ProgressBar.h"

#include <QFrame>

#include <algorithm>

#include "converter/Form1.h"

namespace converter {
namespace {

// A screen shows a change of the bar at its next frame at the earliest (60 a second): drawing
// more often than that shows nothing more, and a long bar of a short run would be drawn for
// every step of its width.
constexpr qint64 kFrameMs = 16;

}  // namespace

void ProgressBar::start() {
    sinceDrawn_.invalidate();
    set(0);
    form_.PictureNBar0->show();
}

void ProgressBar::set(double fraction) {
    const int inner = form_.PictureNBar0->width() - 2;
    const int width = int(inner * std::clamp(fraction, 0.0, 1.0));
    // Most steps of a long run leave the bar as wide as it was; only a change is drawn.
    if (width == form_.ShapeNBar1->width() && form_.ShapeNBar1->isHidden() == (width == 0)) return;
    form_.ShapeNBar1->setGeometry(1, 1, width, form_.PictureNBar0->height() - 2);
    form_.ShapeNBar1->setVisible(width > 0);
    // The changed geometry is drawn anyway the next time the window handles its events.
    if (!form_.PictureNBar0->isVisible()) return;
    if (sinceDrawn_.isValid() && sinceDrawn_.elapsed() < kFrameMs) return;
    form_.PictureNBar0->repaint();
    sinceDrawn_.start();
}

void ProgressBar::hide() { form_.PictureNBar0->hide(); }

}  // namespace converter
