/*
 * Covers the differences between Windows and other systems in program names, folder joining,
 * command-line splitting and the executable check. The functions share no state, and the system's
 * branch is chosen at compile time.
 */
#include "platform/system/SystemShell.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>

// shellapi.h needs the types of windows.h, so it comes after it.
#include <shellapi.h>
#endif

namespace platform::system {

QString ProgramFileName(const QString& baseName) {
#ifdef Q_OS_WIN
    return baseName + QStringLiteral(".exe");
#else
    return baseName;
#endif
}

QString JoinPath(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/')) return folder + name;
#ifdef Q_OS_WIN
    // A folder given in the system's own form ("D:\Data\" in "kumopath.txt").
    if (folder.endsWith(u'\\')) return folder + name;
#endif
    return folder + u'/' + name;
}

QStringList SplitCommandLine(const QString& commandLine) {
#ifdef Q_OS_WIN
    // CommandLineToArgvW answers an empty string with the running executable's path, so a blank
    // line is caught first.
    if (commandLine.trimmed().isEmpty()) return {};
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(reinterpret_cast<LPCWSTR>(commandLine.utf16()), &count);
    QStringList split;
    // On failure the pointer is null: the loop is skipped, LocalFree accepts null and the list
    // stays empty.
    for (int word = 0; words && word < count; ++word)
        split.append(QString::fromWCharArray(words[word]));
    LocalFree(words);
    return split;
#else
    return QProcess::splitCommand(commandLine);
#endif
}

bool IsExecutableFile(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
#endif
}

}  // namespace platform::system
