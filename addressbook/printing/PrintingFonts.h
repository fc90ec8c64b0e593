#pragma once

#include <QStringList>

namespace addressbook::printing {

// The fonts offered for printing: every font with a vertical-writing variant ("@" followed by
// its name), listed by its name. Where no font has such a variant (Linux), the fonts that can
// write Japanese are offered instead.
QStringList PrintingFontFamilies(const QStringList& installedFamilies,
                                 const QStringList& japaneseFamilies);

// PrintingFontFamilies of the fonts installed on this system.
QStringList InstalledPrintingFonts();

}  // namespace addressbook::printing
