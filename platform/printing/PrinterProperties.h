#pragma once

#include <QString>
#include <QWidget>

#include "platform/dialogs/Dialogs.h"

namespace platform::printing {

// Opens the properties of the installed printer with this device name, modal over `owner`, and
// returns when the user has closed them; what the user changes there belongs to the printer's
// own settings. On Windows this is the printer's properties sheet from the shell; elsewhere
// the page setup of that printer, run through `dialogs`.
void OpenPrinterProperties(QWidget& owner, const QString& printerName,
                           platform::dialogs::Dialogs& dialogs);

}  // namespace platform::printing
