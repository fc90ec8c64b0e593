#include "platform/system/IconTheme.h"

#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>

namespace platform::system {

namespace {

// The programs' own pictures in the resources (cmake/pictures/theme_pictures.py).
const QString kOwnTheme = QStringLiteral("kumohane");

}  // namespace

void UseIconTheme() {
#ifdef _WIN32
    // Windows has no icon theme: the programs' own pictures are the theme.
    if (QIcon::themeName() != kOwnTheme) QIcon::setThemeName(kOwnTheme);
#else
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
#endif
    // What the theme lacks comes from the programs' own pictures.
    if (QIcon::fallbackThemeName() != kOwnTheme) QIcon::setFallbackThemeName(kOwnTheme);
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
    // A Qt without the SVG plugin (the one for Windows) cannot draw the file; the windows then
    // keep the icon built into the program file.
    const QIcon icon(iconFile);
    if (!icon.pixmap(16, 16).isNull()) QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(desktopId);
}

}  // namespace platform::system
