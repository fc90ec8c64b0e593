#include "platform/system/DesktopSystemShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

// shellapi.h and shlobj.h need the types of windows.h, so they come after it.
#include <shellapi.h>
#include <shlobj.h>

#include "platform/trace/Trace.h"

namespace platform::system {
namespace {

const wchar_t* Wide(const QString& text) { return reinterpret_cast<const wchar_t*>(text.utf16()); }

// A known folder of the current user as the shell has it now (not its default), in the form the
// programs build paths in.
QString KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

// One argument of a command line as the programs' start-up code splits it: quoted when it holds
// a blank or a quote or is empty; a quote is escaped and so are the backslashes before a quote.
QString QuotedArgument(const QString& argument) {
    if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'\t') &&
        !argument.contains(u'"'))
        return argument;
    QString quoted = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') backslashes = backslashes * 2 + 1;
        quoted += QString(backslashes, u'\\') + c;
        backslashes = 0;
    }
    return quoted + QString(backslashes * 2, u'\\') + u'"';
}

// A scheme needs two letters at least, so that a drive letter ("C:") is never taken for one.
bool HasUrlScheme(const QString& target) {
    qsizetype at = 0;
    while (at < target.size() && target[at].isLetterOrNumber() && target[at].unicode() < 0x80) ++at;
    return at >= 2 && at < target.size() && target[at] == u':' && target[0].isLetter();
}

}  // namespace

QString DesktopSystemShell::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString DesktopSystemShell::appDataFolder() const { return KnownFolder(FOLDERID_RoamingAppData); }

QString DesktopSystemShell::desktopFolder() const { return KnownFolder(FOLDERID_Desktop); }

QString DesktopSystemShell::driveRoot() const { return programFolder().left(3); }

bool DesktopSystemShell::startProgram(const QString& program, const QStringList& arguments,
                                      const QString& workingFolder) {
    QString executable = program;
    if (QFileInfo(program).isRelative() && !program.contains(u'/') && !program.contains(u'\\') &&
        !workingFolder.isEmpty()) {
        const QFileInfo beside(JoinPath(workingFolder, program));
        if (beside.isFile()) executable = beside.absoluteFilePath();
    }
    executable = QDir::toNativeSeparators(executable);
    QString commandLine = QuotedArgument(executable);
    for (const QString& argument : arguments) commandLine += u' ' + QuotedArgument(argument);
    // The system may write into the command line.
    std::wstring line = commandLine.toStdWString();
    const QString folder = QDir::toNativeSeparators(workingFolder);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // A normal window with the focus, as the programs of the suite are started.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.isEmpty() ? nullptr : Wide(folder), &startup, &process)) {
        qCInfo(trace::programs, "cannot start %ls in %ls: error %lu", qUtf16Printable(commandLine),
               qUtf16Printable(workingFolder), GetLastError());
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool DesktopSystemShell::openWithHandler(const QString& target) {
    if (target.isEmpty()) return false;
    const QFileInfo file(target);
    const QString opened = !file.exists() && HasUrlScheme(target)
                               ? target
                               : QDir::toNativeSeparators(file.absoluteFilePath());
    // The document's own program opens it, in a normal window, and is not waited for.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, nullptr, Wide(opened), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32) qCInfo(trace::programs, "no handler opened %ls", qUtf16Printable(target));
    return result > 32;
}

}  // namespace platform::system
