#include "compare/programtext.h"

#include "calls/programnumber.h"
#include "calls/scanner.h"
#include "text/cp932.h"
#include "text/cp932_codec.h"

#include <algorithm>
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace compare {

namespace {

bool IsLetter(char c) {
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'z';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A blank at a line's end: a CR of its line end too.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::size_t SkipBlanks(std::string_view line, std::size_t pos) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    return pos;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// One past an N word at `pos` ("N" alone, its digits, the blanks after
// them); `pos` itself when there is none there. A letter in a run of
// letters belongs to a macro word.
std::size_t SequenceNumberEnd(std::string_view line, std::size_t pos, bool afterLetter) {
    if ((line[pos] | 0x20) != 'n' || afterLetter ||
        (pos + 1 < line.size() && IsLetter(line[pos + 1])))
        return pos;
    std::size_t end = SkipBlanks(line, pos + 1);
    if (end == line.size() || !IsDigit(line[end]))
        return pos;
    while (end < line.size() && IsDigit(line[end]))
        ++end;
    return SkipBlanks(line, end);
}

// The line without the comments and N words that `rewrites` leave out.
std::string Stripped(std::string_view line, const Rewrites& rewrites) {
    std::string key;
    key.reserve(line.size());
    bool afterLetter = false;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        std::size_t next = i + text::CharLength(line, i);
        if (c == '(') {
            next = calls::CommentEnd(line, i);
            if (rewrites.comments) {
                i = next;
                continue;
            }
        } else if (rewrites.sequenceNumbers) {
            const std::size_t end = SequenceNumberEnd(line, i, afterLetter);
            if (end != i) {
                i = end;
                continue;
            }
        }
        afterLetter = next == i + 1 && IsLetter(c);
        key.append(line.substr(i, next - i));
        i = next;
    }
    return key;
}

// A line without the CRs that a line end of LF CR CR leaves before it and
// the blanks at its end.
std::string_view Body(std::string_view line) {
    while (!line.empty() && line.front() == '\r')
        line.remove_prefix(1);
    return TrimEnd(line);
}

// The line's key: the line itself, or a line of `rewritten` without what
// `rewrites` leave out.
std::string_view KeyOf(std::string_view body, const Rewrites& rewrites,
                       std::deque<std::string>& rewritten) {
    if (!rewrites.comments && !rewrites.sequenceNumbers)
        return body;
    return Body(rewritten.emplace_back(Stripped(body, rewrites)));
}

// "O0012" as "O12".
void DropNumberZeros(std::string_view& key, std::deque<std::string>& rewritten) {
    if (key.size() < 3 || key[0] != 'O' || key[1] != '0' || !IsDigit(key[2]))
        return;
    std::size_t end = 1;
    while (end < key.size() && IsDigit(key[end]))
        ++end;
    key = rewritten.emplace_back("O" + calls::CanonicalNumber(key.substr(1, end - 1)) +
                                 std::string(key.substr(end)));
}

bool IsPercentLine(const ProgramLine& line) {
    return line.key.starts_with('%');
}

// Lines end at LF; a file without any LF ends its lines at CR.
char LineBreakOf(std::string_view bytes) {
    return bytes.find('\n') != std::string_view::npos ? '\n' : '\r';
}

// The lines that count, one at a time, as ReadProgramLines gives them: the
// "%" lines before the first other line are left out, and those after the
// last, which are held until another line follows them.
class LineReader {
public:
    LineReader(std::string_view bytes, const Rewrites& rewrites, std::deque<std::string>& rewritten)
        : m_bytes(bytes), m_rewrites(rewrites), m_rewritten(rewritten),
          m_break(LineBreakOf(bytes)) {}

    std::optional<ProgramLine> next() {
        if (m_heldNext < m_held.size())
            return m_held[m_heldNext++];
        m_held.clear();
        m_heldNext = 0;
        while (std::optional<ProgramLine> line = nextNonEmpty()) {
            if (!IsPercentLine(*line)) {
                if (m_first)
                    DropNumberZeros(line->key, m_rewritten);
                m_first = false;
                if (m_held.empty())
                    return line;
                m_held.push_back(*line);
                return m_held[m_heldNext++];
            }
            if (!m_first)
                m_held.push_back(*line);
        }
        return std::nullopt;
    }

private:
    std::optional<ProgramLine> nextNonEmpty() {
        while (m_start < m_bytes.size()) {
            const std::size_t end = std::min(m_bytes.find(m_break, m_start), m_bytes.size());
            const std::string_view body = Body(m_bytes.substr(m_start, end - m_start));
            const std::string_view key = KeyOf(body, m_rewrites, m_rewritten);
            m_start = end + 1;
            if (!key.empty())
                return ProgramLine{m_number++, body, key};
            ++m_number;
        }
        return std::nullopt;
    }

    std::string_view m_bytes;
    Rewrites m_rewrites;
    std::deque<std::string>& m_rewritten;
    char m_break;
    std::size_t m_start = 0;
    std::size_t m_number = 1;
    bool m_first = true;
    std::vector<ProgramLine> m_held; // "%" lines, and the line after them
    std::size_t m_heldNext = 0;
};

} // namespace

ProgramLines ReadProgramLines(std::string_view bytes, const Rewrites& rewrites) {
    ProgramLines read;
    read.lines.reserve(std::count(bytes.begin(), bytes.end(), LineBreakOf(bytes)) + 1);
    LineReader reader(bytes, rewrites, read.rewritten);
    while (std::optional<ProgramLine> line = reader.next())
        read.lines.push_back(*line);
    return read;
}

std::string ProgramText(std::string_view bytes, const Rewrites& rewrites) {
    std::string joined;
    joined.reserve(bytes.size());
    for (const ProgramLine& line : ReadProgramLines(bytes, rewrites).lines)
        joined.append(line.key).push_back('\n');
    return joined;
}

// Line by line, up to the first difference.
bool Equivalent(std::string_view a, std::string_view b, const Rewrites& rewrites) {
    if (a == b)
        return true;
    std::deque<std::string> rewrittenA, rewrittenB;
    LineReader first(a, rewrites, rewrittenA), second(b, rewrites, rewrittenB);
    while (true) {
        const std::optional<ProgramLine> x = first.next(), y = second.next();
        if (!x || !y)
            return !x && !y;
        if (x->key != y->key)
            return false;
    }
}

std::uint64_t ContentHash(std::string_view bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

// Each line's key hashed with the hash so far as its seed: the order of the
// lines and where each ends count, and no line is copied to be hashed.
std::uint64_t ProgramTextHash(std::string_view bytes) {
    std::uint64_t hash = 0;
    std::deque<std::string> rewritten;
    LineReader reader(bytes, {}, rewritten);
    while (std::optional<ProgramLine> line = reader.next())
        hash = XXH3_64bits_withSeed(line->key.data(), line->key.size(), hash);
    return hash;
}

std::optional<Problem> TextFault(std::string_view bytes, Side side) {
    if (bytes.find('\0') != std::string_view::npos)
        return Problem(Problem::Kind::FileNulBytes, side);
    const std::size_t bad = text::FirstUndecodable(bytes);
    if (bad == std::string_view::npos)
        return std::nullopt;
    const std::size_t line = 1 + std::count(bytes.begin(), bytes.begin() + bad, '\n');
    return Problem(Problem::Kind::FileNotCp932, side, line);
}

} // namespace compare
