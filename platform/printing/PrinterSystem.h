#pragma once

#include <QString>
#include <QStringList>

namespace platform::printing {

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
};

// The printers the print system (CUPS on Linux) offers.
class SystemPrinters : public PrinterSystem {
  public:
    QStringList printerNames() const override;
    QString defaultPrinterName() const override;
    QString currentPrinterName() const override;
    void setCurrentPrinter(const QString& name) override;

  private:
    QString current_;
};

}  // namespace platform::printing
