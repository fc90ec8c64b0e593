#pragma once

#include <QString>

#include "converter/ConverterPaths.h"

namespace platform::dialogs {
class Dialogs;
}
namespace platform::system {
class SystemShell;
}

namespace converter {

inline const QString kImportTemplateFileName = QStringLiteral("インポート用雛型.csv");
inline const QString kConverterManualFileName = QStringLiteral("towaro.htm");

// Opens a file with the system's document handler; tells the user when that is not possible.
void OpenDocument(platform::system::SystemShell& shell, platform::dialogs::Dialogs& dialogs,
                  const QString& path);

// The empty import template and the manual.
class ConverterDocuments {
  public:
    ConverterDocuments(const ConverterPaths& paths, platform::system::SystemShell& shell,
                       platform::dialogs::Dialogs& dialogs)
        : paths_(paths), shell_(shell), dialogs_(dialogs) {}

    // Writes the template (the header line of the CSV layout) into the work folder, replacing
    // an earlier one, and opens it.
    void WriteImportTemplate();
    // Opens "towaro.htm" of the program folder.
    void OpenConverterManual();

  private:
    const ConverterPaths& paths_;
    platform::system::SystemShell& shell_;
    platform::dialogs::Dialogs& dialogs_;
};

}  // namespace converter
