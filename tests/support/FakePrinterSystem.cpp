/*
 * Switches the current printer to listed names and ignores others.
 */
#include "tests/support/FakePrinterSystem.h"

namespace testsupport {

void FakePrinterSystem::setCurrentPrinter(const QString& name) {
    if (printers_.contains(name)) current_ = name;
}

}  // namespace testsupport
