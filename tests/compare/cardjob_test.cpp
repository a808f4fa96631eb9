#include "compare/cardjob.h"
#include "platform/fileread.h"
#include "platform/filesystem.h"
#include "tests/support/programfolder.h"
#include "text/programpath.h"

#include <gtest/gtest.h>

namespace compare {
namespace {

using Kind = Problem::Kind;

const TakeBackChoice kTakeBack{"_old", "", false};

TEST(ReviewOrder, PutsWhatDiffersOrCannotBeReadFirst) {
    const std::vector<State> states = {State::Same,       State::Changed,    State::NotOnCard,
                                       State::Conflict,   State::Equivalent, State::ChangedHere,
                                       State::Unreadable, State::Same};
    EXPECT_EQ(ReviewOrder(states), (std::vector<std::size_t>{1, 3, 5, 6, 0, 2, 4, 7}));
    EXPECT_TRUE(ReviewOrder({}).empty());
}

// A library folder NC and a card CARD of drive C:, with a record file.
class CardJobTest : public ::testing::Test {
protected:
    CardJobTest() {
        folder.file("\\NC\\A.NC", kLibrary);
        folder.file("\\CARD\\A.NC", kCard);
    }

    CardJob open() const {
        return OpenCardJob({folder / "\\NC\\A.NC"}, folder / "\\CARD", recordFile);
    }
    std::string read(const std::string& path) const {
        return platform::ReadFileStart(path).value_or("(none)");
    }

    static constexpr const char* kLibrary = "O1\r\nX1.\r\n";
    static constexpr const char* kCard = "O1\r\nX2.\r\n";
    platform::test::ProgramFolder folder;
    platform::SettingsFile recordFile{*platform::HostPath(folder / "\\tessivar.copies")};
};

TEST_F(CardJobTest, ADamagedRecordIsNamedAndNotUsed) {
    ASSERT_TRUE(recordFile.write("tessivar copy record 2\ncut"));
    const CardJob job = open();
    EXPECT_EQ(job.recordDamage, Problem(Kind::RecordCutShort, recordFile.programPath()));
    EXPECT_EQ(job.pairing.programs.size(), 1u);
    // Only to pick between programs of one name, it is not read at all here.
    EXPECT_FALSE(
        OpenCardJob({folder / "\\NC\\A.NC"}, folder / "\\CARD", recordFile, RecordUse::Pick)
            .recordDamage);
}

TEST_F(CardJobTest, ReviewsTheChangedProgramsFirstThenTheCardsOtherFiles) {
    folder.file("\\NC\\B.NC", kLibrary);
    folder.file("\\NC\\C.NC", kLibrary);
    folder.file("\\CARD\\C.NC", kLibrary);
    folder.file("\\CARD\\D.NC", kCard); // the library's D.NC went since the search
    folder.file("\\CARD\\NEW.NC", kCard);
    const CardJob job = OpenCardJob({folder / "\\NC\\B.NC", folder / "\\NC\\C.NC",
                                     folder / "\\NC\\A.NC", folder / "\\NC\\D.NC"},
                                    folder / "\\CARD", recordFile);
    const std::vector<ReviewRow> rows = Review(job, {});
    std::vector<std::pair<std::string, State>> shown;
    for (const ReviewRow& row : rows)
        shown.emplace_back(row.name, row.state);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, State>>{{"A.NC", State::Changed},
                                                                 {"D.NC", State::Unreadable},
                                                                 {"B.NC", State::NotOnCard},
                                                                 {"C.NC", State::Same},
                                                                 {"NEW.NC", State::NotOnCard}}));
    EXPECT_EQ(rows[0].program, &job.pairing.programs[2]);
    EXPECT_EQ(rows[1].problem, Problem(Kind::FileNotFound, Side::Library));
    EXPECT_EQ(rows[4].program, nullptr);
}

TEST_F(CardJobTest, ReadsAProgramOnlyWhenBothSidesAreProgramText) {
    const struct {
        const char* name;
        const char* library;
        std::optional<std::string> card;
        std::optional<Problem> problem;
    } cases[] = {
        {"TEXT.NC", kLibrary, kCard, std::nullopt},
        {"GONE.NC", kLibrary, std::nullopt, Problem(Kind::NotOnCard)},
        {"BINARY.NC", kLibrary, std::string("O1\0", 3), Problem(Kind::FileNulBytes, Side::Card)},
        {"KANA.NC", "O1\r\n\x80\r\n", kCard, Problem(Kind::FileNotCp932, Side::Library, 2)},
    };
    for (const auto& [name, library, card, problem] : cases) {
        folder.file(std::string("\\NC\\") + name, library);
        if (card)
            folder.file(std::string("\\CARD\\") + name, *card);
        const CardJob job = OpenCardJob({folder / "\\NC\\" + name}, folder / "\\CARD", recordFile);
        EXPECT_EQ(ReadCardProgram(job, job.pairing.programs[0], {}).problem, problem) << name;
    }
}

TEST_F(CardJobTest, TakesTheCardsVersionAndRecordsItAsCopied) {
    CardJob job = open();
    const TakeBackOutcome outcome = TakeBackProgram(job, job.pairing.programs[0], {}, kTakeBack);
    ASSERT_TRUE(outcome.taken) << static_cast<int>(outcome.problem->kind);
    EXPECT_EQ(read(folder / "\\NC\\A.NC"), kCard);
    EXPECT_EQ(read(outcome.taken->kept), kLibrary);
    EXPECT_EQ(text::FolderOf(outcome.taken->kept), folder / "\\NC\\_old");
    // The library now holds what the card holds, as the record says.
    folder.file("\\NC\\A.NC", "O1\r\nX3.\r\n");
    EXPECT_EQ(CompareProgram(job.pairing.programs[0], job.pairing.folder, job.record, {}).state,
              State::ChangedHere);
}

TEST_F(CardJobTest, RefusesOrFailsWithoutTouchingTheLibrary) {
    const struct {
        const char* what;
        const char* card;
        TakeBackChoice choice;
        Kind problem;
    } cases[] = {
        {"the same bytes", kLibrary, kTakeBack, Kind::Same},
        {"only rewritten", "%\nO0001\nX1.\n%\n", kTakeBack, Kind::Equivalent},
        {"no folder name for the history", kCard, {"A\\B", "", false}, Kind::HistoryName},
    };
    for (const auto& [what, card, choice, problem] : cases) {
        folder.file("\\CARD\\A.NC", card);
        CardJob job = open();
        const TakeBackOutcome outcome = TakeBackProgram(job, job.pairing.programs[0], {}, choice);
        EXPECT_FALSE(outcome.taken) << what;
        ASSERT_TRUE(outcome.problem) << what;
        EXPECT_EQ(outcome.problem->kind, problem) << what;
        EXPECT_EQ(read(folder / "\\NC\\A.NC"), kLibrary) << what;
        EXPECT_EQ(job.record.find(folder / "\\CARD", "A.NC", folder / "\\NC\\A.NC"), nullptr);
    }
}

TEST_F(CardJobTest, AConflictIsTakenOnlyWhenForced) {
    CopyRecord copied;
    copied.add({folder / "\\CARD", "A.NC", folder / "\\NC\\A.NC", ProgramTextHash("O1\nX0.\n"), 7});
    ASSERT_FALSE(SaveRecord(recordFile, copied));
    CardJob job = open();
    const Pairing& program = job.pairing.programs[0];
    const TakeBackOutcome refused = TakeBackProgram(job, program, {}, kTakeBack);
    ASSERT_TRUE(refused.problem);
    EXPECT_EQ(refused.problem->kind, Kind::Conflict);
    EXPECT_EQ(refused.problem->copiedAt, 7);
    EXPECT_TRUE(TakeBackProgram(job, program, {}, {"_old", "both edited", true}).taken);
    EXPECT_EQ(read(folder / "\\NC\\A.NC"), kCard);
}

// Two library files of one name (in two folders) and the one card file of
// that name: only the one the record says was copied there takes it back.
TEST_F(CardJobTest, OfTwoProgramsOfOneNameOnlyTheCopiedOneTakesTheCardsFile) {
    folder.file("\\LIB\\A.NC", kLibrary);
    const auto openBoth = [&] {
        return OpenCardJob({folder / "\\NC\\A.NC", folder / "\\LIB\\A.NC"}, folder / "\\CARD",
                           recordFile);
    };
    CardJob unrecorded = openBoth();
    ASSERT_TRUE(unrecorded.pairing.programs[1].sharesName);
    for (const Pairing& program : unrecorded.pairing.programs) {
        const TakeBackOutcome refused =
            TakeBackProgram(unrecorded, program, {}, {"_old", "", true});
        ASSERT_TRUE(refused.problem);
        EXPECT_EQ(refused.problem->kind, Kind::SharedName);
    }
    CopyRecord copied;
    copied.add({folder / "\\CARD", "A.NC", folder / "\\LIB\\A.NC", ProgramTextHash(kLibrary), 7});
    ASSERT_FALSE(SaveRecord(recordFile, copied));
    CardJob job = openBoth();
    const Pairing* lib = FindProgram(job, "a.nc");
    ASSERT_EQ(lib, &job.pairing.programs[1]);
    const CardJob picking = OpenCardJob({folder / "\\NC\\A.NC", folder / "\\LIB\\A.NC"},
                                        folder / "\\CARD", recordFile, RecordUse::Pick);
    EXPECT_EQ(FindProgram(picking, "A.NC"), &picking.pairing.programs[1]);
    EXPECT_EQ(TakeBackProgram(job, job.pairing.programs[0], {}, kTakeBack).problem->kind,
              Kind::SharedName);
    EXPECT_TRUE(TakeBackProgram(job, *lib, {}, kTakeBack).taken);
    EXPECT_EQ(read(folder / "\\LIB\\A.NC"), kCard);
    EXPECT_EQ(read(folder / "\\NC\\A.NC"), kLibrary);
}

} // namespace
} // namespace compare
