#pragma once

#include <QString>
#include <QStringView>

namespace platform::system {
class SystemShell;
}

namespace addressbook::mail {

// The text of a mail address list as a "mailto:" link carries it: every character that the
// link would otherwise read differently ("&", "=", "?", "#", "%", blanks, line breaks,
// characters beyond ASCII) is percent-encoded, so that the mail program receives each address
// as written; "," "@" and the other characters a mail address may hold stay as they are.
QString EncodeForMailLink(QStringView addresses);

// Opens the mail program through the system's handler with "mailto:?cc=" (or "?bcc=") and the
// addresses, without a "to" address.
void OpenMailProgram(platform::system::SystemShell& shell, bool bcc, const QString& addresses);

// Opens the mail program with a mail to the address ("mailto:" alone when it is empty).
void OpenMailTo(platform::system::SystemShell& shell, const QString& address);

}  // namespace addressbook::mail
