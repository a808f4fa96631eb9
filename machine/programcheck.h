#pragma once
// A program checked against the rules of the control it goes to: what the
// control would stop at or refuse (a fault) and what it would drop or change
// without a word (a warning). The checker takes the program's bytes in
// pieces of any size and keeps nothing of a line but counts, so a huge file
// or line costs no memory.

#include "machine/plainspan.h"
#include "machine/rules.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace machine {

enum class Severity { Warning, Fault };

// What a finding says; machine::Detail() words it.
enum class Problem {
    NulByte,
    Dropped,             // subject: the character
    NotAllowed,          // subject: the character
    NotAllowedInComment, // subject: the character
    NotCp932,            // subject: the byte
    LineEnd,             // subject: the line end found; other: the one the control takes
    LongBlock,           // count: the block's characters; limit: MaxBlock
    OddBlock,            // count: the block's characters
    NoOpeningPercent,
    NoClosingPercent,
    FirstBlockUnnumbered,
    NumberZero,
    TooManyDigits, // subject: the program; limit: ProgramDigits
    Unnumbered,
    NotShortName,    // subject: the file's name
    NotONumberName,  // subject: the file's name
    NotNumberNcName, // subject: the file's name
    Missing,
    Unresolved,
    Unreadable,
    Duplicate,   // subject: the program; other: the other files that hold it
    CallNowhere, // subject: the program called
};

struct Finding {
    Severity severity = Severity::Fault;
    std::size_t line = 0;   // from 1; 0 for the file as a whole
    std::size_t column = 0; // in characters, from 1; 0 for a whole line or file
    std::string_view rule;  // the profile key the rule comes from, or what was checked
    Problem problem = Problem::Unreadable;
    std::string subject{}; // CP932
    std::string other{};   // CP932
    std::size_t count = 0;
    std::size_t limit = 0;
};

using FindingSink = std::function<void(const Finding&)>;

class ProgramChecker {
public:
    ProgramChecker(const Rules& rules, FindingSink sink);

    // The next bytes of the program.
    void feed(std::string_view bytes);
    // After the last bytes: the checks of the file's end.
    void finish();
    // The number the program gives itself (calls::ProgramNumberOfText of its
    // first code line), as far as the bytes fed so far tell.
    std::optional<std::string> programNumber() const;

private:
    enum class LineKind { Blank, Percent, Code }; // Percent: a label or the end of record
    enum class Break { Lf, CrLf, Cr };
    enum class Opening { Unknown, AfterEmptyLine, Done };

    void byte(unsigned char b);
    void character(CharCode code, std::size_t width);
    void invalidByte(unsigned char b);
    void startLine(CharCode first);
    void lineEnd(Break kind);
    void endLine(Break kind);
    void nextLine();
    void closeLine();
    void checkBlock();
    void checkOpening();
    void checkNumber();
    void report(Finding finding);
    std::size_t plainRun(const unsigned char* data, std::size_t size, std::size_t i);

    const Rules& m_rules;
    FindingSink m_sink;
    // Bytes that pass every check of their line at once: outside and inside a comment.
    std::array<ByteSet, 2> m_plain;
    const Break m_plainBreak; // the line end plainRun() takes without a word
    const bool m_anyBreak;    // or any line end
    const bool m_tvCheck;
    const std::size_t m_quietBlock; // the longest block that needs no word

    std::size_t m_line = 1;
    std::size_t m_column = 0; // characters of the line so far
    std::size_t m_wide = 0;   // its double-byte characters: the block (the line's bytes
                              // without its line end) is m_column + m_wide
    LineKind m_kind = LineKind::Blank;
    bool m_inComment = false;
    int m_lead = -1;   // a lead byte waiting for its trail byte
    bool m_cr = false; // a CR waiting to see whether LF follows
    bool m_lineEndReported = false;
    Opening m_opening;
    std::size_t m_lastContentLine = 0;
    bool m_lastContentPercent = false;
    bool m_capturing = false; // the first code line, for its program number
    std::size_t m_numberLine = 0;
    std::string m_numberText;
};

// The whole program at once.
void CheckProgram(std::string_view bytes, const Rules& rules, const FindingSink& sink);

} // namespace machine
