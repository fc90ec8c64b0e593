#include "platform/printing/PrinterSystem.h"

#include <QPrinterInfo>

namespace platform::printing {

QStringList SystemPrinters::printerNames() const { return QPrinterInfo::availablePrinterNames(); }

QString SystemPrinters::defaultPrinterName() const { return QPrinterInfo::defaultPrinterName(); }

QString SystemPrinters::currentPrinterName() const {
    return current_.isEmpty() ? defaultPrinterName() : current_;
}

void SystemPrinters::setCurrentPrinter(const QString& name) {
    if (printerNames().contains(name)) current_ = name;
}

}  // namespace platform::printing
