#include "machine/programcheck.h"

#include "calls/programnumber.h"
#include "text/cp932.h"

#include <algorithm>
#include <limits>

namespace machine {

namespace {

// Enough of the first code line for its program number.
constexpr std::size_t kNumberBytes = 64;

bool IsBlank(CharCode code) {
    return code == ' ' || code == '\t';
}

const char* BreakName(bool crlf, bool cr) {
    return crlf ? "CR LF" : cr ? "CR" : "LF";
}

bool Allowed(const std::optional<CharacterSet>& set, CharCode code) {
    return !set || set->contains(code);
}

} // namespace

ProgramChecker::ProgramChecker(const Rules& rules, FindingSink sink)
    : m_rules(rules), m_sink(std::move(sink)),
      m_plainBreak(rules.lineEnd == LineEnd::CrLf ? Break::CrLf : Break::Lf),
      m_anyBreak(rules.lineEnd == LineEnd::Any), m_tvCheck(rules.tvCheck),
      m_quietBlock(rules.maxBlock.value_or(std::numeric_limits<std::size_t>::max())),
      m_opening(rules.percent ? Opening::Unknown : Opening::Done) {
    for (int b = 0; b < 256; ++b) {
        const auto code = static_cast<CharCode>(b);
        if (b == 0 || b == '\r' || b == '\n' || !IsSingleCharacter(static_cast<unsigned char>(b)) ||
            (m_rules.dropped && m_rules.dropped->contains(code)))
            continue;
        if (b != '(' && Allowed(m_rules.characters, code))
            m_plain[0].add(static_cast<unsigned char>(b));
        if (b != ')' && Allowed(m_rules.commentCharacters, code))
            m_plain[1].add(static_cast<unsigned char>(b));
    }
}

void ProgramChecker::feed(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size;) {
        if (m_lead < 0 && !m_cr && !m_capturing)
            i = plainRun(data, size, i);
        if (i < size)
            byte(data[i++]);
    }
}

// The bytes that need no check of their own, line after line: the start of
// a code line, plain characters and the line ends in one piece. Returns
// where a byte needs byte().
std::size_t ProgramChecker::plainRun(const unsigned char* data, std::size_t size, std::size_t i) {
    while (i < size) {
        if (m_kind == LineKind::Blank) {
            const unsigned char first = data[i];
            if (m_numberLine == 0 || !m_plain[0].contains(first) || first == ' ' || first == '\t' ||
                first == '%')
                return i; // the first code line, a blank or a "%" line: byte() decides
            m_kind = LineKind::Code;
        }
        const std::size_t start = i;
        i = m_plain[m_inComment ? 1 : 0].span(data, i, size);
        m_column += i - start;
        if (i < size && data[i] == '\n') {
            lineEnd(Break::Lf);
            i += 1;
        } else if (i + 1 < size && data[i] == '\r' && data[i + 1] == '\n') {
            lineEnd(Break::CrLf);
            i += 2;
        } else {
            return i;
        }
    }
    return i;
}

void ProgramChecker::byte(unsigned char b) {
    if (m_lead >= 0) {
        const auto lead = static_cast<unsigned char>(m_lead);
        m_lead = -1;
        if (IsTrailByte(b))
            return character(static_cast<CharCode>(lead << 8 | b), 2);
        invalidByte(lead);
    }
    if (m_cr) {
        m_cr = false;
        if (b == '\n')
            return endLine(Break::CrLf);
        endLine(Break::Cr);
    }
    if (b == '\n')
        endLine(Break::Lf);
    else if (b == '\r')
        m_cr = true;
    else if (text::IsLeadByte(b))
        m_lead = b;
    else if (IsSingleCharacter(b))
        character(b, 1);
    else
        invalidByte(b);
}

void ProgramChecker::startLine(CharCode first) {
    m_kind = first == '%' ? LineKind::Percent : LineKind::Code;
    m_capturing = m_kind == LineKind::Code && m_numberLine == 0;
    if (m_capturing)
        m_numberLine = m_line;
}

void ProgramChecker::character(CharCode code, std::size_t width) {
    ++m_column;
    m_wide += width - 1;
    if (m_kind == LineKind::Blank && !IsBlank(code))
        startLine(code);
    if (m_capturing && m_numberText.size() < kNumberBytes) {
        if (width == 2)
            m_numberText += static_cast<char>(code >> 8);
        m_numberText += static_cast<char>(code & 0xFF);
    }
    if (code == 0)
        return report({Severity::Fault, m_line, m_column, "Bytes", Problem::NulByte});
    if (m_kind == LineKind::Percent)
        return; // a label or the end of record: the control reads no code there
    const bool inside = m_inComment && code != ')';
    if (code == '(')
        m_inComment = true;
    else if (code == ')')
        m_inComment = false;
    if (m_rules.dropped && m_rules.dropped->contains(code))
        report({Severity::Warning, m_line, m_column, "Dropped", Problem::Dropped,
                ShownCharacter(code)});
    else if (!Allowed(inside ? m_rules.commentCharacters : m_rules.characters, code))
        report({Severity::Fault, m_line, m_column, inside ? "CommentCharacters" : "Characters",
                inside ? Problem::NotAllowedInComment : Problem::NotAllowed, ShownCharacter(code)});
}

void ProgramChecker::invalidByte(unsigned char b) {
    ++m_column;
    if (m_kind == LineKind::Blank)
        startLine(b);
    report({Severity::Fault, m_line, m_column, "Bytes", Problem::NotCp932, HexCode(b)});
}

// A line end in the middle of plain lines: most lines need no check at
// their end, and take only the counting.
void ProgramChecker::lineEnd(Break kind) {
    const std::size_t block = m_column + m_wide;
    const bool quiet =
        (kind == m_plainBreak || m_anyBreak) && !m_capturing && m_opening == Opening::Done &&
        (m_kind == LineKind::Percent || (block <= m_quietBlock && (block % 2 == 0 || !m_tvCheck)));
    if (!quiet)
        return endLine(kind);
    if (m_kind != LineKind::Blank) {
        m_lastContentLine = m_line;
        m_lastContentPercent = m_kind == LineKind::Percent;
    }
    nextLine();
}

void ProgramChecker::endLine(Break kind) {
    const bool wrong = (m_rules.lineEnd == LineEnd::Lf && kind != Break::Lf) ||
                       (m_rules.lineEnd == LineEnd::CrLf && kind != Break::CrLf);
    if (wrong && !m_lineEndReported) {
        m_lineEndReported = true; // a file has one kind of line end: the first one tells
        report({Severity::Fault, m_line, m_column + 1, "LineEnd", Problem::LineEnd,
                BreakName(kind == Break::CrLf, kind == Break::Cr),
                BreakName(m_rules.lineEnd == LineEnd::CrLf, false)});
    }
    closeLine();
}

void ProgramChecker::closeLine() {
    if (m_kind != LineKind::Percent)
        checkBlock();
    if (m_opening != Opening::Done)
        checkOpening();
    if (m_capturing)
        checkNumber();
    if (m_kind != LineKind::Blank) {
        m_lastContentLine = m_line;
        m_lastContentPercent = m_kind == LineKind::Percent;
    }
    m_capturing = false;
    nextLine();
}

void ProgramChecker::nextLine() {
    ++m_line;
    m_column = 0;
    m_wide = 0;
    m_kind = LineKind::Blank;
    m_inComment = false;
}

// What the control counts of a block: every byte between two line ends,
// comments and blanks included, a double-byte character as its two codes.
// A "%" line, the label or the end of record, is no block.
void ProgramChecker::checkBlock() {
    const std::size_t block = m_column + m_wide;
    if (m_rules.maxBlock && block > *m_rules.maxBlock)
        report({Severity::Fault,
                m_line,
                0,
                "MaxBlock",
                Problem::LongBlock,
                {},
                {},
                block,
                *m_rules.maxBlock});
    if (m_tvCheck && block % 2 == 1)
        report({Severity::Fault, m_line, 0, "TVCheck", Problem::OddBlock, {}, {}, block});
}

void ProgramChecker::checkOpening() {
    if (m_kind == LineKind::Percent || (m_column == 0 && m_opening == Opening::Unknown)) {
        m_opening = m_kind == LineKind::Percent ? Opening::Done : Opening::AfterEmptyLine;
        return;
    }
    m_opening = Opening::Done;
    report({Severity::Fault, m_line, 0, "Percent", Problem::NoOpeningPercent});
}

void ProgramChecker::checkNumber() {
    m_capturing = false;
    if (!m_rules.programDigits)
        return;
    const auto number = calls::ProgramNumberOfText(m_numberText);
    Finding finding{Severity::Fault, m_numberLine, 0, "ProgramDigits"};
    if (!number)
        finding.problem = Problem::FirstBlockUnnumbered;
    else if (*number == "0")
        finding.problem = Problem::NumberZero;
    else if (number->size() > *m_rules.programDigits) {
        finding.problem = Problem::TooManyDigits;
        finding.subject = calls::ProgramName(*number);
        finding.limit = *m_rules.programDigits;
    } else {
        return;
    }
    report(std::move(finding));
}

void ProgramChecker::finish() {
    if (m_lead >= 0) {
        invalidByte(static_cast<unsigned char>(m_lead));
        m_lead = -1;
    }
    if (m_cr) {
        m_cr = false;
        endLine(Break::Cr);
    }
    if (m_column > 0)
        closeLine(); // the last line, without a line end
    if (m_rules.programDigits && m_numberLine == 0)
        report({Severity::Fault, 1, 0, "ProgramDigits", Problem::Unnumbered});
    if (!m_rules.percent)
        return;
    if (m_opening != Opening::Done)
        report({Severity::Fault, m_opening == Opening::AfterEmptyLine ? 2U : 1U, 0, "Percent",
                Problem::NoOpeningPercent});
    if (!m_lastContentPercent)
        report({Severity::Fault, std::max<std::size_t>(m_lastContentLine, 1), 0, "Percent",
                Problem::NoClosingPercent});
}

std::optional<std::string> ProgramChecker::programNumber() const {
    return calls::ProgramNumberOfText(m_numberText);
}

void ProgramChecker::report(Finding finding) {
    m_sink(finding);
}

void CheckProgram(std::string_view bytes, const Rules& rules, const FindingSink& sink) {
    ProgramChecker checker(rules, sink);
    checker.feed(bytes);
    checker.finish();
}

} // namespace machine
