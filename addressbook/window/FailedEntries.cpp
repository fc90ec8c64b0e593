#include "addressbook/window/FailedEntries.h"

namespace addressbook::window {
namespace {

// The message names at most this many entries.
constexpr int kEntriesShown = 10;

}  // namespace

QString ListedEntries(const QStringList& entries) {
    QString text = entries.mid(0, kEntriesShown).join(QStringLiteral("\r\n"));
    if (entries.size() > kEntriesShown)
        text += QStringLiteral("\r\nほか%1件").arg(entries.size() - kEntriesShown);
    return text;
}

QString FailedEntriesText(const QString& firstLine, const QStringList& entries) {
    return firstLine +
           QStringLiteral("\r\nファイルが使用中か、書き込みのできない場所にあります。\r\n\r\n") +
           ListedEntries(entries);
}

QString ExchangeFileNotWrittenText(const QString& path) {
    return QStringLiteral("連携用のファイルを書き込めなかったため、中止しました。\r\n%1").arg(path);
}

}  // namespace addressbook::window
