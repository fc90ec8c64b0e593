#include <QApplication>
#include <QScreen>

#include "addressbook/window/AddressBook.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/system/DesktopSystemShell.h"
#include "platform/system/JapaneseFonts.h"
#include "platform/system/SingleInstanceLock.h"

using addressbook::window::AddressBook;
using addressbook::window::StartUpResult;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::system::InstallJapaneseFontSubstitutions();

    platform::dialogs::QtDialogs dialogs;
    platform::system::DesktopSystemShell shell;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    AddressBook book(dialogs, shell, arguments,
                     platform::system::SingleInstanceLock::DefaultPath(QStringLiteral("rupina")));
    dialogs.setParent(&book.form());

    switch (book.StartUp()) {
        case StartUpResult::AnotherCopyRunning:
            return 0;
        case StartUpResult::FolderFailure:
            return 1;
        case StartUpResult::Running:
            break;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        book.form().move(screen->availableGeometry().center() - book.form().rect().center());
    book.form().show();
    return app.exec();
}
