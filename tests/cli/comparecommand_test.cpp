// tessivar-cli compare: a job against a folder that a copy filled and a
// control then changed.

#include "tests/cli/clifixture.h"
#include "tests/support/withoutaccessoverride.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace cli::test {
namespace {

class CompareCommandTest : public CliTest {
protected:
    CompareCommandTest() {
        c.file("NC/A.NC", "%\r\nO0001\r\nG1 X1.\r\nM30\r\n%\r\n");
        c.file("NC/B.NC", "%\r\nO0002\r\nG1 X2.\r\nM30\r\n%\r\n");
        c.file("NC/C.NC", "%\r\nO0003\r\nG1 X3.\r\nM30\r\n%\r\n");
        c.file("NC/D.NC", "%\r\nO0004\r\nG1 X4.\r\nM30\r\n%\r\n");
        c.file("NC/E.NC", "%\r\nO0005\r\nG1 X5. (ROUGH)\r\nM30\r\n%\r\n");
        list = c.file("JOB.LST", "FILE=C:\\NC\\A.NC\r\nFILE=C:\\NC\\B.NC\r\nFILE=C:\\NC\\C.NC\r\n"
                                 "FILE=C:\\NC\\D.NC\r\nFILE=C:\\NC\\E.NC\r\n");
        const Outcome copy = run({"copy", list, c / "CARD"});
        EXPECT_EQ(copy.status, kAllWell) << copy.out << copy.err;
    }

    std::string list;
};

TEST_F(CompareCommandTest, SaysForEachProgramWhatChanged) {
    c.file("CARD/B.NC", "O2\nG1 X2.\nM30\n");                     // rewritten by the control
    c.file("CARD/C.NC", "%\r\nO0003\r\nG1 X3.5\r\nM30\r\n%\r\n"); // edited on the machine
    c.file("NC/D.NC", "%\r\nO0004\r\nG1 X4.2\r\nM30\r\n%\r\n");   // edited in the library
    c.file("CARD/E.NC", "%\r\nO0005\r\nG1 X5. (FINISH)\r\nM30\r\n%\r\n"); // a comment only
    c.file("CARD/NEW.NC", "O9\n");
    const Outcome outcome = run({"compare", list, c / "CARD"});
    EXPECT_EQ(outcome.out, "same\tA.NC\nequivalent\tB.NC\nchanged\tC.NC\nchanged-here\tD.NC\n"
                           "changed\tE.NC\nextra\tNEW.NC\n");
    EXPECT_EQ(outcome.status, kProblems);
    EXPECT_EQ(run({"compare", list, c / "CARD", "--ignore-comments"}).out,
              "same\tA.NC\nequivalent\tB.NC\nchanged\tC.NC\nchanged-here\tD.NC\n"
              "equivalent\tE.NC\nextra\tNEW.NC\n");
}

TEST_F(CompareCommandTest, ConflictsWhenBothSidesChanged) {
    c.file("CARD/A.NC", "%\r\nO0001\r\nG1 X1.5\r\nM30\r\n%\r\n");
    c.file("NC/A.NC", "%\r\nO0001\r\nG1 X1.7\r\nM30\r\n%\r\n");
    std::filesystem::remove(c / "CARD/B.NC");
    const Outcome outcome = run({"compare", list, c / "CARD"});
    EXPECT_EQ(outcome.out.substr(0, outcome.out.find("same\tC")),
              "conflict\tA.NC\nnot-on-card\tB.NC\n");
}

TEST_F(CompareCommandTest, WithCallsComparesTheCalledProgramsToo) {
    const std::string caller = "%\r\nO0001\r\nM98 P1002\r\nM30\r\n%\r\n";
    c.file("NC/A.NC", caller);
    c.file("CARD/A.NC", caller);
    c.file("NC/O1002.NC", "O1002\r\nM99\r\n");
    EXPECT_EQ(run({"compare", list, c / "CARD", "--with-calls"}).out,
              "same\tA.NC\nsame\tB.NC\nsame\tC.NC\nsame\tD.NC\nsame\tE.NC\n"
              "not-on-card\tO1002.NC\n");
    EXPECT_EQ(run({"compare", list, c / "CARD"}).out.find("O1002"), std::string::npos);
}

TEST_F(CompareCommandTest, AllAlikeEndsWell) {
    const Outcome outcome = run({"compare", list, c / "CARD"});
    EXPECT_EQ(outcome.status, kAllWell) << outcome.out;
}

TEST_F(CompareCommandTest, BadInputIsNamed) {
    c.file("CARD/A.NC", std::string(2, '\0'));
    std::filesystem::remove(c / "CARD/B.NC");
    ASSERT_EQ(mkfifo((c / "CARD/B.NC").c_str(), 0600), 0);
    std::filesystem::resize_file(c / "CARD/D.NC", (std::uintmax_t{128} << 20) + 1); // sparse
    c.file("settings/tessivar.copies", "tessivar copy record 2\ncut");
    const Outcome outcome = run({"compare", list, c / "CARD"});
    EXPECT_EQ(outcome.out,
              "changed\tA.NC\nunreadable\tB.NC\tthe card's file cannot be read: no regular file, "
              "or not permitted\nsame\tC.NC\nunreadable\tD.NC\tthe card's file is larger than "
              "128 MiB: no NC program\nsame\tE.NC\n");
    EXPECT_NE(outcome.err.find("warning: the copy record C:\\settings\\tessivar.copies is damaged"),
              std::string::npos)
        << outcome.err;
    const Outcome missing = run({"compare", list, c / "NONE"});
    EXPECT_EQ(missing.status, kUsage);
    EXPECT_EQ(missing.err, "tessivar-cli: the folder C:\\NONE does not exist\n");
}

TEST_F(CompareCommandTest, AFolderThatCannotBeReadIsNamed) {
    std::filesystem::permissions(c / "CARD", std::filesystem::perms::none);
    const platform::test::WithoutAccessOverride asAUser;
    const Outcome outcome = run({"compare", list, c / "CARD"});
    EXPECT_EQ(outcome.err, "tessivar-cli: the folder C:\\CARD cannot be read\n");
    EXPECT_EQ(outcome.status, kUsage);
}

TEST_F(CompareCommandTest, DiffShowsTheCardsChangesAgainstTheLibrary) {
    c.file("CARD/C.NC", "%\nO0003\nG1 X3.5 (\x83\x5C)\nM30\n%\n");
    const Outcome outcome = run({"diff", list, c / "CARD", "c.nc"});
    EXPECT_EQ(outcome.out,
              "--- C:\\NC\\C.NC\n+++ C:\\CARD\\C.NC\n@@ -2,3 +2,3 @@\n O0003\n-G1 X3.\n"
              "+G1 X3.5 (\u30bd)\n M30\n");
    EXPECT_EQ(outcome.status, kProblems);
    const Outcome alike = run({"diff", list, c / "CARD", "A.NC"});
    EXPECT_EQ(alike.out, "");
    EXPECT_EQ(alike.status, kAllWell);
}

TEST_F(CompareCommandTest, DiffRefusesWhatIsNoProgramText) {
    c.file("CARD/A.NC", "O1\n\x80\n");
    c.file("CARD/B.NC", std::string("O2\0", 3));
    std::filesystem::remove(c / "CARD/C.NC");
    const std::pair<const char*, const char*> cases[] = {
        {"A.NC", "tessivar-cli: the card's file A.NC: line 2 is no Shift-JIS (CP932) text\n"},
        {"B.NC", "tessivar-cli: the card's file B.NC: it holds NUL bytes: no program text\n"},
        {"C.NC", "tessivar-cli: C.NC is not on the card\n"},
        {"X.NC",
         "tessivar-cli: X.NC is no program of the job (--with-calls adds the called ones)\n"},
    };
    for (const auto& [name, message] : cases) {
        const Outcome outcome = run({"diff", list, c / "CARD", name});
        EXPECT_EQ(outcome.err, message);
        EXPECT_EQ(outcome.status, kUsage);
    }
}

TEST_F(CompareCommandTest, TakeBackKeepsTheLibrarysVersionAndTakesTheCards) {
    const std::string edited = "%\r\nO0003\r\nG1 X3.5\r\nM30\r\n%\r\n";
    c.file("CARD/C.NC", edited);
    const Outcome outcome = run({"take-back", list, c / "CARD", "C.NC", "--note", "X fixed"});
    ASSERT_EQ(outcome.status, kAllWell) << outcome.err;
    ASSERT_TRUE(outcome.out.starts_with("taken\tC.NC\tC:\\NC\\_old\\C_")) << outcome.out;
    const std::string kept = outcome.out.substr(outcome.out.rfind('\\') + 1);
    EXPECT_EQ(platform::test::ContentsOf(c / "NC/_old/" + kept.substr(0, kept.size() - 1)),
              "%\r\nO0003\r\nG1 X3.\r\nM30\r\n%\r\n");
    EXPECT_EQ(platform::test::ContentsOf(c / "NC/C.NC"), edited);
    EXPECT_NE(platform::test::ContentsOf(c / "NC/_old/takeback.log").find("\tC.NC\t"),
              std::string::npos);
    EXPECT_TRUE(
        run({"compare", list, c / "CARD"}).out.starts_with("same\tA.NC\nsame\tB.NC\nsame\tC.NC\n"));
}

TEST_F(CompareCommandTest, TakeBackRefusesWhatHoldsNothingNew) {
    c.file("CARD/B.NC", "O2\nG1 X2.\nM30\n");
    c.file("NC/D.NC", "%\r\nO0004\r\nG1 X4.2\r\nM30\r\n%\r\n");
    c.file("CARD/E.NC", "%\r\nO0005\r\nG1 X5.5\r\nM30\r\n%\r\n");
    c.file("NC/E.NC", "%\r\nO0005\r\nG1 X5.7\r\nM30\r\n%\r\n");
    const Outcome outcome = run({"take-back", list, c / "CARD", "A.NC", "B.NC", "D.NC", "E.NC"});
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.status, kProblems);
    for (const char* refusal :
         {"A.NC: the card's file is the library's, byte for byte",
          "B.NC: the card's file differs only", "D.NC: the card holds what was copied",
          "E.NC: the card's file and the library's both changed"})
        EXPECT_NE(outcome.err.find(refusal), std::string::npos) << refusal << '\n' << outcome.err;
    const Outcome forced = run({"take-back", list, c / "CARD", "E.NC", "--force"});
    EXPECT_TRUE(forced.out.starts_with("taken\tE.NC\t")) << forced.err;
    EXPECT_EQ(platform::test::ContentsOf(c / "NC/E.NC"), "%\r\nO0005\r\nG1 X5.5\r\nM30\r\n%\r\n");
}

TEST_F(CompareCommandTest, TakeBackKeepsInTheFolderTheSettingsName) {
    c.file("settings/tessivar.INI", "[TakeBack]\r\nHistoryFolder=HIST\r\n");
    c.file("CARD/A.NC", "O1\nG1 X9.\n");
    const Outcome outcome = run({"take-back", list, c / "CARD", "A.NC"});
    EXPECT_TRUE(outcome.out.starts_with("taken\tA.NC\tC:\\NC\\HIST\\A_"))
        << outcome.out << outcome.err;
}

} // namespace
} // namespace cli::test
