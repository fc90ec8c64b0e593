#pragma once

#include "registration/ComponentSystem.h"

namespace registration {

// Registration on Windows: "regsvr32.exe" and the SharedDLLs key of the registry.
class WindowsComponentSystem final : public ComponentSystem {
  public:
    bool FileExists(const helpers::Text& path) const override;
    bool VisibleRegistrationRequested() const override;
    void StartRegistrationTool(bool silent, const helpers::Text& componentPath) override;
    void UpdateSharedUseCount(const helpers::Text& componentPath,
                              const CountUpdate& update) override;
};

}  // namespace registration
