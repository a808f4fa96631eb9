// The Win32 services that have no POSIX twin to share a table with.
#include "platform/atomicfile.h"
#include "platform/fileread.h"
#include "platform/filesystem.h"
#include "platform/namedmutex.h"
#include "platform/settingsfile.h"
#include "tests/support/programfolder.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace platform::test {
namespace {

TEST(WindowsSettingsFile, LivesBesideTheExecutable) {
    EXPECT_EQ(SettingsFilePathFor("C:\\NC TOOLS\\tessivar.exe"), "C:\\NC TOOLS\\tessivar.INI");
    EXPECT_EQ(SettingsFilePathFor("C:\\TOOLS.V2\\tessivar"), "C:\\TOOLS.V2\\tessivar.INI");
    const std::string running = ExecutablePath();
    const std::string companion = CompanionSettingsFile("tessivar").hostPath();
    EXPECT_EQ(companion, running.substr(0, running.rfind('\\')) + "\\tessivar.INI");
}

TEST(WindowsSettingsFile, IsReplacedWholeAndNeverWhenReadOnly) {
    const ProgramFolder folder;
    const SettingsFile file(folder / "\\SUB\\T.INI");
    EXPECT_FALSE(file.read());
    ASSERT_TRUE(file.write("[Main]\r\nLeft=1\r\n")); // its folder is made
    ASSERT_TRUE(file.write("[Main]\r\nLeft=2\r\n"));
    EXPECT_EQ(file.read(), "[Main]\r\nLeft=2\r\n");
    EXPECT_EQ(FindAllEntries(folder / "\\SUB\\*").size(), 1u); // no temporary left
    SetFileAttributesA(file.hostPath().c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(file.write("[Main]\r\nLeft=3\r\n"));
    EXPECT_EQ(file.read(), "[Main]\r\nLeft=2\r\n");
    SetFileAttributesA(file.hostPath().c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFiles, OnlyDiskFilesAreRead) {
    EXPECT_FALSE(ReadFileStart("NUL"));
    EXPECT_FALSE(ReadFileStart("CONIN$"));
    const ProgramFolder folder;
    folder.file("\\A.NC", "O1000\r\n");
    EXPECT_EQ(ReadFileStart(folder / "\\A.NC", 3), "O10");
    EXPECT_FALSE(ReadFileStart(folder.root())); // a folder
}

TEST(WindowsNamedMutex, IsOwnedOnceWhileItLives) {
    const std::string name = "tessivar-test-" + std::to_string(GetCurrentProcessId());
    {
        const NamedMutex first(name);
        EXPECT_EQ(first.state(), NamedMutex::State::Owned);
        const NamedMutex second(name);
        EXPECT_EQ(second.state(), NamedMutex::State::HeldElsewhere);
    }
    EXPECT_EQ(NamedMutex(name).state(), NamedMutex::State::Owned);
    EXPECT_EQ(NamedMutex("").state(), NamedMutex::State::Unavailable);
}

} // namespace
} // namespace platform::test
