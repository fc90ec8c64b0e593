/*
 * Carries out component registration on Linux with file checks, a spawned tool and a file-backed
 * registry key. The constructor fixes the key's folder and the switch file, and the later calls
 * work from these two. Neither starting the tool nor updating the count reports failure to the
 * caller, so a registration carries on after either.
 */
#include "registration/LinuxComponentSystem.h"

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace registration {

namespace {

// stat follows symbolic links, so a link to a regular file counts, while a folder or a dangling
// link does not.
bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The first executable file of that name in a folder of PATH (an empty entry is the current
// folder, as the shell reads it).
std::optional<std::string> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    for (const std::string& folder : helpers::SplitAt(path, ':')) {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        // The file type is checked too, because X_OK also succeeds for a folder that may be
        // searched.
        if (IsRegularFile(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Each part of the key becomes one folder level: HKEY_LOCAL_MACHINE/SOFTWARE/Microsoft and so on,
// down to SharedDLLs.
std::filesystem::path SharedDllsFolder(const std::filesystem::path& registryFolder) {
    std::filesystem::path folder = registryFolder / "HKEY_LOCAL_MACHINE";
    for (const std::string& part : helpers::SplitAt(std::string(kSharedDllsKey), '\\'))
        folder /= part;
    return folder;
}

}  // namespace

LinuxComponentSystem::LinuxComponentSystem(const std::filesystem::path& registryFolder,
                                           std::filesystem::path switchFile)
    : sharedDlls_(SharedDllsFolder(registryFolder)), switchFile_(std::move(switchFile)) {}

bool LinuxComponentSystem::FileExists(const helpers::Text& path) const {
    return IsRegularFile(path);
}

bool LinuxComponentSystem::VisibleRegistrationRequested() const {
    return IsRegularFile(switchFile_);
}

void LinuxComponentSystem::StartRegistrationTool(bool silent, const helpers::Text& componentPath) {
    const std::optional<std::string> tool = FindOnPath("regsvr32");
    if (!tool) return;
    // posix_spawn takes pointers to writable characters, so the arguments are local strings that
    // must outlive the call. They are not to be changed once their pointers are in the list.
    std::string program = "regsvr32";
    std::string silentSwitch = "/s";
    std::string component = componentPath;
    std::vector<char*> arguments{program.data()};
    if (silent) arguments.push_back(silentSwitch.data());
    arguments.push_back(component.data());
    // The argument list has no length of its own; the null pointer ends it.
    arguments.push_back(nullptr);
    pid_t child = 0;
    // The helper does not wait: the tool runs on after the helper has ended.
    ::posix_spawn(&child, tool->c_str(), nullptr, nullptr, arguments.data(), environ);
}

void LinuxComponentSystem::UpdateSharedUseCount(const helpers::Text& componentPath,
                                                const CountUpdate& update) {
    sharedDlls_.UpdateDword(componentPath, update);
}

std::unique_ptr<ComponentSystem> MachineComponentSystem() {
    return std::make_unique<LinuxComponentSystem>(LinuxComponentSystem::kMachineRegistryFolder,
                                                  LinuxComponentSystem::kVisibleRegistrationSwitch);
}

}  // namespace registration
