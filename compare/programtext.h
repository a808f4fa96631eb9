#pragma once
// A program read as the comparison of a card with the library reads it: what
// a control rewrites when it writes a program out does not count. Always
// rewrites: the line ends (LF, CR LF, LF CR CR), the "%" lines around the
// program, blanks at a line's end, empty lines and the leading zeros of the
// O number; on request also comment text and N words.

#include "compare/problem.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compare {

struct Rewrites {
    bool comments = false;        // text in parentheses, read as the call scanner reads it
    bool sequenceNumbers = false; // N words
};

struct ProgramLine {
    std::size_t number;    // 1-based, counted in the file as it stands
    std::string_view text; // as written, without its line end
    std::string_view key;  // what the comparison sees of it
};

struct ProgramLines {
    std::vector<ProgramLine> lines;
    std::deque<std::string> rewritten; // the keys that are no part of the program's bytes
};

// The lines that count, each with its key. The lines point into `bytes`, and
// the keys into `bytes` or into the result's `rewritten`: both must outlive them.
ProgramLines ReadProgramLines(std::string_view bytes, const Rewrites& rewrites);

// The keys joined by "\n": two programs are equivalent when theirs are equal.
std::string ProgramText(std::string_view bytes, const Rewrites& rewrites);

bool Equivalent(std::string_view a, std::string_view b, const Rewrites& rewrites);

// A 64-bit hash of the bytes (XXH3), for telling changed contents apart.
std::uint64_t ContentHash(std::string_view bytes);
// A 64-bit hash of ProgramText(bytes, {}), line by line, kept in the copy record.
std::uint64_t ProgramTextHash(std::string_view bytes);

// Why `side`'s bytes are no program text: a NUL byte (a binary file) or a
// byte that is no CP932 character, with its line; nullopt for text.
std::optional<Problem> TextFault(std::string_view bytes, Side side);

} // namespace compare
