#pragma once

#include <QPageLayout>
#include <QString>
#include <QWidget>

#include "platform/dialogs/Dialogs.h"

namespace platform::printing {

// Opens the properties of the installed printer with this device name, modal over `owner`, and
// returns when the user has closed them. `layout` is the page layout the program's jobs use on
// that printer (an invalid one: the printer's own). On Windows this is the printer's properties
// sheet from the shell, which keeps what the user changes in the printer's own settings, where
// the next job finds it; `layout` stays. Elsewhere it is the page setup of that printer, run
// through `dialogs`, and what the user chooses there comes back in `layout`.
void OpenPrinterProperties(QWidget& owner, const QString& printerName, QPageLayout& layout,
                           platform::dialogs::Dialogs& dialogs);

}  // namespace platform::printing
