/*
 * Sets the wait cursor for a scope; when scopes nest, only the one that found no wait cursor on
 * the form removes it.
 */
#include "addressbook/window/BusyPointer.h"

#include <QWidget>

namespace addressbook::window {

BusyPointer::BusyPointer(QWidget& form) : form_(form), wasShown_(Shown(form)) {
    form_.setCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer() {
    if (!wasShown_) form_.unsetCursor();
}

bool BusyPointer::Shown(const QWidget& form) {
    return form.testAttribute(Qt::WA_SetCursor) && form.cursor().shape() == Qt::WaitCursor;
}

}  // namespace addressbook::window
