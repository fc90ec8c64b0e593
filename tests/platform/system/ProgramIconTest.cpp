/*
 * Checks the pictures the programs show and the desktop entries that start them: window icons from
 * SVG files, symbolic icons of the theme, the pictures that stand in for missing ones, and the
 * entry files in the build's program folder. The theme name, the window icon and the desktop file
 * name belong to the whole application, so the tests share them through the running
 * QGuiApplication. The test that switches to another theme therefore puts the old name back at its
 * end.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>

#include "platform/system/IconTheme.h"

namespace {

// Each program's own icon, drawn at every size from its SVG.
TEST(ProgramIcon, WindowsTakeTheProgramsOwnIcon) {
    for (const char* program : {"rupina", "towaro", "hatori", "kibune"}) {
        const QString file = QStringLiteral(SUITE_ICON_FOLDER "/") + QString::fromUtf8(program) +
                             QStringLiteral(".svg");
        // Sets application-wide values, so each round replaces the icon and the desktop file name
        // left by the program before it.
        platform::system::SetProgramIcon(file, QStringLiteral("jp.kumohane.") + program);
        // A widget without an icon of its own reports the application's, so a fresh window that is
        // never shown is enough to see what SetProgramIcon() did.
        const QWidget window;
        for (int size : {16, 48, 256}) {
            // An icon may hand out a smaller picture than asked for but does not enlarge one, so
            // an exact match at 256 shows that the icon really can be drawn that large. The
            // assertion also stops the test before the pixel below is read from an empty image.
            const QImage picture = window.windowIcon().pixmap(size, size).toImage();
            ASSERT_EQ(picture.size(), QSize(size, size)) << program;
            // Drawn, not empty: the middle of every icon is opaque.
            EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255) << program << size;
        }
        EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("jp.kumohane.") + program);
    }
}

// The toolbar's pictures are symbolic icons the theme has as SVG only.
TEST(ProgramIcon, TheThemesSymbolicIconsAreDrawn) {
    platform::system::UseIconTheme();
    for (const char* name :
         {"edit-delete-symbolic", "document-print-symbolic", "folder-symbolic"}) {
        const QIcon icon = QIcon::fromTheme(QString::fromUtf8(name));
        // A null pixmap results both when the name is not found and when the SVG cannot be drawn,
        // so this one check covers the lookup and the drawing.
        EXPECT_FALSE(icon.pixmap(32, 32).isNull()) << name;
    }
}

// Where the system's theme has no picture of a name (Windows has no theme at all), the
// programs' own pictures stand in: every toolbar and page picture the programs name.
TEST(ProgramIcon, TheProgramsOwnPicturesStandInWhereTheThemeHasNone) {
    platform::system::UseIconTheme();
    // Kept because the name would otherwise stay changed for later tests. The checks in the loop
    // are EXPECTs, which carry on after a failure, so the line that restores it is still reached.
    const QString theme = QIcon::themeName();
    // Stands for a system without these pictures, whatever theme the machine has. It follows
    // UseIconTheme() so that nothing that call does to the theme name can undo it.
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

// The entries that start the programs of the build tree from a desktop's application menu, in
// the build's program folder beside the programs.
TEST(ProgramIcon, TheProgramFolderHoldsADesktopEntryForEachWindowProgram) {
    const QString folder = QStringLiteral(SUITE_PROGRAM_FOLDER);
    // The expected texts are written out here apart from the entry files, so a change of wording
    // in an entry has to be repeated in this table.
    const struct {
        const char* program;
        const char* name;
        const char* genericName;
        const char* comment;
        const char* keywords;
    } entries[] = {
        {"rupina", "ルピナ", "住所録", "住所・電話・メールアドレスを管理し、宛名ラベルを印刷します",
         "住所録;アドレス帳;宛名;ラベル;連絡先;address book;contacts;labels;"},
        {"towaro", "トワロ", "住所録のCSV変換",
         "ルピナの住所録をCSVファイルに書き出し、CSVファイルから読み込みます",
         "CSV;インポート;エクスポート;変換;住所録;import;export;"},
    };
    for (const auto& entry : entries) {
        const QString program = QString::fromUtf8(entry.program);
        QFile file(folder + u'/' + program + QStringLiteral(".desktop"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.program;
        // Compares the whole file, so the order of the keys and the last line break count too. The
        // markers go by argument number, not by position: %7, the keywords, stands before %4, the
        // folder, and %5, the program, appears three times. Passing all seven texts to one arg()
        // call replaces them in a single pass, so a percent sign inside a path is not taken for a
        // marker.
        EXPECT_EQ(
            QString::fromUtf8(file.readAll()),
            QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nGenericName=%2\n"
                           "Comment=%3\nKeywords=%7\nExec=\"%4/%5\"\nPath=%4\nIcon=%6/%5.svg\n"
                           "Terminal=false\nCategories=Office;ContactManagement;\n"
                           "StartupWMClass=%5\n")
                .arg(QString::fromUtf8(entry.name), QString::fromUtf8(entry.genericName),
                     QString::fromUtf8(entry.comment), folder, program,
                     QStringLiteral(SUITE_ICON_FOLDER), QString::fromUtf8(entry.keywords)));
        // Some desktops start an entry that lies outside the usual application folders only when
        // its file is executable.
        EXPECT_TRUE(QFileInfo(file).isExecutable());
    }
}

}  // namespace
