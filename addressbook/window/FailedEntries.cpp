/*
 * Builds Japanese warning texts, one naming the entries an operation failed on and one naming an
 * exchange file's path, with CRLF between their lines.
 */
#include "addressbook/window/FailedEntries.h"

#include "store/RecordFile.h"

namespace addressbook::window {

QString FailedEntriesText(const QString& firstLine, const QStringList& entries) {
    return firstLine +
           QStringLiteral("\r\nファイルが使用中か、書き込みのできない場所にあります。\r\n\r\n") +
           store::ListedEntries(entries);
}

QString ExchangeFileNotWrittenText(const QString& path) {
    return QStringLiteral("連携用のファイルを書き込めなかったため、中止しました。\r\n%1").arg(path);
}

}  // namespace addressbook::window
