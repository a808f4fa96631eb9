#include "machine/findingtext.h"

#include "text/cp932_codec.h"

#include <array>
#include <string_view>

namespace machine {

namespace {

struct Phrase {
    Problem problem;
    std::string_view english;
    std::string_view japanese; // UTF-8
};

// {s}: the subject; {o}: the other; {n}: the count in characters; {l}: the limit.
constexpr std::array kPhrases{
    Phrase{Problem::NulByte, "a NUL byte (0x00)", "NUL ﾊﾞｲﾄ (0x00) が有ります"},
    Phrase{Problem::Dropped, "{s} is dropped by the control", "{s} はNC装置が読み捨てます"},
    Phrase{Problem::NotAllowed, "{s} is not allowed", "{s} は使えない文字です"},
    Phrase{Problem::NotAllowedInComment, "{s} is not allowed in a comment",
           "{s} はｺﾒﾝﾄの中で使えない文字です"},
    Phrase{Problem::NotCp932, "the byte {s} is no CP932 character",
           "ﾊﾞｲﾄ {s} はｼﾌﾄJISの文字では有りません"},
    Phrase{Problem::LineEnd, "the line ends in {s}; the control takes {o}",
           "改行が {s} です (NC装置は {o})"},
    Phrase{Problem::LongBlock, "a block of {n}; the control takes {l}",
           "ﾌﾞﾛｯｸが {n}です (NC装置は {l} 文字まで)"},
    Phrase{Problem::OddBlock, "a block of {n}, an odd count", "ﾌﾞﾛｯｸが {n}で奇数です"},
    Phrase{Problem::NoOpeningPercent, "the file does not open with %",
           "ﾌｧｲﾙが % で始まっていません"},
    Phrase{Problem::NoClosingPercent, "the file does not end with %",
           "ﾌｧｲﾙが % で終わっていません"},
    Phrase{Problem::FirstBlockUnnumbered, "the first block holds no program number",
           "最初のﾌﾞﾛｯｸにﾌﾟﾛｸﾞﾗﾑ番号が有りません"},
    Phrase{Problem::NumberZero, "program number 0 is refused", "ﾌﾟﾛｸﾞﾗﾑ番号 0 は使えません"},
    Phrase{Problem::TooManyDigits, "{s} has more than {l} digits", "{s} は {l} 桁を超えています"},
    Phrase{Problem::Unnumbered, "no block holds a program number",
           "ﾌﾟﾛｸﾞﾗﾑ番号の有るﾌﾞﾛｯｸが有りません"},
    Phrase{Problem::NotShortName, "the name {s} is no 8.3 name",
           "ﾌｧｲﾙ名 {s} は 8.3 形式では有りません"},
    Phrase{Problem::NotONumberName, "the name {s} is not O and the program number",
           "ﾌｧｲﾙ名 {s} は O とﾌﾟﾛｸﾞﾗﾑ番号では有りません"},
    Phrase{Problem::NotNumberNcName, "the name {s} is not the program number and .NC",
           "ﾌｧｲﾙ名 {s} はﾌﾟﾛｸﾞﾗﾑ番号と .NC では有りません"},
    Phrase{Problem::Missing, "the file is not there", "ﾌｧｲﾙが有りません"},
    Phrase{Problem::Unresolved, "the library program is in no row",
           "ﾗｲﾌﾞﾗﾘﾌﾟﾛｸﾞﾗﾑが表に有りません"},
    Phrase{Problem::Unreadable, "the file cannot be read", "ﾌｧｲﾙを読めません"},
    Phrase{Problem::Duplicate, "{s} is also held by {o}", "{s} は {o} にも有ります"},
    Phrase{Problem::CallNowhere, "calls {s}, found nowhere",
           "{s} を呼んでいますが、見つかりません"},
};

// The words of a pattern as the result's CP932: the Japanese patterns are UTF-8.
std::string Words(std::string_view words, Wording wording) {
    return wording == Wording::Japanese ? text::Utf8ToCp932(words) : std::string(words);
}

std::string Characters(std::size_t count, Wording wording) {
    if (wording == Wording::Japanese)
        return std::to_string(count) + Words(" 文字", wording);
    return std::to_string(count) + (count == 1 ? " character" : " characters");
}

std::string Field(char name, const Finding& finding, Wording wording) {
    switch (name) {
    case 's':
        return finding.subject;
    case 'o':
        return finding.other;
    case 'n':
        return Characters(finding.count, wording);
    default:
        return std::to_string(finding.limit);
    }
}

// The pattern with its fields filled in, in one pass: a field's text (CP932)
// is never read as a field itself.
std::string Fill(std::string_view pattern, const Finding& finding, Wording wording) {
    std::string out;
    std::size_t done = 0;
    for (std::size_t at = pattern.find('{'); at != std::string_view::npos;
         at = pattern.find('{', done)) {
        out += Words(pattern.substr(done, at - done), wording);
        out += Field(pattern[at + 1], finding, wording);
        done = at + 3;
    }
    return out + Words(pattern.substr(done), wording);
}

} // namespace

std::string Detail(const Finding& finding, Wording wording) {
    for (const Phrase& phrase : kPhrases) {
        if (phrase.problem != finding.problem)
            continue;
        return Fill(wording == Wording::English ? phrase.english : phrase.japanese, finding,
                    wording);
    }
    return {};
}

} // namespace machine
