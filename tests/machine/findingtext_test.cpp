#include "machine/findingtext.h"
#include "text/cp932_codec.h"

#include <gtest/gtest.h>

namespace machine {
namespace {

// The same finding in both wordings; the subject and the other go in as
// they are, even where their bytes look like a field ("\x83\x7B" is ボ).
TEST(FindingText, BothWordingsFillTheFindingsFields) {
    struct Case {
        Finding finding;
        std::string english;
        std::string japanese; // UTF-8
    };
    const Case cases[] = {
        {{Severity::Fault, 3, 1, "Characters", Problem::NotAllowed, "'$' (0x24)"},
         "'$' (0x24) is not allowed",
         "'$' (0x24) は使えない文字です"},
        {{Severity::Fault, 1, 0, "LineEnd", Problem::LineEnd, "CR LF", "LF"},
         "the line ends in CR LF; the control takes LF",
         "改行が CR LF です (NC装置は LF)"},
        {{Severity::Fault, 4, 0, "MaxBlock", Problem::LongBlock, {}, {}, 1, 0},
         "a block of 1 character; the control takes 0",
         "ﾌﾞﾛｯｸが 1 文字です (NC装置は 0 文字まで)"},
        {{Severity::Fault, 4, 0, "TVCheck", Problem::OddBlock, {}, {}, 127},
         "a block of 127 characters, an odd count",
         "ﾌﾞﾛｯｸが 127 文字で奇数です"},
        {{Severity::Fault, 0, 0, "Duplicate", Problem::Duplicate, "O1000", "C:\\\x83\x7B{o}.NC"},
         "O1000 is also held by C:\\\x83\x7B{o}.NC",
         "O1000 は C:\\ボ{o}.NC にも有ります"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Detail(c.finding, Wording::English), c.english);
        EXPECT_EQ(Detail(c.finding, Wording::Japanese), text::Utf8ToCp932(c.japanese)) << c.english;
    }
}

TEST(FindingText, EveryProblemHasItsWords) {
    for (int p = 0; p <= static_cast<int>(Problem::CallNowhere); ++p) {
        const Finding finding{Severity::Fault, 0, 0, "", static_cast<Problem>(p)};
        EXPECT_FALSE(Detail(finding, Wording::English).empty()) << p;
        EXPECT_FALSE(Detail(finding, Wording::Japanese).empty()) << p;
    }
}

} // namespace
} // namespace machine
