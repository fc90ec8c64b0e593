#pragma once

namespace store {

inline constexpr int kMajorVersion = 27;
inline constexpr int kMinorVersion = 0;

// Releases before major version 14 had 30 groups; later ones have 60.
constexpr int GroupCount(int majorVersion = kMajorVersion) { return majorVersion < 14 ? 30 : 60; }

}  // namespace store
