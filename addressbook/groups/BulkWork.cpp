/*
 * Narrows a folder's entries to those a bulk operation takes, and shows the question before the
 * work and the messages after it.
 */
#include "addressbook/groups/BulkWork.h"

#include <QFileInfo>

#include "addressbook/window/FailedEntries.h"
#include "addressbook/window/WindowFront.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/system/UndecodableFileNames.h"
#include "store/RecordFile.h"
#include "store/RecordName.h"

namespace addressbook::groups {
namespace {

using platform::dialogs::Answer;
using platform::dialogs::MessageButtons;
using platform::dialogs::MessageIcon;

}  // namespace

QStringList SelectedEntries(const QStringList& entries, bool checkedOnly) {
    if (!checkedOnly) return entries;
    QStringList selected;
    // Drops only names that start with the unchecked mark, so a name with neither mark counts as
    // checked.
    for (const QString& entry : entries)
        if (!entry.startsWith(store::kUncheckedMark)) selected.append(entry);
    return selected;
}

QStringList SelectedUndecodableEntries(const QString& folder, bool checkedOnly) {
    // The same filter as for the listed entries, so the report names only files the chosen option
    // would have covered.
    return SelectedEntries(platform::system::UndecodableFileNames(folder), checkedOnly);
}

void Tell(platform::dialogs::Dialogs& dialogs, const QString& text) {
    dialogs.showMessage(
        {text, window::kMainCaption, MessageIcon::None, MessageButtons::Ok, Answer::Ok});
}

bool AskWithoutIcon(platform::dialogs::Dialogs& dialogs, const QString& text) {
    // Every answer but Yes is a refusal, on which the bulk copy and delete return before they
    // touch a file.
    return dialogs.showMessage({text, window::kMainCaption, MessageIcon::None,
                                MessageButtons::YesNo, Answer::Yes}) == Answer::Yes;
}

QStringList FileNamesOf(const QStringList& paths) {
    QStringList names;
    // Order and duplicates stay: equal file names from two folders appear twice.
    for (const QString& path : paths) names.append(QFileInfo(path).fileName());
    return names;
}

void ReportFailedEntries(platform::dialogs::Dialogs& dialogs, const QString& what,
                         const QStringList& entries) {
    // With "コピー" the heading reads "次のデータをコピーできませんでした。". An empty list would still bring up the
    // warning, so callers check first.
    dialogs.warn(window::FailedEntriesText(
                     QStringLiteral("次のデータを%1できませんでした。").arg(what), entries),
                 window::kMainCaption);
}

void ReportUndecodableEntries(platform::dialogs::Dialogs& dialogs, const QString& what,
                              const QStringList& entries) {
    // Lets callers pass their list unchecked, unlike ReportFailedEntries.
    if (entries.isEmpty()) return;
    dialogs.warn(store::UndecodableNamesText(what, entries), window::kMainCaption);
}

}  // namespace addressbook::groups
