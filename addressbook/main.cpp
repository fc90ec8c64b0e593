#include <QApplication>
#include <QScreen>

#include "addressbook/finding/CheckMarks.h"
#include "addressbook/window/AddressBook.h"
#include "addressbook/window/DataFieldNames.h"
#include "addressbook/window/ToolbarCommands.h"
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
    addressbook::window::ToolbarCommands toolbar(book.form(), shell, book.recordList(),
                                                 book.editing());
    addressbook::window::DataFieldNames dataFieldNames(book.form(), dialogs);
    addressbook::finding::CheckMarks checkMarks(book.form(), dialogs, book.recordList(),
                                                book.editing());

    switch (book.StartUp()) {
        case StartUpResult::AnotherCopyRunning:
            return 0;
        case StartUpResult::FolderFailure:
            return 1;
        case StartUpResult::Running:
            break;
    }
    // The settings file has given the data fields their names.
    dataFieldNames.RebuildFieldLists();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        book.form().move(screen->availableGeometry().center() - book.form().rect().center());
    book.form().show();
    return app.exec();
}
