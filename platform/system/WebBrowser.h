#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform::system {

// The user's web browser as the desktop names it: the application that handles web addresses
// (x-scheme-handler/http). An HTML document on disk is opened there rather than by the handler
// of text/html, which without a registered browser may be a text editor.
class WebBrowser {
  public:
    // The desktop entry of the desktop's web browser ("firefox-esr.desktop" and the like), as
    // xdg-mime names it; empty when there is none.
    static QString DesktopEntryId();
    // The file of a desktop entry, looked up in the XDG data folders; empty when none has it.
    static QString DesktopEntryFile(const QString& id);
    // The program and arguments of the desktop entry's Exec line with the URL put in place of
    // its field code (appended when it has none); empty when the line is empty or malformed.
    static QStringList CommandLineFor(const QString& exec, const QUrl& url);

    // Starts the desktop's web browser with the URL, without waiting. False when no browser
    // is registered or it cannot be started.
    static bool Open(const QUrl& url);
};

}  // namespace platform::system
