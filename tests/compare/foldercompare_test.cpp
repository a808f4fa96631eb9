#include "compare/foldercompare.h"
#include "tests/support/programfolder.h"

#include <gtest/gtest.h>

namespace compare {
namespace {

class FolderCompareTest : public ::testing::Test {
protected:
    std::string card() const { return folder / "\\CARD"; }
    std::string library(const char* name) const { return folder / "\\NC\\" + name; }

    platform::test::ProgramFolder folder;
};

TEST_F(FolderCompareTest, PairsEachProgramWithTheFileOfItsName) {
    for (const char* name : {"A.NC", "B.NC", "C.NC"})
        folder.file(std::string("\\NC\\") + name, "O1\r\n");
    folder.file("\\CARD\\a.nc", "O1\r\n");
    folder.file("\\CARD\\C.NC", "O1\r\n");
    folder.file("\\CARD\\NEW.NC", "O9\r\n");
    folder.folder("\\CARD\\SUB");
    const FolderPairing pairing = PairWithFolder(
        {library("A.NC"), library("B.NC"), library("a.nc"), library("C.NC")}, card());
    ASSERT_EQ(pairing.programs.size(), 3u); // a file listed twice is one program
    EXPECT_EQ(pairing.programs[0].name, "A.NC");
    EXPECT_EQ(pairing.programs[0].card, card() + "\\a.nc");
    EXPECT_EQ(pairing.programs[1].card, std::nullopt);
    EXPECT_EQ(pairing.extras, std::vector<std::string>{"NEW.NC"});
    EXPECT_EQ(FindProgram(pairing, "c.nc"), &pairing.programs[2]);
    EXPECT_EQ(FindProgram(pairing, "NEW.NC"), nullptr);
}

// A list may give a file's name with the blanks after it that Windows drops:
// the copy named the card's file without them.
TEST_F(FolderCompareTest, PairsAFileAsWindowsReadsItsPath) {
    folder.file("\\NC\\A.NC", "O1\r\n");
    folder.file("\\CARD\\A.NC", "O1\r\n");
    const FolderPairing pairing = PairWithFolder({library("A.NC    "), library("a.nc. ")}, card());
    ASSERT_EQ(pairing.programs.size(), 1u);
    EXPECT_EQ(pairing.programs[0].name, "A.NC");
    EXPECT_EQ(pairing.programs[0].library, library("A.NC"));
    EXPECT_EQ(pairing.programs[0].card, card() + "\\A.NC");
    EXPECT_TRUE(pairing.extras.empty());
}

TEST_F(FolderCompareTest, AMissingFolderIsAnError) {
    try {
        PairWithFolder({}, folder / "\\NONE");
        ADD_FAILURE() << "paired with a missing folder";
    } catch (const ProblemError& error) {
        EXPECT_EQ(error.problem, Problem(Problem::Kind::FolderMissing, folder / "\\NONE"));
    }
}

struct StateCase {
    const char* what;
    const char* library;
    const char* card;
    std::optional<std::string> copied; // the text recorded as copied
    State state;
};

TEST_F(FolderCompareTest, JudgesEachPairByItsBytesAndTheRecordedCopy) {
    const StateCase cases[] = {
        {"same", "O1\r\nX1\r\n", "O1\r\nX1\r\n", std::nullopt, State::Same},
        {"equivalent", "O1\r\nX1\r\n", "%\nO0001\nX1 \n%\n", std::nullopt, State::Equivalent},
        {"no record", "O1\r\nX1\r\n", "O1\r\nX2\r\n", std::nullopt, State::Changed},
        {"the card changed", "O1\r\nX1\r\n", "O1\r\nX2\r\n", "O1\nX1\n", State::Changed},
        {"the library changed", "O1\r\nX3\r\n", "O1\nX1\n", "O1\r\nX1\r\n", State::ChangedHere},
        {"both changed", "O1\r\nX3\r\n", "O1\r\nX2\r\n", "O1\r\nX1\r\n", State::Conflict},
    };
    for (const StateCase& c : cases) {
        folder.file("\\NC\\A.NC", c.library);
        folder.file("\\CARD\\A.NC", c.card);
        CopyRecord record;
        if (c.copied)
            record.add({card(), "A.NC", library("A.NC"), ProgramTextHash(*c.copied), 1});
        const FolderPairing pairing = PairWithFolder({library("A.NC")}, card());
        const ProgramState state = CompareProgram(pairing.programs[0], card(), record, {});
        EXPECT_EQ(state.state, c.state) << c.what;
        EXPECT_EQ(state.card, c.card) << c.what;
    }
}

TEST_F(FolderCompareTest, NamesWhatCannotBeRead) {
    folder.file("\\CARD\\A.NC", "O1\r\n");
    folder.file("\\CARD\\B.NC", "O1\r\n");
    folder.file("\\NC\\B.NC", "O1\r\n");
    const Pairing missing{"A.NC", library("A.NC"), card() + "\\A.NC"};
    const ProgramState state = CompareProgram(missing, card(), {}, {});
    EXPECT_EQ(state.state, State::Unreadable);
    EXPECT_EQ(state.problem, Problem(Problem::Kind::FileNotFound, Side::Library));
    const Pairing notOnCard{"B.NC", library("B.NC"), std::nullopt};
    EXPECT_EQ(CompareProgram(notOnCard, card(), {}, {}).state, State::NotOnCard);
}

} // namespace
} // namespace compare
