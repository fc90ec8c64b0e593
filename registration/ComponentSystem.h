#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "helpers/HelperText.h"

namespace registration {

// The key under HKEY_LOCAL_MACHINE that holds the shared-use counts, one value per file path.
inline constexpr std::string_view kSharedDllsKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// What registering a component needs from the system; one implementation per system.
class ComponentSystem {
  public:
    // Gives the new count for the count read (none when it is missing or cannot be read).
    using CountUpdate = std::function<std::uint32_t(std::optional<std::uint32_t>)>;

    virtual ~ComponentSystem() = default;

    // Whether a file (not a folder) exists at the path.
    virtual bool FileExists(const helpers::Text& path) const = 0;
    // Whether the switch file asks for a visible registration.
    virtual bool VisibleRegistrationRequested() const = 0;
    // Starts the registration tool for the component and does not wait for it; "/s" makes it
    // silent. A tool that cannot be started is passed over.
    virtual void StartRegistrationTool(bool silent, const helpers::Text& componentPath) = 0;
    // Reads the shared-use count named by the path and writes what `update` gives for it. A store
    // that cannot be opened or written is left as it was.
    virtual void UpdateSharedUseCount(const helpers::Text& componentPath,
                                      const CountUpdate& update) = 0;
};

// The system the helper runs on, with its machine-wide registry.
std::unique_ptr<ComponentSystem> MachineComponentSystem();

}  // namespace registration
