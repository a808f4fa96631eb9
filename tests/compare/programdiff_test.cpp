#include "compare/programdiff.h"

#include <gtest/gtest.h>
#include <vector>

namespace compare {
namespace {

std::string Program(int changedLine, const char* changed, const char* lineEnd = "\r\n") {
    std::string text = std::string("%") + lineEnd;
    for (int line = 1; line <= 12; ++line)
        text += (line == changedLine ? changed : "X" + std::to_string(line) + ".") + lineEnd;
    return text + "%" + lineEnd;
}

TEST(ProgramDiff, ShowsTheChangesWithTheirContextAndLineNumbers) {
    EXPECT_EQ(
        UnifiedDiff(Program(0, ""), Program(5, "X5.5", "\n"), "LIB", "CARD", {}),
        "--- LIB\n+++ CARD\n@@ -3,7 +3,7 @@\n X2.\n X3.\n X4.\n-X5.\n+X5.5\n X6.\n X7.\n X8.\n");
}

TEST(ProgramDiff, JoinsNearChangesAndSplitsFarOnes) {
    std::string card = Program(2, "X2.2");
    card.replace(card.find("X4."), 3, "X4.4");
    card.replace(card.find("X12."), 4, "X12.12");
    EXPECT_EQ(
        UnifiedDiff(Program(0, ""), card, "L", "C", {}),
        "--- L\n+++ C\n@@ -2,7 +2,7 @@\n X1.\n-X2.\n+X2.2\n X3.\n-X4.\n+X4.4\n X5.\n X6.\n X7.\n"
        "@@ -10,4 +10,4 @@\n X9.\n X10.\n X11.\n-X12.\n+X12.12\n");
}

TEST(ProgramDiff, AddsAndRemovesLines) {
    std::string card = Program(0, "");
    card.erase(card.find("X3.\r\n"), 5);
    card.insert(card.find("X12."), "M01\r\n");
    EXPECT_EQ(UnifiedDiff(Program(0, ""), card, "L", "C", {}),
              "--- L\n+++ C\n@@ -2,6 +2,5 @@\n X1.\n X2.\n-X3.\n X4.\n X5.\n X6.\n"
              "@@ -10,4 +9,5 @@\n X9.\n X10.\n X11.\n+M01\n X12.\n");
}

TEST(ProgramDiff, IgnoresWhatTheComparisonIgnores) {
    EXPECT_EQ(UnifiedDiff(Program(0, ""),
                          "X1.\nX2.\nX3. \n\nX4.\nX5.\nX6.\nX7.\nX8.\nX9.\nX10.\nX11.\nX12.", "L",
                          "C", {}),
              "");
    EXPECT_EQ(UnifiedDiff("N1 G1\nG2 (A)\n", "N2 G1\nG2 (B)\n", "L", "C", {true, true}), "");
}

// "~ 2:B | 2:X": the row's kind, then each side's line number and text.
std::vector<std::string> Rows(std::string_view oldBytes, std::string_view newBytes,
                              const Rewrites& rewrites = {}) {
    const auto side = [](const std::optional<SideLine>& line) {
        return line ? std::to_string(line->number) + ':' + std::string(line->text) : std::string();
    };
    std::vector<std::string> rows;
    for (const SideBySideRow& row : SideBySide(oldBytes, newBytes, rewrites))
        rows.push_back(std::string(1, "=~-+"[static_cast<int>(row.kind)]) + ' ' + side(row.left) +
                       " | " + side(row.right));
    return rows;
}

TEST(SideBySide, AlignsBothProgramsByTheDiff) {
    using Expected = std::vector<std::string>;
    const struct {
        const char* what;
        const char* library;
        const char* card;
        Expected rows;
    } cases[] = {
        {"a changed line", "A\nB\nC\n", "A\nX\nC\n",
         Expected{"= 1:A | 1:A", "~ 2:B | 2:X", "= 3:C | 3:C"}},
        {"a line removed and one added", "A\nB\nC\nD\n", "A\nC\nX\nD\n",
         Expected{"= 1:A | 1:A", "- 2:B | ", "= 3:C | 2:C", "+  | 3:X", "= 4:D | 4:D"}},
        {"more removed than added", "A\nB\nC\nE\n", "A\nX\nE\n",
         Expected{"= 1:A | 1:A", "~ 2:B | 2:X", "- 3:C | ", "= 4:E | 3:E"}},
        {"more added than removed", "A\nB\nE\n", "A\nX\nY\nE\n",
         Expected{"= 1:A | 1:A", "~ 2:B | 2:X", "+  | 3:Y", "= 3:E | 4:E"}},
        {"only additions at the end", "A\n", "A\nB\nC\n",
         Expected{"= 1:A | 1:A", "+  | 2:B", "+  | 3:C"}},
        {"an empty card", "A\nB\n", "", Expected{"- 1:A | ", "- 2:B | "}},
        {"what a control rewrites stands as written, and as equal",
         "%\r\nO0001\r\nG1 \r\n\r\nM30\r\n%\r\n", "O1\nG1\nM30\n",
         Expected{"= 2:O0001 | 1:O1", "= 3:G1 | 2:G1", "= 5:M30 | 3:M30"}},
    };
    for (const auto& [what, library, card, rows] : cases)
        EXPECT_EQ(Rows(library, card), rows) << what;
}

TEST(SideBySide, ComparesAsTheRewritesAsked) {
    EXPECT_EQ(Rows("N1 G1\n", "N2 G1\n"), (std::vector<std::string>{"~ 1:N1 G1 | 1:N2 G1"}));
    EXPECT_EQ(Rows("N1 G1\n", "N2 G1\n", {false, true}),
              (std::vector<std::string>{"= 1:N1 G1 | 1:N2 G1"}));
}

} // namespace
} // namespace compare
