#include "addressbook/window/FailedEntries.h"

namespace addressbook::window {
namespace {

// The message names at most this many entries.
constexpr int kEntriesShown = 10;

}  // namespace

QString FailedEntriesText(const QString& firstLine, const QStringList& entries) {
    QString text = firstLine + QStringLiteral(
                                   "\r\nファイルが使用中か、書き込みのできない場所にあります。"
                                   "\r\n");
    for (const QString& entry : entries.mid(0, kEntriesShown))
        text += QStringLiteral("\r\n") + entry;
    if (entries.size() > kEntriesShown)
        text += QStringLiteral("\r\nほか%1件").arg(entries.size() - kEntriesShown);
    return text;
}

}  // namespace addressbook::window
