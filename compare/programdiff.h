#pragma once
// The changes between two programs, lines compared as the comparison reads
// them (what a control rewrites does not count) and shown as written,
// numbered as in the files: as a unified diff, or as rows side by side.

#include "compare/programtext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compare {

// CP932 text: "--- OLD", "+++ NEW", then hunks with three lines of context;
// empty when the programs are equivalent.
std::string UnifiedDiff(std::string_view oldBytes, std::string_view newBytes,
                        const std::string& oldLabel, const std::string& newLabel,
                        const Rewrites& rewrites);

struct SideLine {
    std::size_t number;    // 1-based, as in the file
    std::string_view text; // as written, without its line end
};

// One row of two programs side by side, the old one on the left. The lines
// of a change stand beside each other in order; the rest of the longer side
// faces nothing.
struct SideBySideRow {
    enum class Kind {
        Common,  // the same line on both sides
        Changed, // a line of each side, different
        Removed, // the old side's line alone
        Added,   // the new side's line alone
    };
    Kind kind;
    std::optional<SideLine> left, right;
};

// Every line that counts, aligned by the same diff as UnifiedDiff's. The
// texts point into the bytes, which must outlive the rows.
std::vector<SideBySideRow> SideBySide(std::string_view oldBytes, std::string_view newBytes,
                                      const Rewrites& rewrites);

} // namespace compare
