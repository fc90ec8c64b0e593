#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

#include "platform/system/IconTheme.h"

namespace {

TEST(ProgramIcon, WindowsTakeTheThemeIcon) {
    platform::system::SetProgramIcon(QStringLiteral("x-office-address-book"));
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    EXPECT_FALSE(QGuiApplication::windowIcon().availableSizes().isEmpty());
    const QWidget window;
    EXPECT_EQ(window.windowIcon().name(), QStringLiteral("x-office-address-book"));
}

// The toolbar's pictures are symbolic icons the theme has as SVG only.
TEST(ProgramIcon, TheThemesSymbolicIconsAreDrawn) {
    platform::system::UseIconTheme();
    for (const char* name :
         {"edit-delete-symbolic", "document-print-symbolic", "folder-symbolic"}) {
        const QIcon icon = QIcon::fromTheme(QString::fromUtf8(name));
        EXPECT_FALSE(icon.pixmap(32, 32).isNull()) << name;
    }
}

// Where the system's theme has no picture of a name (Windows has no theme at all), the
// programs' own pictures stand in: every toolbar and page picture the programs name.
TEST(ProgramIcon, TheProgramsOwnPicturesStandInWhereTheThemeHasNone) {
    platform::system::UseIconTheme();
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    for (const char* name : {"checkbox-checked-symbolic",
                             "edit-delete-symbolic",
                             "view-sort-ascending-symbolic",
                             "mail-send-symbolic",
                             "document-print-symbolic",
                             "edit-clear-all-symbolic",
                             "edit-copy-symbolic",
                             "document-save-symbolic",
                             "go-home-symbolic",
                             "help-browser-symbolic",
                             "preferences-system-symbolic",
                             "edit-find-symbolic",
                             "folder-symbolic",
                             "mail-unread-symbolic",
                             "web-browser-symbolic",
                             "window-close-symbolic",
                             "x-office-calendar-symbolic",
                             "go-previous-symbolic",
                             "system-run-symbolic",
                             "document-send-symbolic",
                             "go-previous",
                             "help-contents",
                             "document-save",
                             "x-office-spreadsheet",
                             "document-open",
                             "x-office-address-book"}) {
        const QIcon icon = QIcon::fromTheme(QString::fromUtf8(name));
        EXPECT_FALSE(icon.pixmap(24, 24).isNull()) << name;
        EXPECT_FALSE(icon.pixmap(48, 48).isNull()) << name;
    }
    QIcon::setThemeName(theme);
}

// The entries that start the programs from a desktop's application menu, in the build's
// program folder beside the programs.
TEST(ProgramIcon, TheProgramFolderHoldsADesktopEntryForEachWindowProgram) {
    const QString folder = QStringLiteral(SUITE_PROGRAM_FOLDER);
    const struct {
        const char* program;
        const char* name;
        const char* comment;
        const char* icon;
    } entries[] = {
        {"rupina", "ルピナ", "住所録", "x-office-address-book"},
        {"towaro", "トワロ", "住所録のCSV変換", "x-office-spreadsheet"},
    };
    for (const auto& entry : entries) {
        QFile file(folder + u'/' + QString::fromUtf8(entry.program) + QStringLiteral(".desktop"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.program;
        const QString program = folder + u'/' + QString::fromUtf8(entry.program);
        EXPECT_EQ(QString::fromUtf8(file.readAll()),
                  QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%2\n"
                                 "Exec=\"%3\"\nPath=%4\nIcon=%5\nTerminal=false\n"
                                 "Categories=Office;\n")
                      .arg(QString::fromUtf8(entry.name), QString::fromUtf8(entry.comment), program,
                           folder, QString::fromUtf8(entry.icon)));
        EXPECT_TRUE(QFileInfo(file).isExecutable());
        platform::system::UseIconTheme();
        EXPECT_FALSE(QIcon::fromTheme(QString::fromUtf8(entry.icon)).isNull()) << entry.icon;
    }
}

}  // namespace
