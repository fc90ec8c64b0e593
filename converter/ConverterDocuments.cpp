/*
 * Opens the manual and a freshly written import template through the system's document handler.
 * Both end in OpenDocument, so a missing file and a handler that fails lead to the same warning
 * with the path.
 */
#include "converter/ConverterDocuments.h"

#include <QFileInfo>

#include "converter/CsvLayout.h"
#include "converter/Form1.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/system/SystemShell.h"
#include "platform/text/TextFile.h"
#include "store/DataFolders.h"

namespace converter {

void OpenDocument(platform::system::SystemShell& shell, platform::dialogs::Dialogs& dialogs,
                  const QString& path) {
    // The existence check comes first, so the handler is not asked to open a missing file.
    if (QFileInfo::exists(path) && shell.openWithHandler(path)) return;
    dialogs.warn(QStringLiteral("ファイルを開けません\r\n") + path, kConverterCaption);
}

void ConverterDocuments::WriteImportTemplate() {
    const QString path = store::WorkFilePath(paths_.workFolder, kImportTemplateFileName);
    if (!platform::text::WriteCp932Lines(
             path, {HeaderLine()}, platform::text::WritePolicy::InsideFolder(paths_.workFolder),
             platform::text::Durability::Synced)
             .written) {
        // Returning here keeps an older template from being opened as if it had just been written.
        dialogs_.warn(QStringLiteral("ファイルに書き込めません\r\n") + path, kConverterCaption);
        return;
    }
    OpenDocument(shell_, dialogs_, path);
}

void ConverterDocuments::OpenConverterManual() {
    OpenDocument(shell_, dialogs_,
                 platform::system::JoinPath(shell_.programFolder(), kConverterManualFileName));
}

}  // namespace converter
