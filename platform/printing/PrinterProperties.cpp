#include "platform/printing/PrinterProperties.h"

#include <QPageSetupDialog>
#include <QPrinter>

namespace platform::printing {

void OpenPrinterProperties(QWidget& owner, const QString& printerName,
                           platform::dialogs::Dialogs& dialogs) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    QPageSetupDialog setup(&printer, &owner);
    dialogs.runModal(setup);
}

}  // namespace platform::printing
