#include "registration/ComponentRegistration.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace registration {
namespace {

constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();

// Records what the helper asks of the system; counts held as none stand for unreadable ones.
class RecordingComponentSystem final : public ComponentSystem {
  public:
    std::set<std::string> files;
    bool visible = false;
    std::vector<std::string> starts;
    std::map<std::string, std::optional<std::uint32_t>> counts;

    bool FileExists(const helpers::Text& path) const override { return files.contains(path); }
    bool VisibleRegistrationRequested() const override { return visible; }
    void StartRegistrationTool(bool silent, const helpers::Text& path) override {
        starts.push_back((silent ? "/s " : "") + path);
    }
    void UpdateSharedUseCount(const helpers::Text& path, const CountUpdate& update) override {
        const auto found = counts.find(path);
        counts[path] = update(found == counts.end() ? std::nullopt : found->second);
    }
};

TEST(ComponentRegistrationTest, NextSharedUseCountCountsTheFirstInstallationAsOne) {
    struct Case {
        std::optional<std::uint32_t> current;
        std::uint32_t next;
    };
    for (const Case& c : std::initializer_list<Case>{
             {std::nullopt, 2}, {0, 2}, {1, 2}, {2, 3}, {3, 4}, {kMax - 1, kMax}, {kMax, kMax}})
        EXPECT_EQ(NextSharedUseCount(c.current), c.next) << c.current.value_or(99);
}

TEST(ComponentRegistrationTest, OnlyDllAndOcxInAnyCaseAreRegistered) {
    struct Case {
        const char* path;
        bool registered;
    };
    for (const Case& c : std::initializer_list<Case>{{"/opt/k/a.dll", true},
                                                     {"/opt/k/a.DLL", true},
                                                     {"/opt/k/a.OCX", true},
                                                     {"/opt/k/a.oCx", true},
                                                     {"/opt/k/a.exe", false},
                                                     {"/opt/k/adll", false},
                                                     {"/opt/k/a.dll.bak", false}}) {
        RecordingComponentSystem system;
        system.files = {c.path};
        RunComponentRegistration(c.path, system);
        EXPECT_EQ(system.starts, c.registered
                                     ? std::vector<std::string>{std::string("/s ") + c.path}
                                     : std::vector<std::string>{})
            << c.path;
        EXPECT_EQ(system.counts.at(c.path), 2u) << c.path;
    }
}

TEST(ComponentRegistrationTest, EmptyCommandLineAndMissingFileTouchNothing) {
    for (const char* commandLine : {"", "\"\"", "/opt/k/missing.dll", "\"/opt/k/missing.dll\""}) {
        RecordingComponentSystem system;
        system.files = {"/opt/k/other.dll"};
        RunComponentRegistration(commandLine, system);
        EXPECT_TRUE(system.starts.empty()) << commandLine;
        EXPECT_TRUE(system.counts.empty()) << commandLine;
    }
}

TEST(ComponentRegistrationTest, QuotedPathWithSpacesIsRegisteredAndCountedWithoutQuotes) {
    RecordingComponentSystem system;
    system.files = {"/opt/My Apps/c.ocx"};
    RunComponentRegistration("\"/opt/My Apps/c.ocx\"", system);
    RunComponentRegistration("/opt/My Apps/c.ocx", system);
    EXPECT_EQ(system.starts, (std::vector<std::string>(2, "/s /opt/My Apps/c.ocx")));
    EXPECT_EQ(system.counts,
              (std::map<std::string, std::optional<std::uint32_t>>{{"/opt/My Apps/c.ocx", 3}}));
}

TEST(ComponentRegistrationTest, SwitchFileMakesTheRegistrationVisible) {
    RecordingComponentSystem system;
    system.files = {"/opt/k/a.dll"};
    system.visible = true;
    RunComponentRegistration("/opt/k/a.dll", system);
    EXPECT_EQ(system.starts, std::vector<std::string>{"/opt/k/a.dll"});
}

TEST(ComponentRegistrationTest, StoredCountsGoUpByOneAndUnreadableOnesCountAsOne) {
    RecordingComponentSystem system;
    system.files = {"/k/three.exe", "/k/zero.exe", "/k/unreadable.exe"};
    system.counts = {{"/k/three.exe", 3}, {"/k/zero.exe", 0}, {"/k/unreadable.exe", std::nullopt}};
    for (const auto& file : system.files) RunComponentRegistration(file, system);
    EXPECT_EQ(system.counts,
              (std::map<std::string, std::optional<std::uint32_t>>{
                  {"/k/three.exe", 4}, {"/k/zero.exe", 2}, {"/k/unreadable.exe", 2}}));
}

}  // namespace
}  // namespace registration
