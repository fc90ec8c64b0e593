#pragma once

#include <cstdint>
#include <optional>

#include "helpers/HelperText.h"
#include "registration/ComponentSystem.h"

namespace registration {

// The shared-use count after one more installation: a missing or unreadable count, and a count
// of 0, stand for the one installation that put the file there; the count stops at its maximum
// instead of wrapping round to 0.
std::uint32_t NextSharedUseCount(std::optional<std::uint32_t> current);

// Whether the registration tool registers the file: ".dll" and ".ocx" in any case.
bool IsRegisteredByTool(const helpers::Text& path);

// Registers a ".dll" or ".ocx" with the registration tool (silently unless the switch file
// exists) and raises the file's shared-use count; each step goes on when the one before failed.
void RegisterComponent(const helpers::Text& path, ComponentSystem& system);

// What the helper does with its command line: the component's path, double quotes removed so
// that an installer may quote a path with spaces. An empty command line or a path without a file
// ends at once.
void RunComponentRegistration(const helpers::Text& commandLine, ComponentSystem& system);

}  // namespace registration
