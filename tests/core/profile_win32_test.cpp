// The settings file's cases against the Windows profile functions themselves.
#include "platform/fileread.h"
#include "platform/filesystem.h"
#include "tests/core/profilecases.h"
#include "tests/support/programfolder.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using namespace profilecases;

class WindowsProfile : public ::testing::Test {
protected:
    // Each case has a file of its own: Wine keeps the profiles it read in memory.
    std::string write(const std::string& bytes) {
        const std::string name = "\\T" + std::to_string(m_files++) + ".INI";
        folder.file(name, bytes);
        return *platform::HostPath(folder / name);
    }
    static std::string contents(const std::string& path) {
        return platform::ReadFileStart(path).value_or("(unreadable)");
    }
    platform::test::ProgramFolder folder;

private:
    int m_files = 0;
};

// A value that no case holds, so that "missing" reads apart from any value.
constexpr char kMissing[] = "\x01missing";

TEST_F(WindowsProfile, ReadsTheCasesAsTheCodecDoes) {
    for (const ReadCase& c : kReadCases) {
        const std::string path = write(c.file);
        char value[256] = {};
        GetPrivateProfileStringA(c.section, c.key, kMissing, value, sizeof value, path.c_str());
        const std::optional<std::string> read =
            std::string(value) == kMissing ? std::nullopt : std::optional<std::string>(value);
        EXPECT_EQ(read, c.value) << c.file;
    }
}

TEST_F(WindowsProfile, WritesTheCasesAsTheCodecDoes) {
    for (const WriteCase& c : kWriteCases) {
        const std::string path = write(c.file);
        ASSERT_TRUE(WritePrivateProfileStringA(c.section, c.key, c.value, path.c_str()));
        if (c.wineDiffers != nullptr)
            std::printf("intended difference: %s\n", c.wineDiffers);
        else
            EXPECT_EQ(contents(path), c.written) << c.file;
    }
}

} // namespace
