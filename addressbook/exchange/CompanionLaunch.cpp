/*
 * Starts the converter from the program folder or, when its file is not there, asks about
 * installing it and opens the maker's home page on Yes.
 */
#include "addressbook/exchange/CompanionLaunch.h"

#include <QDir>
#include <QFileInfo>

#include "store/Maker.h"

namespace addressbook::exchange {

using platform::system::JoinPath;
using platform::system::ProgramFileName;

void OfferInstallation(platform::system::SystemShell& shell, platform::dialogs::Dialogs& dialogs,
                       const platform::dialogs::Message& offer) {
    if (dialogs.showMessage(offer) == platform::dialogs::Answer::Yes)
        shell.openWithHandler(store::kMakerHomePage);
}

void LaunchConverter(platform::system::SystemShell& shell, platform::dialogs::Dialogs& dialogs,
                     const QString& caption) {
    const QString programFolder = shell.programFolder();
    // The current folder belongs to the whole process and changes even when the converter turns
    // out to be missing; relative paths used afterwards resolve against the program folder.
    QDir::setCurrent(programFolder);
    const QString converter = JoinPath(programFolder, ProgramFileName(QStringLiteral("towaro")));
    if (QFileInfo(converter).isFile()) {
        shell.startProgram(converter, {}, programFolder);
        return;
    }
    using namespace platform::dialogs;
    OfferInstallation(
        shell, dialogs,
        {QStringLiteral("トワロ をインストールする必要があります。\r\nインストールしますか？"),
         caption, MessageIcon::None, MessageButtons::YesNo, Answer::Yes});
}

}  // namespace addressbook::exchange
