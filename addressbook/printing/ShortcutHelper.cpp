/*
 * Builds the command line for a separate helper program that creates or deletes the desktop
 * shortcut, and starts that helper. StartShortcutHelper takes the folders from the shell and the
 * name from the running executable, and ShortcutHelperArgument joins them into one string, which
 * goes out as a single argument.
 */
#include "addressbook/printing/ShortcutHelper.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/text/CharacterForms.h"
#include "store/Version.h"

namespace addressbook::printing {

using platform::system::JoinPath;
using platform::system::ProgramFileName;

QString ShortcutHelperArgument(bool create, const QString& desktopFolder,
                               const QString& programFolder, const QString& programFileName) {
    const QString shortcut = JoinPath(
        desktopFolder, QStringLiteral("Kumohaneアドレス") +
                           platform::text::ToFullWidth(QString::number(store::kMajorVersion)) +
                           QStringLiteral(".lnk"));
    const QString target = JoinPath(programFolder, programFileName);
    // Creating gives 1,"shortcut","target" and deleting gives -1,"shortcut","target"; the quotes
    // and commas are part of the text.
    return (create ? QString() : QStringLiteral("-")) + QStringLiteral("1,\"") + shortcut +
           QStringLiteral("\",\"") + target + u'"';
}

QString RunningProgramFileName() {
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The ending is cut in any letter case, so that ProgramFileName starts from the bare base
    // name.
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)) name.chop(4);
    return ProgramFileName(name);
}

void StartShortcutHelper(platform::system::SystemShell& shell, bool create) {
    const QString programFolder = shell.programFolder();
    shell.startProgram(JoinPath(programFolder, ProgramFileName(QStringLiteral("kibune"))),
                       {ShortcutHelperArgument(create, shell.desktopFolder(), programFolder,
                                               RunningProgramFileName())},
                       programFolder);
}

}  // namespace addressbook::printing
