#pragma once

#include <filesystem>

#include "registration/ComponentSystem.h"
#include "registration/FileRegistryKey.h"

namespace registration {

// Registration on Linux: a "regsvr32" found on PATH, and the shared-use counts in a
// file-backed registry whose machine-wide folder is kMachineRegistryFolder.
class LinuxComponentSystem final : public ComponentSystem {
  public:
    static constexpr const char* kMachineRegistryFolder = "/var/lib/kumohane/registry";
    // The counterpart of the Windows switch file "c:\regsvr32.txt": at the root of the system.
    static constexpr const char* kVisibleRegistrationSwitch = "/regsvr32.txt";

    // The registry folder holds HKEY_LOCAL_MACHINE and its keys as subfolders.
    LinuxComponentSystem(const std::filesystem::path& registryFolder,
                         std::filesystem::path switchFile);

    bool FileExists(const helpers::Text& path) const override;
    bool VisibleRegistrationRequested() const override;
    void StartRegistrationTool(bool silent, const helpers::Text& componentPath) override;
    void UpdateSharedUseCount(const helpers::Text& componentPath,
                              const CountUpdate& update) override;

  private:
    FileRegistryKey sharedDlls_;
    std::filesystem::path switchFile_;
};

}  // namespace registration
