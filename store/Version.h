#pragma once

#include <QString>

namespace store {

inline constexpr int kMajorVersion = 27;
inline constexpr int kMinorVersion = 0;

// Releases before major version 14 had 30 groups; later ones have 60.
constexpr int GroupCount(int majorVersion = kMajorVersion) { return majorVersion < 14 ? 30 : 60; }

// "Ver. " with the major and the two-digit minor version number, as the programs show it.
inline QString VersionText() {
    return QStringLiteral("Ver. %1.%2")
        .arg(kMajorVersion)
        .arg(kMinorVersion, 2, 10, QLatin1Char('0'));
}

}  // namespace store
