#pragma once

#include <QString>

#include "platform/printing/PageSurface.h"

namespace addressbook::printing {

// The position correction of each printer, by its device name, in a file of the work folder:
// one line per printer, with the correction across and down in millimetres and the name,
// separated by tabs (UTF-8, so that every printer name is kept as it is).
QString PositionCorrectionsPath(const QString& workFolder);

// The correction of a printer; none for a printer without one or a missing file.
platform::printing::PositionCorrection ReadPositionCorrection(const QString& path,
                                                              const QString& printerName);

// Stores the correction of a printer (none removes its line), keeping the other printers'.
// False when the file cannot be written.
bool WritePositionCorrection(const QString& path, const QString& printerName,
                             const platform::printing::PositionCorrection& correction);

// "右へ 1.5 mm・上へ 0.8 mm", or "なし": which way a correction moves the printing.
QString CorrectionText(const platform::printing::PositionCorrection& correction);

}  // namespace addressbook::printing
