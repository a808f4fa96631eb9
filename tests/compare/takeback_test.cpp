#include "compare/takeback.h"
#include "platform/fileread.h"
#include "tests/support/programfolder.h"

#include <gtest/gtest.h>

namespace compare {
namespace {

class TakeBackTest : public ::testing::Test {
protected:
    TakeBackRequest request(std::string replacement, std::string note = {}) const {
        return {folder / "\\NC\\O1000.NC",
                "O1000\r\nX1.\r\n",
                std::move(replacement),
                "_old",
                "mori",
                std::move(note),
                kTime};
    }
    std::string read(const std::string& path) const {
        return platform::ReadFileStart(path).value_or("(none)");
    }

    static constexpr std::time_t kTime = 1714545012;
    platform::test::ProgramFolder folder;
};

TEST_F(TakeBackTest, KeepsThePreviousVersionThenReplacesAndLogs) {
    folder.file("\\NC\\O1000.NC", "O1000\r\nX1.\r\n");
    const std::string stamp = LocalTime(kTime, "%Y%m%d-%H%M%S");
    const TakenBack first = TakeBack(request("O1000\r\nX2.\r\n", "feed\tlower\r\n"));
    EXPECT_EQ(first.kept, folder / "\\NC\\_old\\O1000_" + stamp + ".NC");
    EXPECT_TRUE(first.logged);
    EXPECT_EQ(read(first.kept), "O1000\r\nX1.\r\n");
    EXPECT_EQ(read(folder / "\\NC\\O1000.NC"), "O1000\r\nX2.\r\n");
    const TakenBack second = TakeBack(request("O1000\r\nX3.\r\n"));
    EXPECT_EQ(second.kept, folder / "\\NC\\_old\\O1000_" + stamp + "-2.NC");
    const std::string day = LocalTime(kTime, "%Y-%m-%d\t%H:%M:%S");
    EXPECT_EQ(read(folder / "\\NC\\_old\\takeback.log"),
              day + "\tO1000.NC\tmori\t12\t12\tfeed lower  \r\n" + day +
                  "\tO1000.NC\tmori\t12\t12\t\r\n");
}

TEST_F(TakeBackTest, ABadHistoryNameChangesNothing) {
    folder.file("\\NC\\O1000.NC", "O1000\r\nX1.\r\n");
    for (const char* name : {"", "..", "A\\B", "C:"}) {
        TakeBackRequest bad = request("O1000\r\nX2.\r\n");
        bad.historyFolder = name;
        EXPECT_THROW(TakeBack(bad), ProblemError) << name;
    }
    EXPECT_EQ(read(folder / "\\NC\\O1000.NC"), "O1000\r\nX1.\r\n");
}

TEST(TakeBackRefusal, TakesOnlyWhatTheCardChanged) {
    using Kind = Problem::Kind;
    const Problem unreadable(Kind::FileNotRegular, Side::Card);
    const struct {
        State state;
        bool force;
        std::optional<Kind> refusal;
    } cases[] = {
        {State::Changed, false, std::nullopt},          {State::Conflict, true, std::nullopt},
        {State::ChangedHere, true, std::nullopt},       {State::Conflict, false, Kind::Conflict},
        {State::ChangedHere, false, Kind::ChangedHere}, {State::Same, true, Kind::Same},
        {State::Equivalent, true, Kind::Equivalent},    {State::NotOnCard, true, Kind::NotOnCard},
        {State::Unreadable, true, unreadable.kind},
    };
    for (const auto& [state, force, refusal] : cases) {
        ProgramState programState;
        programState.state = state;
        programState.copied = CopiedFile{"E:", "A.NC", "C:\\A.NC", 0, 1714545012};
        if (state == State::Unreadable)
            programState.problem = unreadable;
        const std::optional<Problem> refused = TakeBackRefusal(programState, force);
        SCOPED_TRACE(static_cast<int>(state));
        ASSERT_EQ(refused.has_value(), refusal.has_value());
        if (!refused)
            continue;
        EXPECT_EQ(refused->kind, *refusal);
        // What a forced take-back overrides says since when.
        EXPECT_EQ(refused->copiedAt.has_value(), ForceOverrides(*refusal));
    }
}

} // namespace
} // namespace compare
