#include "addressbook/mail/MailLink.h"

#include <QUrl>

#include "platform/system/SystemShell.h"

namespace addressbook::mail {

QString EncodeForMailLink(QStringView addresses) {
    // The characters of a mailto link's address and header values besides the unreserved ones.
    static const QByteArray kKept = QByteArrayLiteral("!$'()*+,;:@");
    return QString::fromLatin1(QUrl::toPercentEncoding(addresses.toString(), kKept));
}

void OpenMailProgram(platform::system::SystemShell& shell, bool bcc, const QString& addresses) {
    shell.openWithHandler((bcc ? QStringLiteral("mailto:?bcc=") : QStringLiteral("mailto:?cc=")) +
                          EncodeForMailLink(addresses));
}

void OpenMailTo(platform::system::SystemShell& shell, const QString& address) {
    shell.openWithHandler(QStringLiteral("mailto:") + EncodeForMailLink(address));
}

}  // namespace addressbook::mail
