#pragma once

#include <QString>

namespace addressbook::printing {

// The file that remembers the chosen printer across runs: "purito" followed by the program's
// executable name without its extension, in the work folder.
QString PrinterChoiceFilePath(const QString& workFolder, const QString& executableName);

// The printer name of the file: line 1 up to its first comma, leading blanks skipped. Empty when
// the file is missing.
QString ReadPrinterChoice(const QString& path);

// Writes the printer name and four empty lines, lasting before it returns; false when the file
// could not be written.
[[nodiscard]] bool WritePrinterChoice(const QString& path, const QString& printerName);

}  // namespace addressbook::printing
