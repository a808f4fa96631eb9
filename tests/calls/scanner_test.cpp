#include "calls/scanner.h"

#include <gtest/gtest.h>

namespace calls {

// How a failing comparison shows a call.
void PrintTo(const Call& call, std::ostream* out) {
    *out << '{' << call.written << ", " << call.program << '}';
}

namespace {

struct Expected {
    std::string written;
    std::string program;
};

bool operator==(const Call& call, const Expected& expected) {
    return call.written == expected.written && call.program == expected.program;
}

struct Case {
    std::string program;
    std::vector<Expected> calls;
};

void ExpectCalls(const std::vector<Case>& cases, const ScanRules& rules = {}) {
    for (const Case& c : cases) {
        const std::vector<Call> calls = ScanCalls(c.program, rules);
        ASSERT_EQ(calls.size(), c.calls.size()) << c.program;
        for (std::size_t i = 0; i < calls.size(); ++i)
            EXPECT_EQ(calls[i], c.calls[i]) << c.program;
    }
}

TEST(ScanCalls, FindsTheCallCodesWithTheirPWord) {
    ExpectCalls({
        {"M98 P1000", {{"M98 P1000", "1000"}}},
        {"m98p1000", {{"m98p1000", "1000"}}},
        {"G65P8501T1.", {{"G65P8501", "8501"}}},
        {"N10 G66 P9010 X1. Y2.", {{"G66 P9010", "9010"}}},
        {"G66.1 P9011", {{"G66.1 P9011", "9011"}}},
        {"M198 P0123", {{"M198 P0123", "123"}}},
        {"M098 P123 G065 P0", {{"M098 P123", "123"}, {"G065 P0", "0"}}},
        {"M 98 P 1000", {{"M 98 P 1000", "1000"}}},
        {"P1000 M98", {{"P1000 M98", "1000"}}},
        {"G65 P9500. X1.", {{"G65 P9500.", "9500"}}},
    });
}

TEST(ScanCalls, OtherCodesCallNothing) {
    ExpectCalls({
        {"G650 P100", {}},
        {"G65.1 P100", {}},
        {"G04 P1000", {}},
        {"M99 P100", {}},
        {"M98", {}},
        {"N100 GOTO65 P1", {}},
        {"IF[#1EQ98]GOTO10", {}},
        {"O1000 (M98 P1)", {}},
    });
}

TEST(ScanCalls, AnM98PLongerThanTheProgramIsARepeatCountUnlessLIsGiven) {
    ExpectCalls({
        {"M98 P51002", {{"M98 P51002", "1002"}}},
        {"M198 P123456", {{"M198 P123456", "3456"}}},
        {"M98 P51002 L2", {{"M98 P51002", "51002"}}},
        {"L3 M98 P51002", {{"M98 P51002", "51002"}}},
        {"G65 P51002", {{"G65 P51002", "51002"}}},
        {"M98 P000000000000000000000000001234", {{"M98 P000000000000000000000000001234", "1234"}}},
        {"G65 P123456789012345678901234567890",
         {{"G65 P123456789012345678901234567890", "123456789012345678901234567890"}}},
    });
    ScanRules five;
    five.programDigits = 5;
    ExpectCalls(
        {{"M98 P51002", {{"M98 P51002", "51002"}}}, {"M98 P123456", {{"M98 P123456", "23456"}}}},
        five);
}

TEST(ScanCalls, CommentsPercentLinesAndBlockDelete) {
    ExpectCalls({
        {"(M98 P1000)", {}},
        {"G00 (CALL M98 P1) M98 P2", {{"M98 P2", "2"}}},
        {"(OPEN M98 P1\r\nM98 P2", {{"M98 P2", "2"}}},
        {"%\r\n% M98 P1\r\n  %M98 P1\r\nM98 P2\r\n%", {{"M98 P2", "2"}}},
        {"/M98 P1000", {{"M98 P1000", "1000"}}},
        {"/2 G65 P9500", {{"G65 P9500", "9500"}}},
        {"M98 P1\nM98 P2\rM98 P3\r\n\r\nM98 P4",
         {{"M98 P1", "1"}, {"M98 P2", "2"}, {"M98 P3", "3"}, {"M98 P4", "4"}}},
        {"M98\r\nP1000", {}},
    });
}

TEST(ScanCalls, APByVariableExpressionOrNameIsUnchecked) {
    ExpectCalls({
        {"M98 P#100", {{"M98 P#100", ""}}},
        {"G65 P[#1+1] A1.", {{"G65 P[#1+1]", ""}}},
        {"G65 P#[#1+[#2]] A1.", {{"G65 P#[#1+[#2]]", ""}}},
        {"M98 P\"ABC\" L2", {{"M98 P\"ABC\"", ""}}},
        {"M98 P-1", {{"M98 P-1", ""}}},
        {"M98 P", {{"M98 P", ""}}},
    });
}

TEST(ScanCalls, ADoubleByteCharacterIsNoLetter) {
    // "キ" is 0x83 0x4D: its trail byte is an "M".
    ExpectCalls({
        {"\x83\x4D"
         "98 P1000",
         {}},
        {"\x83\x4D"
         "M98 P1000",
         {{"M98 P1000", "1000"}}},
        {"\x83"
         "P1000 M98 P2",
         {{"M98 P2", "2"}}},
    });
}

TEST(ScanCalls, FixedCallCodesCallTheirProgram) {
    ScanRules rules;
    rules.codes = {{'G', "100", "9010"}, {'M', "60", "9020"}, {'M', "98", "9030"}};
    ExpectCalls(
        {
            {"G100 X1. P5", {{"G100", "9010"}}},
            {"m060", {{"m060", "9020"}}},
            {"G100.0", {{"G100.0", "9010"}}},
            {"M600 G1000 G100.1", {}},
            {"M98 P1000", {{"M98", "9030"}}},
            {"(G100)", {}},
        },
        rules);
}

TEST(ScanCalls, TheWrittenCallIsCutAfterItsLimit) {
    const std::string far = "M98" + std::string(100, ' ') + "P1";
    const std::vector<Call> calls = ScanCalls(far, {});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].written, far.substr(0, kWrittenLimit) + "...");
    EXPECT_EQ(calls[0].program, "1");
}

TEST(ScanCalls, BadInputGivesASensibleReport) {
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>(i * 37 % 256);
    EXPECT_NO_THROW(ScanCalls(binary, {}));
    std::string longLine;
    while (longLine.size() < (10 << 20))
        longLine += "G01X1.Y2.P";
    longLine += " M98 P1234 (" + std::string(1000, 'P');
    const std::vector<Call> calls = ScanCalls(longLine, {});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].written, "M98 P1234");
    const std::string nul("M98\0P1\0M98 P2", 14);
    ASSERT_EQ(ScanCalls(nul, {}).size(), 2u);
    EXPECT_EQ(ScanCalls(nul, {})[1].program, "2");
}

TEST(CodeValue, ComparesCodesAsNumbers) {
    const std::pair<std::string, std::string> cases[] = {
        {"65", "65"},     {"065", "65"}, {"65.0", "65"}, {"66.10", "66.1"},
        {"66.1", "66.1"}, {".5", "0.5"}, {"000", "0"},   {"", ""},
        {".", ""},        {"6a", ""},    {"-65", ""},    {"6.5.1", ""},
    };
    for (const auto& [digits, value] : cases)
        EXPECT_EQ(CodeValue(digits), value) << digits;
}

} // namespace
} // namespace calls
