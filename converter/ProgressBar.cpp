#include "converter/ProgressBar.h"

#include <QFrame>

#include <algorithm>

#include "converter/Form1.h"

namespace converter {

void ProgressBar::start() {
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
    if (form_.PictureNBar0->isVisible()) form_.PictureNBar0->repaint();
}

void ProgressBar::hide() { form_.PictureNBar0->hide(); }

}  // namespace converter
