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
    form_.ShapeNBar1->setGeometry(1, 1, width, form_.PictureNBar0->height() - 2);
    form_.ShapeNBar1->setVisible(width > 0);
    if (form_.PictureNBar0->isVisible()) form_.PictureNBar0->repaint();
}

void ProgressBar::hide() { form_.PictureNBar0->hide(); }

}  // namespace converter
