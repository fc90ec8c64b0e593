/*
 * Finds the user's folders from the environment, starts programs detached and hands files or URLs
 * to what the desktop has registered for them. No state is kept between calls. A target to open is
 * first turned into one URL, and that URL then decides between the web browser and the general
 * desktop handler. A failed start or handler call is traced and comes back as false.
 */
#include "platform/system/DesktopSystemShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include "platform/system/WebBrowser.h"
#include "platform/trace/Trace.h"

namespace platform::system {
namespace {

// A scheme needs two letters at least, so that a drive letter ("C:") is never taken for one.
bool HasUrlScheme(const QString& target) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

// The disk is asked first, so an existing file called "mailto:list" opens as that file and not as
// a URL.
QUrl HandlerUrl(const QString& target) {
    const QFileInfo file(target);
    if (!file.exists() && HasUrlScheme(target)) return QUrl(target, QUrl::TolerantMode);
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

// An HTML document on disk, such as the manuals beside the programs.
bool IsHtmlDocument(const QUrl& url) {
    if (!url.isLocalFile()) return false;
    // suffix() takes what follows the last dot, so "manual.en.HTM" counts as well.
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
    return suffix == QStringLiteral("htm") || suffix == QStringLiteral("html");
}

}  // namespace

QString DesktopSystemShell::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString DesktopSystemShell::appDataFolder() const {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or empty variable is not an absolute path either, so it ends in ~/.config too.
    if (!QDir::isAbsolutePath(folder))
        folder = JoinPath(QDir::homePath(), QStringLiteral(".config"));
    folder = QDir::cleanPath(folder);
    QDir().mkpath(folder);
    return folder;
}

QString DesktopSystemShell::desktopFolder() const {
    const QString folder =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // A home without a desktop folder gets one, so that shortcuts made there appear.
    QDir().mkpath(folder);
    return folder;
}

QString DesktopSystemShell::driveRoot() const { return JoinPath(QDir::homePath(), QString()); }

bool DesktopSystemShell::startProgram(const QString& program, const QStringList& arguments,
                                      const QString& workingFolder) {
    QString executable = program;
    if (!program.contains(u'/') && !workingFolder.isEmpty()) {
        const QFileInfo beside(JoinPath(workingFolder, program));
        // Without a runnable file there the bare name stays, and startDetached looks it up on
        // PATH.
        if (beside.isFile() && beside.isExecutable()) executable = beside.absoluteFilePath();
    }
    const bool started = QProcess::startDetached(executable, arguments, workingFolder);
    if (!started)
        qCInfo(trace::programs, "cannot start %ls with %ls in %ls", qUtf16Printable(executable),
               qUtf16Printable(arguments.join(u' ')), qUtf16Printable(workingFolder));
    return started;
}

bool DesktopSystemShell::openWithHandler(const QString& target) {
    if (target.isEmpty()) return false;
    const QUrl url = HandlerUrl(target);
    // When the browser call returns false, the HTML file still goes to the desktop's general
    // handler below.
    if (IsHtmlDocument(url) && WebBrowser::Open(url)) return true;
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened) qCInfo(trace::programs, "no handler opened %ls", qUtf16Printable(target));
    return opened;
}

}  // namespace platform::system
