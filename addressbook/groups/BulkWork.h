#pragma once

#include <QString>
#include <QStringList>

namespace platform::dialogs {
class Dialogs;
}

namespace addressbook::groups {

// The records a bulk operation of the group panels takes: with `checkedOnly` every entry
// except those that begin with "□" (an entry with neither mark is taken), otherwise all.
QStringList SelectedEntries(const QStringList& entries, bool checkedOnly);

// The files of `folder` whose names do not decode (see UndecodableFileNames) that the
// selection rule of SelectedEntries takes. The record list shows such a file under a name that
// leads to no file, so a bulk operation cannot take it.
QStringList SelectedUndecodableEntries(const QString& folder, bool checkedOnly);

// The file names of the paths.
QStringList FileNamesOf(const QStringList& paths);

// A message of the group panels without an icon, titled with the main window caption.
void Tell(platform::dialogs::Dialogs& dialogs, const QString& text);
// A Yes/No question without an icon; true for Yes.
bool AskWithoutIcon(platform::dialogs::Dialogs& dialogs, const QString& text);
// Tells which entries a bulk operation could not handle: `what` ("コピー", "削除") and the
// first ten entries, then how many more.
void ReportFailedEntries(platform::dialogs::Dialogs& dialogs, const QString& what,
                         const QStringList& entries);
// Tells which entries a bulk operation left because their file names do not decode: `what`
// ("コピー", "削除") and the entries; nothing without entries.
void ReportUndecodableEntries(platform::dialogs::Dialogs& dialogs, const QString& what,
                              const QStringList& entries);

}  // namespace addressbook::groups
