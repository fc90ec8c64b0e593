/*
 * Answers questions about printers by asking Qt at each call; the one thing kept between calls is
 * the chosen printer's name, empty until a choice is accepted.
 */
#include "platform/printing/PrinterSystem.h"

#include <QPrinter>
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

PrintableOffset SystemPrinters::printableOffset(const QString& name) const {
    if (!printerNames().contains(name)) return {};
    // The same printer set-up as the page surface's, so the offset is the one its jobs get.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(name);
    // A page rectangle that begins at (5, 4) mm on paper that begins at (0, 0) gives left 5 and
    // top 4.
    const QPointF offset = printer.pageRect(QPrinter::Millimeter).topLeft() -
                           printer.paperRect(QPrinter::Millimeter).topLeft();
    return {offset.x(), offset.y()};
}

}  // namespace platform::printing
