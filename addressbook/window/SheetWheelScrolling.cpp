#include "addressbook/window/SheetWheelScrolling.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include "addressbook/window/Form1.h"

namespace addressbook::window {
namespace {

// The angle of one notch of a common wheel, in eighths of a degree.
constexpr int kNotchAngle = 120;

}  // namespace

SheetWheelScrolling::SheetWheelScrolling(Form1& form) : form_(form) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool SheetWheelScrolling::eventFilter(QObject* watched, QEvent* event) {
    // A wheel that no control on the sheet took for itself arrives at the viewport.
    if (event->type() != QEvent::Wheel || watched != form_.Picture2)
        return QObject::eventFilter(watched, event);
    pendingAngle_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
    const int notches = pendingAngle_ / kNotchAngle;
    pendingAngle_ -= notches * kNotchAngle;
    QScrollBar* scrollBar = form_.VScroll1;
    if (notches != 0 && scrollBar->isEnabled())
        scrollBar->setValue(std::clamp(scrollBar->value() - notches * kStepPerNotch,
                                       scrollBar->minimum(), scrollBar->maximum()));
    return true;
}

}  // namespace addressbook::window
