// Host names stored as CP932 bytes (an archive unpacked from Windows, a share
// mounted with a Shift-JIS character set): found by their program names, and
// brought back into the program's form as the bytes they are.
#include "cp932names.h"
#include "platform/copyengine.h"
#include "platform/filesystem.h"
#include "platform/lookupscope.h"
#include "tests/support/tempfolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace platform {
namespace {

using test::kSofuto;
using test::kSofutoUtf8;

// "ソフエ" in CP932: "エ" is 0x83 0x47 and "ト" 0x83 0x67, so the two names
// differ only where a trail byte reads as an ASCII letter ("G" and "g").
const std::string kSofue = "\x83\x5C\x83\x74\x83\x47";

class StoredCp932 : public test::DriveCTest, public ::testing::WithParamInterface<bool> {
protected:
    StoredCp932() {
        if (GetParam())
            m_scope.emplace();
    }

private:
    std::optional<LookupScope> m_scope;
};

TEST_P(StoredCp932, ANameStoredInCp932IsFoundByItsProgramName) {
    c.file("NC/" + kSofuto + ".NC", "raw");
    c.file("NC/" + kSofuto + "/A.NC", "in a raw folder");
    EXPECT_EQ(HostPath("C:\\NC\\" + kSofuto + ".NC"), c / ("NC/" + kSofuto + ".NC"));
    EXPECT_EQ(HostPath("C:\\nc\\" + kSofuto + ".nc"), c / ("NC/" + kSofuto + ".NC"));
    EXPECT_EQ(HostPath("C:\\NC\\" + kSofuto + "\\a.nc"), c / ("NC/" + kSofuto + "/A.NC"));
    EXPECT_TRUE(FileExists("C:\\NC\\" + kSofuto + ".NC"));
    EXPECT_EQ(FindFirstEntry("C:\\NC\\*.NC")->name, kSofuto + ".NC");
}

TEST_P(StoredCp932, TheUtf8NameWinsOverTheCp932Bytes) {
    c.file("NC/" + kSofuto + ".NC");
    c.file("NC/" + kSofutoUtf8 + ".NC");
    EXPECT_EQ(HostPath("C:\\NC\\" + kSofuto + ".NC"), c / ("NC/" + kSofutoUtf8 + ".NC"));
    c.file("NC/" + kSofutoUtf8 + ".nc");
    EXPECT_EQ(HostPath("C:\\NC\\" + kSofuto + ".Nc"), c / ("NC/" + kSofutoUtf8 + ".NC"));
}

// A trail byte that reads as an ASCII letter is no letter: "ト" is no case
// variant of "エ".
TEST_P(StoredCp932, TrailBytesNeverMatchAsLetters) {
    c.file("NC/" + kSofue + ".nc");
    EXPECT_FALSE(FileExists("C:\\NC\\" + kSofuto + ".NC"));
    EXPECT_EQ(HostPath("C:\\NC\\" + kSofue + ".NC"), c / ("NC/" + kSofue + ".nc"));
}

INSTANTIATE_TEST_SUITE_P(Scopes, StoredCp932, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InAScope" : "Alone"; });

using StoredCp932Paths = test::DriveCTest;

TEST_F(StoredCp932Paths, HostPathsComeBackAsTheBytesTheyAre) {
    EXPECT_EQ(ProgramPathOf(c / ("NC/" + kSofuto + "/" + kSofutoUtf8 + ".NC")),
              "C:\\NC\\" + kSofuto + "\\" + kSofuto + ".NC");
    EXPECT_EQ(ProgramTextOf("a/" + kSofuto + "/\xC3\xA9/" + kSofutoUtf8),
              "a/" + kSofuto + "/?/" + kSofuto);
    std::filesystem::current_path(c.path());
    EXPECT_EQ(ProgramPathOfArgument(kSofuto + ".LST"), kSofuto + ".LST");
    EXPECT_EQ(ProgramPathOfArgument(c / (kSofuto + ".LST")), "C:\\" + kSofuto + ".LST");
}

// The target keeps the source's bytes, and "ソフエ.NC" in the destination is
// another file, not a case variant to be replaced.
TEST_F(StoredCp932Paths, ACopyKeepsTheStoredBytesAsItsName) {
    c.file("NC/" + kSofuto + ".NC", "raw");
    c.folder("OUT");
    c.file("OUT/" + kSofue + ".NC", "another file");
    const std::vector<CopyJob> jobs = PlanCopy({"C:\\NC\\" + kSofuto + ".nc"}, "C:\\OUT");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].name, kSofuto + ".nc");
    EXPECT_EQ(jobs[0].source, c / ("NC/" + kSofuto + ".NC"));
    EXPECT_EQ(jobs[0].target, c / ("OUT/" + kSofuto + ".NC"));
    EXPECT_FALSE(jobs[0].targetTaken);
    const std::vector<CopyJob> matched = PlanCopy({"C:\\NC\\*"}, "C:\\OUT");
    ASSERT_EQ(matched.size(), 1u);
    EXPECT_EQ(matched[0].name, kSofuto + ".NC");
}

} // namespace
} // namespace platform
