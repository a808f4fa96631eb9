#include "platform/filesystem.h"
#include "platform/lookupscope.h"
#include "tests/support/tempfolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace platform {
namespace {

// Each lookup rule holds alike without a scope and inside one.
class LookupRules : public test::DriveCTest, public ::testing::WithParamInterface<bool> {
protected:
    LookupRules() {
        if (GetParam())
            m_scope.emplace();
    }

private:
    std::optional<LookupScope> m_scope;
};

TEST_P(LookupRules, ExactNamesWinThenTheFirstCaseVariantInByteOrder) {
    c.file("LIB/jk/A.NC");
    c.file("LIB/Jk/A.NC");
    c.file("LIB/JK/a.nc");
    c.file("LIB/JK/b.NC");
    c.file("LIB/JK/B.nc");
    EXPECT_EQ(HostPath("C:\\LIB\\Jk\\A.NC"), c / "LIB/Jk/A.NC");
    EXPECT_EQ(HostPath("C:\\lib\\jK\\A.NC"), c / "LIB/JK/a.nc");
    EXPECT_EQ(HostPath("C:\\LIB\\JK\\B.NC"), c / "LIB/JK/B.nc");
    EXPECT_EQ(HostPath("C:\\LIB\\JK\\NEW.NC"), c / "LIB/JK/NEW.NC");
    EXPECT_EQ(HostPath("C:\\LIB\\NONE\\A.NC"), std::nullopt);
    EXPECT_TRUE(FileExists("c:\\lib\\jK\\b.nc"));
    EXPECT_FALSE(FileExists("C:\\LIB\\JK\\C.NC"));
    EXPECT_TRUE(DirectoryExists("C:\\lib\\JK"));
}

TEST_P(LookupRules, WildcardsFindTheFirstMatchInSearchOrder) {
    c.file("LIB/o2.nc");
    c.file("LIB/O1.NC");
    c.folder("LIB/o0.NC");
    const auto found = FindFirstEntry("C:\\lib\\O?.NC");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "o0.NC");
    EXPECT_TRUE(found->isFolder);
    EXPECT_FALSE(FileExists("C:\\LIB\\O?.NC"));
    EXPECT_EQ(FindFirstEntry("C:\\LIB\\*1.nc")->name, "O1.NC");
}

// An unreadable folder (search permission only) still yields its exact names.
TEST_P(LookupRules, AFolderThatCannotBeListedStillYieldsExactNames) {
    c.file("SHUT/A.NC");
    std::filesystem::permissions(c / "SHUT", std::filesystem::perms::owner_exec);
    std::error_code unlistable;
    std::filesystem::directory_iterator(c / "SHUT", unlistable);
    EXPECT_TRUE(FileExists("C:\\SHUT\\A.NC"));
    // Root lists every folder, and so finds the case variant too.
    EXPECT_EQ(FileExists("C:\\SHUT\\a.nc"), !unlistable);
    std::filesystem::permissions(c / "SHUT", std::filesystem::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Scopes, LookupRules, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InAScope" : "Alone"; });

using LookupScopeTest = test::DriveCTest;

// Inside one operation a folder is read once: a case variant that appears
// later is not seen until the next operation.
TEST_F(LookupScopeTest, AFolderIsReadOncePerOperationAndAfreshInTheNext) {
    c.file("LIB/o1.nc");
    {
        const LookupScope operation;
        EXPECT_TRUE(FileExists("C:\\LIB\\O1.NC"));
        c.file("LIB/o2.nc");
        EXPECT_FALSE(FileExists("C:\\LIB\\O2.NC"));
        {
            const LookupScope joined; // nested: the same operation
            EXPECT_FALSE(FileExists("C:\\LIB\\O2.NC"));
        }
        EXPECT_FALSE(FileExists("C:\\LIB\\O2.NC"));
    }
    const LookupScope next;
    EXPECT_TRUE(FileExists("C:\\LIB\\O2.NC"));
}

TEST_F(LookupScopeTest, WildcardsUseTheOperationsListings) {
    c.file("LIB/B.NC");
    {
        const LookupScope operation;
        EXPECT_EQ(FindFirstEntry("C:\\LIB\\*.NC")->name, "B.NC");
        c.file("LIB/A.NC");
        EXPECT_EQ(FindFirstEntry("C:\\LIB\\*.NC")->name, "B.NC");
    }
    EXPECT_EQ(FindFirstEntry("C:\\LIB\\*.NC")->name, "A.NC");
}

TEST_F(LookupScopeTest, AFolderThatTheProgramCreatesIsSeenAtOnce) {
    c.folder("LIB");
    const LookupScope operation;
    EXPECT_FALSE(DirectoryExists("C:\\LIB\\NEW"));
    ASSERT_TRUE(CreateFolder("C:\\lib\\new"));
    EXPECT_TRUE(DirectoryExists("C:\\LIB\\NEW"));
    EXPECT_EQ(HostPath("C:\\LIB\\NEW\\A.NC"), c / "LIB/new/A.NC");
}

} // namespace
} // namespace platform
