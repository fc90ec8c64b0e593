#pragma once

#include <QMap>

#include "platform/printing/PrinterSystem.h"

namespace testsupport {

// A printer list set by the test; the current printer starts as the default one.
class FakePrinterSystem : public platform::printing::PrinterSystem {
  public:
    FakePrinterSystem(QStringList printers, QString defaultPrinter)
        : printers_(std::move(printers)), default_(std::move(defaultPrinter)), current_(default_) {}

    QStringList printerNames() const override { return printers_; }
    QString defaultPrinterName() const override { return default_; }
    QString currentPrinterName() const override { return current_; }
    void setCurrentPrinter(const QString& name) override;
    platform::printing::PrintableOffset printableOffset(const QString& name) const override {
        return offsets.value(name);
    }

    // The printable-area offsets of the printers; none for a printer not listed.
    QMap<QString, platform::printing::PrintableOffset> offsets;

  private:
    QStringList printers_;
    QString default_;
    QString current_;
};

}  // namespace testsupport
