#pragma once

#include <QtGlobal>

namespace platform::system {

// Settings of Qt itself that must be in place before the application object exists.
inline void PrepareQtEnvironment() {
#ifdef _WIN32
    // With MinGW's thread-local storage, Qt's regular-expression JIT crashes when a worker thread
    // that used a regular expression ends; the interpreter gives the same matches.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}

}  // namespace platform::system
