/*
 * Builds the list of printing fonts by turning each "@" family into its plain name, with the
 * Japanese families as the fallback.
 */
#include "addressbook/printing/PrintingFonts.h"

#include <QFontDatabase>

#include "platform/system/JapaneseFonts.h"

namespace addressbook::printing {

QStringList PrintingFontFamilies(const QStringList& installedFamilies,
                                 const QStringList& japaneseFamilies) {
    QStringList vertical;
    for (const QString& family : installedFamilies)
        if (family.startsWith(u'@')) vertical.append(family.mid(1));
    // A single "@" family is enough to leave japaneseFamilies out entirely.
    return vertical.isEmpty() ? japaneseFamilies : vertical;
}

QStringList InstalledPrintingFonts() {
    return PrintingFontFamilies(QFontDatabase::families(),
                                platform::system::JapaneseFontFamilies());
}

}  // namespace addressbook::printing
