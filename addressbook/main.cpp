/*
 * Starts the address book: answers command line options, prepares Qt, builds the program object
 * and its main form, and runs the event loop. The order matters, since settings that affect the
 * application or its first text must be in place before the form is built. The dialogs and the
 * shell are created here and handed to the program, which therefore has to be gone before them;
 * their declaration order sees to that.
 */
#include <QApplication>
#include <QScreen>

#include <memory>

#include "addressbook/program/AddressBookProgram.h"
#include "addressbook/window/Form1.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/options/ProgramOptions.h"
#include "platform/system/DesktopSystemShell.h"
#include "platform/system/IconTheme.h"
#include "platform/system/JapaneseFonts.h"
#include "platform/system/JapaneseTranslation.h"
#include "platform/system/QtStartEnvironment.h"
#include "platform/system/SingleInstanceLock.h"
#include "platform/widgets/QuitWhenShown.h"
#include "store/Version.h"

using addressbook::AddressBookProgram;
using addressbook::StartUpResult;

namespace {

const platform::options::ProgramDescription kProgram{
    "rupina", store::VersionText(),
    "使い方: rupina [kapp5]\n"
    "ルピナ（住所録）のウィンドウを開きます。\n"
    "  kapp5           連携プログラムから渡されたデータ（add5r.sys）を読み込んで開きます\n"};

}  // namespace

int main(int argc, char* argv[]) {
    // Before the application exists: the options open no window and create no file.
    if (const int status = platform::options::AnswerOptionOfArguments(argc, argv, kProgram);
        status >= 0)
        return status;
    // Has to come before the QApplication below, whose constructor reads the environment.
    platform::system::PrepareQtEnvironment();
    QApplication app(argc, argv);
    platform::system::DesktopSystemShell shell;
    // First: the group shown at start is read while the rest of the start-up builds the window.
    auto early = std::make_unique<addressbook::EarlyStart>(
        shell, platform::system::SingleInstanceLock::DefaultPath(QStringLiteral("rupina")));
    platform::widgets::QuitWhenFirstShownIfAsked();
    platform::system::InstallJapaneseFontSubstitutions();
    // Set before any text is laid out, so that the default font is never loaded.
    QApplication::setFont(addressbook::window::Form1::DesignFont());
    platform::system::InstallQtJapaneseTranslation();
    platform::system::SetProgramIcon(QStringLiteral(SUITE_PROGRAM_ICON),
                                     QStringLiteral(SUITE_DESKTOP_ID));

    platform::dialogs::QtDialogs dialogs;
    QStringList arguments = QCoreApplication::arguments();
    // Drops the program name, so that only the real arguments are passed on.
    arguments.removeFirst();
    // Ownership of the early start moves into the program here, and `early` is empty afterwards.
    AddressBookProgram book(std::move(early), dialogs, shell, arguments);
    addressbook::window::Form1& form = book.window().form();
    // The form exists only now, so the dialogs get their parent late, but still before StartUp can
    // need a message.
    dialogs.setParent(&form);

    // Another running copy is a normal end with status 0, a folder failure gives 1. Neither shows
    // the form or enters the event loop.
    switch (book.StartUp()) {
        case StartUpResult::AnotherCopyRunning:
            return 0;
        case StartUpResult::FolderFailure:
            return 1;
        case StartUpResult::Running:
            break;
    }
    // Centres the form in the area free of task bars. With 1920 by 1080 free and a form of 800 by
    // 600, the centres (959, 539) and (399, 299) put its corner at (560, 240).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show();
    return app.exec();
}
