#pragma once

#include <string>

// The suite's one version. Standard library only: the helpers, which build without Qt, show it
// too, and the build reads the two numbers from here for the package's version.
namespace store {

inline constexpr int kMajorVersion = 27;
inline constexpr int kMinorVersion = 0;

// Releases before major version 14 had 30 groups; later ones have 60.
constexpr int GroupCount(int majorVersion = kMajorVersion) { return majorVersion < 14 ? 30 : 60; }

// "Ver. " with the major and the two-digit minor version number, as the programs show it.
inline std::string VersionText() {
    return "Ver. " + std::to_string(kMajorVersion) + (kMinorVersion < 10 ? ".0" : ".") +
           std::to_string(kMinorVersion);
}

}  // namespace store
