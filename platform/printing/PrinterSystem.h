#pragma once

#include <QString>
#include <QStringList>

namespace platform::printing {

// Where a printer's printable area begins on its paper: millimetres from the paper's left edge
// and from its top edge.
struct PrintableOffset {
    double left = 0;
    double top = 0;

    friend bool operator==(const PrintableOffset&, const PrintableOffset&) = default;
};

// The printers of the system and the program's current printer, the one every job prints on.
// The current printer starts as the system's default printer.
class PrinterSystem {
  public:
    virtual ~PrinterSystem() = default;

    // Device names of the installed printers, in the order the system lists them.
    virtual QStringList printerNames() const = 0;
    // The system's default printer; empty when there is none.
    virtual QString defaultPrinterName() const = 0;
    virtual QString currentPrinterName() const = 0;
    // Makes the installed printer with exactly this device name current; another name changes
    // nothing.
    virtual void setCurrentPrinter(const QString& name) = 0;
    // The printable area of the printer on its own paper size, as the jobs print on it; no
    // offset for a name that is not installed.
    virtual PrintableOffset printableOffset(const QString& name) const = 0;
};

// The printers the print system (CUPS on Linux) offers.
class SystemPrinters : public PrinterSystem {
  public:
    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    QString currentPrinterName() const override;
    void setCurrentPrinter(const QString& name) override;
    PrintableOffset printableOffset(const QString& name) const override;

  private:
    QString current_;
};

}  // namespace platform::printing
