#include "registration/FileRegistryKey.h"

#include <gtest/gtest.h>

#include <QDir>

#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace registration {
namespace {

using Count = std::optional<std::uint32_t>;

class FileRegistryKeyTest : public ::testing::Test {
  protected:
    testsupport::TempFolder temp;
    const std::filesystem::path folder = temp.file("HKEY_LOCAL_MACHINE/Key").toStdString();
    FileRegistryKey key{folder};

    // Sets the value to `next` and returns what the key held before.
    Count Exchange(const std::string& name, std::uint32_t next) {
        Count seen = 99;
        EXPECT_TRUE(key.UpdateDword(name, [&](Count current) {
            seen = current;
            return next;
        }));
        return seen;
    }
    QByteArray Values() const { return temp.read("HKEY_LOCAL_MACHINE/Key/values"); }
};

TEST_F(FileRegistryKeyTest, ValuesAreStoredOneLineEachAndReadBack) {
    const std::string odd = "/a \"b\"\\c\nd\re";
    EXPECT_EQ(Exchange("/usr/lib/a.dll", 2), std::nullopt);
    EXPECT_EQ(Exchange(odd, 0xABCDEF01), std::nullopt);
    EXPECT_EQ(Exchange("/usr/lib/a.dll", 3), 2u);
    EXPECT_EQ(Exchange(odd, 7), 0xABCDEF01);
    EXPECT_EQ(Exchange("/usr/lib/A.dll", 1), std::nullopt);
    EXPECT_EQ(Values(),
              "\"/usr/lib/a.dll\"=dword:00000003\n"
              "\"/a \\\"b\\\"\\\\c\\nd\\re\"=dword:00000007\n"
              "\"/usr/lib/A.dll\"=dword:00000001\n");
}

TEST_F(FileRegistryKeyTest, TemporaryFilesOfInterruptedUpdatesAreRemovedByTheNextUpdate) {
    temp.write("HKEY_LOCAL_MACHINE/Key/values.a1B2c3", "\"/usr/lib/a.dll\"=dword:0000");
    temp.write("HKEY_LOCAL_MACHINE/Key/values.Zz9Yy8", "");
    temp.write("HKEY_LOCAL_MACHINE/Key/values.bak", "kept: not one of them");
    EXPECT_EQ(Exchange("/usr/lib/a.dll", 1), std::nullopt);
    EXPECT_EQ(QDir(temp.file("HKEY_LOCAL_MACHINE/Key")).entryList(QDir::Files, QDir::Name),
              (QStringList{"values", "values.bak", "values.lock"}));
}

TEST_F(FileRegistryKeyTest, ValueOfAnotherTypeIsUnreadableAndOtherLinesAreKept) {
    temp.write(
        "HKEY_LOCAL_MACHINE/Key/values",
        "# kept\n\"x\"=sz:hello\n\"y\"=dword:12\n\"z\"=dword:0000000g\n\"w\"=dword:00000005\n");
    EXPECT_EQ(Exchange("x", 2), std::nullopt);
    EXPECT_EQ(Exchange("y", 2), std::nullopt);
    EXPECT_EQ(Exchange("z", 2), std::nullopt);
    EXPECT_EQ(Values(),
              "# kept\n\"x\"=dword:00000002\n\"y\"=dword:00000002\n\"z\"=dword:00000002\n"
              "\"w\"=dword:00000005\n");
}

TEST_F(FileRegistryKeyTest, KeyThatCannotBeReadOrCreatedIsLeftAsItWas) {
    temp.makeFolder("HKEY_LOCAL_MACHINE/Key/values");  // a folder where the file belongs
    EXPECT_FALSE(key.UpdateDword("a", [](Count) { return 2u; }));
    EXPECT_TRUE(QDir(temp.file("HKEY_LOCAL_MACHINE/Key/values")).isEmpty());

    temp.write("file", "not a folder");
    const FileRegistryKey blocked(temp.file("file/Key").toStdString());
    EXPECT_FALSE(blocked.UpdateDword("a", [](Count) { return 2u; }));
    EXPECT_EQ(temp.read("file"), "not a folder");
}

TEST_F(FileRegistryKeyTest, ConcurrentUpdatesLoseNoCount) {
    constexpr int kWriters = 8;
    constexpr int kUpdatesEach = 40;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([this] {
            // Each writer has its own key object, as separate helper processes do.
            const FileRegistryKey own(folder);
            for (int i = 0; i < kUpdatesEach; ++i)
                own.UpdateDword("/usr/lib/shared.dll", [](Count c) { return c.value_or(0) + 1; });
        });
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(Values(), "\"/usr/lib/shared.dll\"=dword:00000140\n");
    EXPECT_EQ(QDir(temp.file("HKEY_LOCAL_MACHINE/Key")).entryList(QDir::Files),
              (QStringList{"values", "values.lock"}));
}

}  // namespace
}  // namespace registration
