#pragma once

#include <sys/types.h>

#include <string>

// File writing shared by the Linux implementations of the helpers.
namespace helpers {

// Writes the text to a temporary file beside the target and renames it over the target, so that
// readers see the old or the new file whole. False (and the target as it was) on any failure.
bool ReplaceFile(const std::string& path, const std::string& text, mode_t mode);

}  // namespace helpers
