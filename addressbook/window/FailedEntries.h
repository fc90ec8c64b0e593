#pragma once

#include <QString>
#include <QStringList>

namespace addressbook::window {

// The warning text that names the records whose files an operation could not change: the
// first line, the usual reason, the first ten entries and how many more there were.
QString FailedEntriesText(const QString& firstLine, const QStringList& entries);

// The warning when an exchange file for a companion program could not be written: the
// companion is then not started.
QString ExchangeFileNotWrittenText(const QString& path);

}  // namespace addressbook::window
