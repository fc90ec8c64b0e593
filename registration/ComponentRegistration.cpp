/*
 * Decides how a component is registered and counted, and leaves every system action to the
 * ComponentSystem it is given. The count rule is passed on as a callback, so the system can run it
 * between its own read and write.
 */
#include "registration/ComponentRegistration.h"

#include <limits>

namespace registration {

std::uint32_t NextSharedUseCount(std::optional<std::uint32_t> current) {
    // No count and 0 both become 1 and so return 2; a count of 3 returns 4.
    const std::uint32_t installations = current.value_or(0) == 0 ? 1 : *current;
    if (installations == std::numeric_limits<std::uint32_t>::max()) return installations;
    return installations + 1;
}

bool IsRegisteredByTool(const helpers::Text& path) {
    return helpers::EndsWithIgnoringAsciiCase(path, ".dll") ||
           helpers::EndsWithIgnoringAsciiCase(path, ".ocx");
}

void RegisterComponent(const helpers::Text& path, ComponentSystem& system) {
    if (IsRegisteredByTool(path))
        system.StartRegistrationTool(!system.VisibleRegistrationRequested(), path);
    system.UpdateSharedUseCount(path, NextSharedUseCount);
}

void RunComponentRegistration(const helpers::Text& commandLine, ComponentSystem& system) {
    const helpers::Text path = helpers::WithoutDoubleQuotes(commandLine);
    if (path.empty() || !system.FileExists(path)) return;
    RegisterComponent(path, system);
}

}  // namespace registration
