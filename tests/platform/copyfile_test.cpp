#include "platform/posix/copyfile.h"
#include "platform/posix/heldcopies.h"
#include "tests/platform/copyfixture.h"
#include "tests/platform/scriptedcopyclient.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace platform::posix {
namespace {

using Names = std::vector<std::string>;

// Both kinds of temporary must leave the same results.
class CopyFileToTest : public test::CopyTest, public ::testing::WithParamInterface<Temporary> {
protected:
    FileCopyResult copyTo(const std::string& source, const std::string& target) {
        return copyTo(source, target, access(target.c_str(), F_OK) == 0);
    }
    FileCopyResult copyTo(const std::string& source, const std::string& target, bool replacing) {
        return withSource(source, [&](int in, const struct stat& info) {
            return CopyFileTo(in, info, target, replacing, client, GetParam());
        });
    }
    // Holds the copy of `source` to `target` (a new name) in `held`.
    FileCopyResult hold(const std::string& source, const std::string& target) {
        return withSource(source, [&](int in, const struct stat& info) {
            std::unique_ptr<HeldCopy> copy;
            const FileCopyResult result = HoldCopy(in, info, target, false, client, copy, GetParam());
            if (copy)
                held.hold(std::move(copy));
            return result;
        });
    }
    // Settles what is held, going on after as many files as `goOn` says.
    std::vector<FileCopyResult> settle(std::size_t goOn = SIZE_MAX) {
        std::vector<FileCopyResult> settled;
        held.settle(client, [&](const FileCopyResult& result) {
            settled.push_back(result);
            return settled.size() < goOn;
        });
        return settled;
    }

    template <typename Copy> static FileCopyResult withSource(const std::string& source, Copy copy) {
        const int in = open(source.c_str(), O_RDONLY);
        struct stat info;
        fstat(in, &info);
        const FileCopyResult result = copy(in, info);
        close(in);
        return result;
    }

    test::ScriptedCopyClient client;
    HeldCopies held;
};

bool Whole(const FileCopyResult& result) {
    return !result.cancelled && !result.error;
}

TEST_P(CopyFileToTest, PutsTheWholeFileUnderItsNameOnly) {
    const std::string source = c.file("SRC/A.NC", std::string(20 << 20, 'a'));
    setModified(source, {1234567890, 5});
    for (const bool existing : {false, true}) {
        if (existing)
            c.file("DST/A.NC", "old");
        const FileCopyResult result = copyTo(source, c / "DST/A.NC");
        EXPECT_FALSE(result.cancelled || result.error) << existing;
        EXPECT_EQ(contents(c / "DST/A.NC"), contents(source)) << existing;
        EXPECT_EQ(modified(c / "DST/A.NC").tv_sec, 1234567890) << existing;
        EXPECT_EQ(entries(c / "DST"), Names{"A.NC"}) << existing;
    }
}

// Held in its temporary until settled, then read back and named: a whole
// chunk, chunks and a part, nothing, and a file too large to keep its bytes,
// whose source is read again.
TEST_P(CopyFileToTest, AHeldCopyTakesItsNameOnlyOnceReadBack) {
    const std::size_t sizes[] = {1 << 20, (3 << 20) + 7, 0, 9 << 20};
    Names names;
    for (const std::size_t size : sizes) {
        names.push_back(std::to_string(size) + ".NC");
        const std::string source = c.file("SRC/" + names.back(), std::string(size, 'v'));
        EXPECT_TRUE(hold(source, c / ("DST/" + names.back())).held) << size;
    }
    EXPECT_FALSE(std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return access((c / ("DST/" + name)).c_str(), F_OK) == 0;
    }));
    const std::vector<FileCopyResult> settled = settle();
    ASSERT_EQ(settled.size(), std::size(sizes));
    EXPECT_TRUE(std::all_of(settled.begin(), settled.end(), Whole));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(entries(c / "DST"), names);
    for (const std::string& name : names)
        EXPECT_EQ(contents(c / ("DST/" + name)), contents(c / ("SRC/" + name))) << name;
}

// Told to stop, or cancelled, the settling leaves no temporary of the files
// it did not name.
TEST_P(CopyFileToTest, HeldCopiesNotReadBackLeaveNothing) {
    struct Case {
        const char* what;
        std::size_t goOn;
        bool cancel;
        std::size_t told;
        Names placed;
    };
    const Case cases[] = {
        {"stopped after the first", 1, false, 1, {"A.NC"}},
        {"cancelled", SIZE_MAX, true, 1, {}},
    };
    const std::string source = c.file("SRC/A.NC", "a");
    for (const Case& each : cases) {
        std::filesystem::remove_all(c / "DST");
        std::filesystem::create_directory(c / "DST");
        for (const char* name : {"A.NC", "B.NC", "C.NC"})
            hold(source, c / ("DST/" + std::string(name)));
        client.cancelAfter = each.cancel ? std::optional<std::uint64_t>(0) : std::nullopt;
        client.starting(0); // the user cancels here when the case says so
        EXPECT_EQ(settle(each.goOn).size(), each.told) << each.what;
        EXPECT_EQ(entries(c / "DST"), each.placed) << each.what;
    }
}

TEST_P(CopyFileToTest, ACancelLeavesTheTargetAsItWas) {
    const std::string source = c.file("SRC/A.NC", std::string(20 << 20, 'a'));
    client.cancelAfter = 1;
    EXPECT_TRUE(copyTo(source, c / "DST/NEW.NC").cancelled);
    c.file("DST/OLD.NC", "old");
    EXPECT_TRUE(copyTo(source, c / "DST/OLD.NC").cancelled);
    EXPECT_EQ(contents(c / "DST/OLD.NC"), "old");
    EXPECT_EQ(entries(c / "DST"), Names{"OLD.NC"});
}

TEST_P(CopyFileToTest, AFolderThatIsGoneIsAWriteError) {
    const std::string source = c.file("SRC/A.NC", "a");
    const FileCopyResult result = copyTo(source, c / "NONE/A.NC");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->kind, CopyError::Kind::Write);
    EXPECT_EQ(result.error->code, ENOENT);
}

TEST_P(CopyFileToTest, ANameTakenSinceThePlanIsKept) {
    const std::string source = c.file("SRC/A.NC", "new");
    c.file("DST/A.NC", "meanwhile");
    const FileCopyResult result = copyTo(source, c / "DST/A.NC", false);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, EEXIST);
    EXPECT_EQ(contents(c / "DST/A.NC"), "meanwhile");
    EXPECT_EQ(entries(c / "DST"), Names{"A.NC"});
}

INSTANTIATE_TEST_SUITE_P(Temporaries, CopyFileToTest,
                         ::testing::Values(Temporary::Unnamed, Temporary::Named),
                         [](const auto& info) {
                             return info.param == Temporary::Unnamed ? "Unnamed" : "Named";
                         });

} // namespace
} // namespace platform::posix
