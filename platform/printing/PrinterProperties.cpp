/*
 * Runs Qt's page setup dialog on a temporary QPrinter that carries the caller's layout in and the
 * user's choice out.
 */
#include "platform/printing/PrinterProperties.h"

#include <QPageSetupDialog>
#include <QPrinter>

namespace platform::printing {

void OpenPrinterProperties(QWidget& owner, const QString& printerName, QPageLayout& layout,
                           platform::dialogs::Dialogs& dialogs) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(printerName);
    if (layout.isValid()) printer.setPageLayout(layout);
    QPageSetupDialog setup(&printer, &owner);
    // A cancelled dialog leaves the caller's layout as it was.
    if (dialogs.runModal(setup) == QDialog::Accepted) layout = printer.pageLayout();
}

}  // namespace platform::printing
