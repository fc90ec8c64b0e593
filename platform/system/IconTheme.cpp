#include "platform/system/IconTheme.h"

#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>

namespace platform::system {

void UseIconTheme() {
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    // Without a desktop's platform theme Qt looks for themes in its resources only.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory)) {
        if (!paths.contains(folder)) paths.append(folder);
    }
    // Setting the paths drops every theme index and icon already read, even for the same paths.
    if (paths != QIcon::themeSearchPaths()) QIcon::setThemeSearchPaths(paths);
}

void SetProgramIcon(const QString& iconFile, const QString& desktopId) {
    UseIconTheme();
    QGuiApplication::setWindowIcon(QIcon(iconFile));
    QGuiApplication::setDesktopFileName(desktopId);
}

}  // namespace platform::system
