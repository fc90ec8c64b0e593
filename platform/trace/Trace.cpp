#include "platform/trace/Trace.h"

namespace platform::trace {

// Warnings and worse are on by default; the trace lines are info and stay off until a rule
// turns them on.
Q_LOGGING_CATEGORY(files, "kumohane.files", QtWarningMsg)
Q_LOGGING_CATEGORY(messages, "kumohane.messages", QtWarningMsg)
Q_LOGGING_CATEGORY(programs, "kumohane.programs", QtWarningMsg)

}  // namespace platform::trace
