#include "compare/programtext.h"

#include <gtest/gtest.h>

namespace compare {
namespace {

struct Case {
    const char* what;
    std::string card;
    Rewrites rewrites;
    bool equivalent;
};

const std::string kLibrary = "%\r\nO0012 (FACE)\r\nN10 G00 X0 Y0\r\nG01 X10. F200\r\nM30\r\n%\r\n";

TEST(ProgramText, ReadsWhatAControlRewritesAsTheSame) {
    const Rewrites none, comments{true, false}, numbers{false, true};
    const Case cases[] = {
        {"LF", "%\nO0012 (FACE)\nN10 G00 X0 Y0\nG01 X10. F200\nM30\n%\n", none, true},
        {"LF CR CR",
         "%\n\r\rO0012 (FACE)\n\r\rN10 G00 X0 Y0\n\r\rG01 X10. F200\n\r\rM30\n\r\r%\n\r\r", none,
         true},
        {"no % lines", "O0012 (FACE)\r\nN10 G00 X0 Y0\r\nG01 X10. F200\r\nM30\r\n", none, true},
        {"blanks and empty lines",
         "%\r\n\r\nO0012 (FACE) \r\nN10 G00 X0 Y0\t\r\n\r\nG01 X10. F200\r\nM30\r\n%\r\n", none,
         true},
        {"O number zeros", "%\r\nO12 (FACE)\r\nN10 G00 X0 Y0\r\nG01 X10. F200\r\nM30\r\n%\r\n",
         none, true},
        {"a value", "%\r\nO0012 (FACE)\r\nN10 G00 X0 Y0\r\nG01 X12. F200\r\nM30\r\n%\r\n", none,
         false},
        {"blanks inside a line",
         "%\r\nO0012 (FACE)\r\nN10 G00 X0  Y0\r\nG01 X10. F200\r\nM30\r\n%\r\n", none, false},
        {"a % line inside",
         "%\r\nO0012 (FACE)\r\nN10 G00 X0 Y0\r\n%\r\nG01 X10. F200\r\nM30\r\n%\r\n", none, false},
        {"a comment", "%\r\nO0012 (BACK)\r\nN10 G00 X0 Y0\r\nG01 X10. F200\r\nM30\r\n%\r\n", none,
         false},
        {"a comment ignored",
         "%\r\nO0012 (BACK)\r\nN10 G00 X0 Y0\r\nG01 X10. F200 (FEED\r\nM30\r\n%\r\n", comments,
         true},
        {"comments ignored, code not",
         "%\r\nO0012\r\nN10 G00 X0 Y0\r\nG01 X11. F200\r\nM30\r\n%\r\n", comments, false},
        {"N words", "%\r\nO0012 (FACE)\r\nN20 G00 X0 Y0\r\nG01 X10. F200\r\nM30\r\n%\r\n", none,
         false},
        {"N words ignored", "%\r\nO0012 (FACE)\r\nG00 X0 Y0\r\nN30G01 X10. F200\r\nM30\r\n%\r\n",
         numbers, true},
        {"a macro word is no N word",
         "%\r\nO0012 (FACE)\r\nN10 G00 X0 Y0\r\nG01 X10. F200\r\nM30\r\nEND1\r\n%\r\n", numbers,
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Equivalent(kLibrary, c.card, c.rewrites), c.equivalent) << c.what;
}

TEST(ProgramText, KeepsLineNumbersAndTextAsWritten) {
    const ProgramLines read = ReadProgramLines("%\n\nO0012 (A)  \nN5G1X1.\n%\n", {false, true});
    const std::vector<ProgramLine>& lines = read.lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 3u);
    EXPECT_EQ(lines[0].text, "O0012 (A)");
    EXPECT_EQ(lines[0].key, "O12 (A)");
    EXPECT_EQ(lines[1].text, "N5G1X1.");
    EXPECT_EQ(lines[1].key, "G1X1.");
}

TEST(ProgramText, ReadsCommentsAsTheCallScannerDoes) {
    const Rewrites comments{true, false};
    // An unclosed comment ends with its line; a ")" never closes one from a
    // double-byte character.
    EXPECT_EQ(ProgramText("G1 X1. (\x83\x5C\n(A)G2 (B\n", comments), "G1 X1.\nG2\n");
    EXPECT_EQ(ProgramText("N1(N2)N3 G1\n", {true, true}), "G1\n");
    EXPECT_EQ(ProgramText("N1(N2)N3 G1\n", {false, true}), "(N2)G1\n");
}

TEST(ProgramText, NamesBinaryAndInvalidBytes) {
    using Kind = Problem::Kind;
    EXPECT_EQ(TextFault("O1\r\n(\x83\x5C)\r\n", Side::Card), std::nullopt);
    EXPECT_EQ(TextFault(std::string("O1\0", 3), Side::Card),
              Problem(Kind::FileNulBytes, Side::Card));
    EXPECT_EQ(TextFault("O1\nG1\n\x80\n", Side::Library),
              Problem(Kind::FileNotCp932, Side::Library, 3));
}

TEST(ProgramText, HashesTheTextAsRead) {
    EXPECT_EQ(ProgramTextHash("%\nO1\nM30\n%\n"), ProgramTextHash("O0001\r\nM30\r\n"));
    EXPECT_NE(ProgramTextHash("O1\nM30\n"), ProgramTextHash("O1\nM31\n"));
}

} // namespace
} // namespace compare
