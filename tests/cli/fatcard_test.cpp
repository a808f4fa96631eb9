// tessivar-cli copying a job onto real media: a FAT32 card (fusefat), read back
// after the card was taken out and put in again, and a medium that keeps
// something other than what was written.

#include "tests/cli/clifixture.h"
#include "tests/support/fatmedium.h"
#include "tests/support/lyingmedium.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace cli::test {
namespace {

// "copied A.NC" for each line "copied<TAB>Z:\...\A.NC".
std::vector<std::string> Outcomes(const std::string& out) {
    std::vector<std::string> outcomes;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::string path = line.substr(0, line.find('\t', line.find('\t') + 1));
        outcomes.push_back(line.substr(0, line.find('\t')) + ' ' +
                           path.substr(path.rfind('\\') + 1));
    }
    return outcomes;
}

class FatCardTest : public CliTest {
protected:
    FatCardTest() {
        c.file("NC/PARTS/A.NC", "%\r\nO1000\r\nM30\r\n%\r\n");
        c.file("NC/TW/O9500.NC0", "%\r\nO9500\r\nM99\r\n%\r\n");
        c.file("NC/PARTS/BIG.NC", std::string(2 << 20, 'G'));
        list = c.file("JOB.LST", "FILE=C:\\NC\\PARTS\\A.NC\r\nFILE=C:\\NC\\REL\\O9500\r\n"
                                 "FILE=C:\\NC\\PARTS\\BIG.NC ;big\r\n");
    }

    platform::test::FatMedium card;
    std::string list;
};

// Read back or not, every file reaches the card whole.
TEST_F(FatCardTest, CopiesTheJobOntoTheCard) {
    for (const std::vector<std::string>& verify : {std::vector<std::string>{}, {"--verify"}}) {
        const std::string folder = verify.empty() ? "PLAIN" : "VERIFIED";
        std::vector<std::string> args{"copy", list, card / folder};
        args.insert(args.end(), verify.begin(), verify.end());
        const Outcome outcome = run(args);
        EXPECT_EQ(Outcomes(outcome.out),
                  (std::vector<std::string>{"copied A.NC", "copied O9500.NC0", "copied BIG.NC"}))
            << outcome.out << outcome.err;
        EXPECT_EQ(outcome.status, kAllWell);
        card.remount();
        for (const auto& [name, source] : {std::pair{"A.NC", "NC/PARTS/A.NC"},
                                           {"O9500.NC0", "NC/TW/O9500.NC0"},
                                           {"BIG.NC", "NC/PARTS/BIG.NC"}})
            EXPECT_EQ(platform::test::ContentsOf(card / (folder + '/' + name)),
                      platform::test::ContentsOf(c / source))
                << folder << ' ' << name;
    }
}

TEST_F(FatCardTest, AFullCardIsNamedAsSuch) {
    card.fillLeaving(256 << 10);
    const Outcome outcome = run({"copy", list, card / "JOB1"});
    EXPECT_EQ(Outcomes(outcome.out),
              (std::vector<std::string>{"copied A.NC", "copied O9500.NC0", "failed BIG.NC"}))
        << outcome.out;
    EXPECT_NE(outcome.out.find("BIG.NC\tno space left on the medium\n"), std::string::npos)
        << outcome.out;
    EXPECT_EQ(outcome.status, kProblems);
    card.remount();
    EXPECT_EQ(platform::test::ContentsOf(card / "JOB1/A.NC"),
              platform::test::ContentsOf(c / "NC/PARTS/A.NC"));
    EXPECT_FALSE(std::ifstream(card / "JOB1/BIG.NC"));
}

// The medium flips a bit in O9500.NC0: only --verify tells.
TEST_F(CliTest, OnlyAVerifiedCopyFailsTheFileTheMediumKeptWrong) {
    struct Case {
        std::vector<std::string> args; // after the link file
        std::vector<std::string> outcomes;
        int status;
    };
    const platform::test::LyingMedium medium({.flip = "O9500"});
    const Case cases[] = {
        {{medium / "PLAIN"}, {"copied A.NC", "copied O9500.NC0"}, kAllWell},
        {{medium / "VERIFIED", "--verify"}, {"copied A.NC", "failed O9500.NC0"}, kProblems},
    };
    c.file("NC/A.NC", "%\r\nO1000\r\nM30\r\n%\r\n");
    c.file("NC/O9500.NC0", "%\r\nO9500\r\nM99\r\n%\r\n");
    const std::string list = c.file("JOB.LST", "FILE=C:\\NC\\A.NC\r\nFILE=C:\\NC\\O9500.NC0\r\n");
    for (const Case& each : cases) {
        std::vector<std::string> args{"copy", list};
        args.insert(args.end(), each.args.begin(), each.args.end());
        const Outcome outcome = run(args);
        EXPECT_EQ(Outcomes(outcome.out), each.outcomes) << outcome.out;
        EXPECT_EQ(outcome.status, each.status) << outcome.out;
    }
}

// fusefat does not truncate a file opened for rewriting: a changed file is
// written anew, as a control writes it.
void WriteAnew(const std::string& path, const std::string& bytes) {
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(FatCardTest, ComparesDiffsAndTakesBackWhatAControlChanged) {
    c.file("NC/PARTS/B.NC", "%\r\nO0002\r\nG1 X10. F200\r\nM30\r\n%\r\n");
    c.file("NC/PARTS/C.NC", "%\r\nO0003\r\nM30\r\n%\r\n");
    const std::string job =
        c.file("JOB2.LST", "FILE=C:\\NC\\PARTS\\A.NC\r\nFILE=C:\\NC\\PARTS\\B.NC\r\n"
                           "FILE=C:\\NC\\PARTS\\C.NC\r\nFILE=C:\\NC\\PARTS\\BIG.NC\r\n");
    ASSERT_EQ(run({"copy", job, card / "JOB2"}).status, kAllWell);
    card.remount();
    WriteAnew(card / "JOB2/A.NC", "O1000\nM30\n");
    WriteAnew(card / "JOB2/B.NC", "%\nO0002\nG1 X12. F200\nM30\n%\n");
    std::filesystem::remove(card / "JOB2/C.NC");
    WriteAnew(card / "JOB2/NEW.NC", "O9\n");
    card.remount();

    const Outcome compared = run({"compare", job, card / "JOB2"});
    EXPECT_EQ(compared.out, "equivalent\tA.NC\nchanged\tB.NC\nnot-on-card\tC.NC\nsame\tBIG.NC\n"
                            "extra\tNEW.NC\n")
        << compared.err;
    const Outcome diff = run({"diff", job, card / "JOB2", "B.NC"});
    EXPECT_TRUE(diff.out.starts_with("--- C:\\NC\\PARTS\\B.NC\n+++ ")) << diff.out;
    EXPECT_NE(diff.out.find("@@ -2,3 +2,3 @@\n O0002\n-G1 X10. F200\n+G1 X12. F200\n M30\n"),
              std::string::npos)
        << diff.out;
    const Outcome taken = run({"take-back", job, card / "JOB2", "B.NC", "--note", "X corrected"});
    EXPECT_TRUE(taken.out.starts_with("taken\tB.NC\tC:\\NC\\PARTS\\_old\\B_")) << taken.err;
    EXPECT_EQ(platform::test::ContentsOf(c / "NC/PARTS/B.NC"), "%\nO0002\nG1 X12. F200\nM30\n%\n");
    EXPECT_TRUE(
        run({"compare", job, card / "JOB2"}).out.starts_with("equivalent\tA.NC\nsame\tB.NC\n"));
}

} // namespace
} // namespace cli::test
