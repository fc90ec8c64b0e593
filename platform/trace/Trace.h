#pragma once

#include <QLoggingCategory>

// The trace of failures the programs pass over without a message to the user (a file that
// could not be read or written, a key message that was refused, a program that did not start),
// so that a user's report can be followed up. Everything is logged at the info level, which is
// off unless turned on, e.g. QT_LOGGING_RULES="kumohane.*.info=true".
namespace platform::trace {

// Files: reading, writing, renaming, syncing.
Q_DECLARE_LOGGING_CATEGORY(files)
// Key messages between the programs.
Q_DECLARE_LOGGING_CATEGORY(messages)
// Programs started and documents opened.
Q_DECLARE_LOGGING_CATEGORY(programs)

}  // namespace platform::trace
