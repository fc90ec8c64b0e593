/*
 * An event filter on the window, its LabelW labels and its icons moves one shared highlight,
 * ShapeCMask0, onto the icon under the pointer.
 */
#include "converter/IconHover.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

#include "converter/ActionIcon.h"
#include "converter/Form1.h"

namespace converter {

IconHover::IconHover(Form1& form) : QObject(&form), form_(form) {
    form_.installEventFilter(this);
    for (auto& [index, label] : form_.LabelW) label->installEventFilter(this);
    for (ActionIcon* icon : form_.Image1) icon->installEventFilter(this);
}

bool IconHover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter) return false;
    for (ActionIcon* icon : form_.Image1) {
        if (watched == icon) {
            form_.ShapeCMask0->setGeometry(icon->geometry());
            form_.ShapeCMask0->show();
            // Taken here, so that the move does not reach the window behind the icon.
            return event->type() == QEvent::MouseMove;
        }
    }
    // Reached when the watched object is the window or a label; returning false lets that object
    // still handle the event.
    form_.ShapeCMask0->hide();
    return false;
}

}  // namespace converter
