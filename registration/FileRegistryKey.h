#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "registration/ComponentSystem.h"

namespace registration {

// A registry key kept as a folder on Linux. Its 32-bit values live in one text file "values",
// one line each: the value name in double quotes (\\, \", \n and \r escaped), "=dword:" and
// eight hex digits. Every change takes an exclusive lock on "values.lock" and replaces the file
// whole, so concurrent helpers lose no count and a crash never leaves a half-written file.
class FileRegistryKey {
  public:
    explicit FileRegistryKey(std::filesystem::path folder);

    // Under the lock: reads the value (none when it is missing or not a 32-bit number), writes
    // what `update` gives as its new value and keeps every other line as it was. The key folder
    // is created when it is missing. False when the key cannot be read or written; the key is
    // then as it was.
    bool UpdateDword(const std::string& name, const ComponentSystem::CountUpdate& update) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace registration
