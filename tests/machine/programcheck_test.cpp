#include "machine/findingtext.h"
#include "machine/programcheck.h"

#include <fstream>
#include <gtest/gtest.h>

namespace machine {
namespace {

Rules RulesOf(const std::string& keys) {
    return ReadRules(Profile::Parse("[Machine.M]\n" + keys), "M");
}

std::string Shown(const Finding& finding) {
    return std::string(finding.severity == Severity::Fault ? "F " : "W ") +
           std::to_string(finding.line) + ':' + std::to_string(finding.column) + ' ' +
           std::string(finding.rule) + ' ' + Detail(finding, Wording::English);
}

// The program fed in pieces of `piece` bytes (all at once for 0).
std::vector<std::string> Findings(const std::string& bytes, const Rules& rules,
                                  std::size_t piece = 0) {
    std::vector<std::string> found;
    ProgramChecker checker(rules, [&](const Finding& finding) { found.push_back(Shown(finding)); });
    for (std::size_t at = 0; at < bytes.size(); at += piece == 0 ? bytes.size() : piece)
        checker.feed(std::string_view(bytes).substr(at, piece == 0 ? bytes.size() : piece));
    checker.finish();
    return found;
}

struct Case {
    std::string keys;
    std::string program;
    std::vector<std::string> findings;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"", std::string("\0\x80%\r\x82", 5), // no rules: only what is no character at all
         {"F 1:1 Bytes a NUL byte (0x00)", "F 1:2 Bytes the byte 0x80 is no CP932 character",
          "F 2:1 Bytes the byte 0x82 is no CP932 character"}},
        {"Characters=\" A-Z0-9.()\"\nCommentCharacters=\" A-Z0-9\"\n",
         "G01 X1.5 (END mill)\nx2(A(B)C)\n",
         {"F 1:15 CommentCharacters 'm' (0x6D) is not allowed in a comment",
          "F 1:16 CommentCharacters 'i' (0x69) is not allowed in a comment",
          "F 1:17 CommentCharacters 'l' (0x6C) is not allowed in a comment",
          "F 1:18 CommentCharacters 'l' (0x6C) is not allowed in a comment",
          "F 2:1 Characters 'x' (0x78) is not allowed",
          "F 2:5 CommentCharacters '(' (0x28) is not allowed in a comment"}},
        {"Characters=A-Z0-9\nDropped=a-z$\n", "G0$\nm3 (\x82\xA0)\n",
         {"W 1:3 Dropped '$' (0x24) is dropped by the control",
          "W 2:1 Dropped 'm' (0x6D) is dropped by the control", "F 2:3 Characters ' ' (0x20) is not allowed",
          "F 2:4 Characters '(' (0x28) is not allowed", "F 2:6 Characters ')' (0x29) is not allowed"}},
        {"Characters=A-Z\n", "%label x\nA\n%", {}}, // "%" lines hold no code
        {"LineEnd=LF\n", "A\nB\r\nC\r\n", {"F 2:2 LineEnd the line ends in CR LF; the control takes LF"}},
        {"LineEnd=CRLF\n", "A\r\nB\rC\n", {"F 2:2 LineEnd the line ends in CR; the control takes CR LF"}},
        {"Percent=1\n", "%\nO1\nM30\n%\n\n", {}},
        {"Percent=1\n", "\n%\nM30\n%", {}},
        {"Percent=1\n", "O1\nM30\n", {"F 1:0 Percent the file does not open with %",
                                      "F 2:0 Percent the file does not end with %"}},
        {"Percent=1\n", "\nO1\n%", {"F 2:0 Percent the file does not open with %"}},
        {"Percent=1\n", "", {"F 1:0 Percent the file does not open with %",
                             "F 1:0 Percent the file does not end with %"}},
        {"ProgramDigits=4\n", "%\n\n  O0123 (A)\nM30\n", {}},
        {"ProgramDigits=4\n", "%\n:0\n", {"F 2:0 ProgramDigits program number 0 is refused"}},
        {"ProgramDigits=4\n", "O12345\n", {"F 1:0 ProgramDigits O12345 has more than 4 digits"}},
        {"ProgramDigits=8\n", "G01\nO1\n", {"F 1:0 ProgramDigits the first block holds no program number"}},
        {"ProgramDigits=4\n", "%\n%\n", {"F 1:0 ProgramDigits no block holds a program number"}},
        {"MaxBlock=4\n", "ABCD\nABCDE\n%ABCDEFG\n\x82\xA0\x82\xA0X", // a double-byte character counts two
         {"F 2:0 MaxBlock a block of 5 characters; the control takes 4",
          "F 4:0 MaxBlock a block of 5 characters; the control takes 4"}},
        {"TVCheck=1\n", "%\nO1\nG0X1.(AB)\r\n\n X\n%", // comments and blanks count, CR does not
         {"F 3:0 TVCheck a block of 9 characters, an odd count"}},
    };
    return cases;
}

TEST(ProgramCheck, FindsWhatTheControlWouldStopAtOrDrop) {
    for (const Case& c : Cases())
        EXPECT_EQ(Findings(c.program, RulesOf(c.keys)), c.findings) << c.keys << c.program;
}

// Whatever the pieces the bytes come in, the findings are the same.
TEST(ProgramCheck, FindsTheSameInPiecesOfAnySize) {
    for (const Case& c : Cases()) {
        for (const std::size_t piece : {1, 2, 3, 7})
            EXPECT_EQ(Findings(c.program, RulesOf(c.keys), piece), c.findings) << c.program << piece;
    }
}

// A line of 8 MiB, fed in pieces of 1 MiB: counted, never held.
TEST(ProgramCheck, AHugeLineIsCountedNotHeld) {
    const Rules rules = RulesOf("MaxBlock=999999\nTVCheck=1\nCharacters=X\n");
    std::vector<std::string> found;
    ProgramChecker checker(rules, [&](const Finding& finding) { found.push_back(Shown(finding)); });
    const std::string piece(1 << 20, 'X');
    for (int i = 0; i < 8; ++i)
        checker.feed(piece);
    checker.feed("X");
    checker.finish();
    EXPECT_EQ(found, (std::vector<std::string>{
                         "F 1:0 MaxBlock a block of 8388609 characters; the control takes 999999",
                         "F 1:0 TVCheck a block of 8388609 characters, an odd count"}));
}

// The memory card's profile that README.md shows: kana, lower case, "$",
// "!" and "\\" (the yen sign) dropped, a comma refused.
TEST(ProgramCheck, TheFanucCardExampleDropsWhatItsManualSays) {
    std::ifstream in(TESSIVAR_EXAMPLES "/fanuc-card.ini", std::ios::binary);
    const std::string profile{std::istreambuf_iterator<char>(in), {}};
    const Rules rules = ReadRules(Profile::Parse(profile), "FANUC-CARD");
    EXPECT_EQ(Findings("%\r\nO0010 (\xB1 d$)\r\nG0 X1,5\r\nM30\r\n%\r\n", rules),
              (std::vector<std::string>{"W 2:8 Dropped '\xB1' (0xB1) is dropped by the control",
                                        "W 2:10 Dropped 'd' (0x64) is dropped by the control",
                                        "W 2:11 Dropped '$' (0x24) is dropped by the control",
                                        "F 3:6 Characters ',' (0x2C) is not allowed"}));
    EXPECT_EQ(Findings("O0\n\\\n", rules),
              (std::vector<std::string>{"F 1:0 Percent the file does not open with %",
                                        "F 1:0 ProgramDigits program number 0 is refused",
                                        "W 2:1 Dropped '\\' (0x5C) is dropped by the control",
                                        "F 2:0 Percent the file does not end with %"}));
}

} // namespace
} // namespace machine
