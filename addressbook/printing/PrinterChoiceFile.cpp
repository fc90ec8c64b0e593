/*
 * Keeps the chosen printer's name in a small code page 932 text file, whose path depends on the
 * executable's name, so differently named programs in one work folder remember their printers
 * separately.
 */
#include "addressbook/printing/PrinterChoiceFile.h"

#include <QFileInfo>

#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"

namespace addressbook::printing {

QString PrinterChoiceFilePath(const QString& workFolder, const QString& executableName) {
    return platform::system::JoinPath(workFolder,
                                      "purito" + QFileInfo(executableName).completeBaseName());
}

QString ReadPrinterChoice(const QString& path) {
    const std::optional<QStringList> lines = platform::text::ReadCp932Lines(path);
    if (!lines || lines->isEmpty()) return {};
    QStringView name = lines->first();
    while (!name.isEmpty() && (name.front() == ' ' || name.front() == '\t')) name = name.mid(1);
    // Without a comma, indexOf gives -1 and left(-1) keeps the whole view. "  Name,x" gives
    // "Name".
    return name.left(name.indexOf(',')).toString();
}

bool WritePrinterChoice(const QString& path, const QString& printerName) {
    // The file lives in the work folder.
    return platform::text::WriteCp932Lines(
               path, {printerName, {}, {}, {}, {}},
               platform::text::WritePolicy::InsideFolder(QFileInfo(path).absolutePath()),
               platform::text::Durability::Synced)
        .written;
}

}  // namespace addressbook::printing
