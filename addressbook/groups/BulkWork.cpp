#include "addressbook/groups/BulkWork.h"

#include "addressbook/window/Form1.h"
#include "platform/dialogs/Dialogs.h"
#include "store/RecordName.h"

namespace addressbook::groups {
namespace {

using platform::dialogs::Answer;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;

// The failure message names at most this many entries.
constexpr int kFailedEntriesShown = 10;

}  // namespace

QStringList SelectedEntries(const QStringList& entries, bool checkedOnly) {
    if (!checkedOnly) return entries;
    QStringList selected;
    for (const QString& entry : entries)
        if (!entry.startsWith(store::kUncheckedMark)) selected.append(entry);
    return selected;
}

void Tell(platform::dialogs::Dialogs& dialogs, const QString& text) {
    dialogs.showMessage(
        {text, window::kMainCaption, MessageIcon::None, MessageButtons::Ok, Answer::Ok});
}

bool AskWithoutIcon(platform::dialogs::Dialogs& dialogs, const QString& text) {
    return dialogs.showMessage({text, window::kMainCaption, MessageIcon::None,
                                MessageButtons::YesNo, Answer::Yes}) == Answer::Yes;
}

void ReportFailedEntries(platform::dialogs::Dialogs& dialogs, const QString& what,
                         const QStringList& entries) {
    QString text = QStringLiteral(
                       "次のデータを%1できませんでした。\r\n"
                       "ファイルが使用中か、書き込みのできない場所にあります。\r\n")
                       .arg(what);
    for (const QString& entry : entries.mid(0, kFailedEntriesShown))
        text += QStringLiteral("\r\n") + entry;
    if (entries.size() > kFailedEntriesShown)
        text += QStringLiteral("\r\nほか%1件").arg(entries.size() - kFailedEntriesShown);
    dialogs.warn(text, window::kMainCaption);
}

}  // namespace addressbook::groups
