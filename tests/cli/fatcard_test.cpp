// tessivar-cli copying a job onto a real FAT32 card (fusefat), read back after
// the card was taken out and put in again.

#include "tests/cli/clifixture.h"
#include "tests/support/fatmedium.h"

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

TEST_F(FatCardTest, CopiesTheJobOntoTheCard) {
    const Outcome outcome = run({"copy", list, card / "JOB1"});
    EXPECT_EQ(Outcomes(outcome.out),
              (std::vector<std::string>{"copied A.NC", "copied O9500.NC0", "copied BIG.NC"}))
        << outcome.out << outcome.err;
    EXPECT_EQ(outcome.status, kAllWell);
    card.remount();
    EXPECT_EQ(platform::test::ContentsOf(card / "JOB1/A.NC"),
              platform::test::ContentsOf(c / "NC/PARTS/A.NC"));
    EXPECT_EQ(platform::test::ContentsOf(card / "JOB1/O9500.NC0"),
              platform::test::ContentsOf(c / "NC/TW/O9500.NC0"));
    EXPECT_EQ(platform::test::ContentsOf(card / "JOB1/BIG.NC"),
              platform::test::ContentsOf(c / "NC/PARTS/BIG.NC"));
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

} // namespace
} // namespace cli::test
