#pragma once

#include <QString>
#include <QStringList>

namespace addressbook::window {

// The warning text that names the records whose files an operation could not change: the
// first line, the usual reason, the first ten entries and how many more there were.
QString FailedEntriesText(const QString& firstLine, const QStringList& entries);

}  // namespace addressbook::window
