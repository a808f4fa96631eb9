#include "compare/programdiff.h"

#include <algorithm>
#include <cstdint>
#include <dtl/dtl.hpp>

namespace compare {

namespace {

constexpr std::size_t kContext = 3;

struct Edit {
    dtl::edit_t type;
    // Indices into the old and the new lines: the line itself, or the next
    // one on the side that does not hold it.
    std::uint32_t oldLine, newLine;
};

// The lines of both programs, the old ones first, stand in the diff as their
// indices into `keys`: small elements for the edit script, compared by key.
class SameKey : public dtl::Compare<std::uint32_t> {
public:
    SameKey() = default;
    explicit SameKey(const std::vector<std::string_view>* keys) : m_keys(keys) {}
    bool impl(const std::uint32_t& a, const std::uint32_t& b) const override {
        return (*m_keys)[a] == (*m_keys)[b];
    }

private:
    const std::vector<std::string_view>* m_keys = nullptr;
};

struct EditScript {
    std::vector<Edit> edits;
    std::uint32_t oldLine = 0, newLine = 0;
};

// Takes dtl's edit script element by element (where a copy of all of it
// would cost as much memory again).
template <typename SesElement, typename Script> class EditRecorder {
public:
    explicit EditRecorder(Script& script) : m_script(&script) {}
    void operator()(const SesElement& element) const {
        const dtl::edit_t type = element.second.type;
        m_script->edits.push_back({type, m_script->oldLine, m_script->newLine});
        m_script->oldLine += type != dtl::SES_ADD ? 1 : 0;
        m_script->newLine += type != dtl::SES_DELETE ? 1 : 0;
    }

private:
    Script* m_script;
};

// The shortest edit script between the lines' keys, deletions before additions.
std::vector<Edit> EditsOf(const std::vector<ProgramLine>& oldLines,
                          const std::vector<ProgramLine>& newLines) {
    std::vector<std::string_view> keys;
    keys.reserve(oldLines.size() + newLines.size());
    std::vector<std::uint32_t> oldIndices, newIndices;
    for (const auto& [lines, indices] :
         {std::pair{&oldLines, &oldIndices}, std::pair{&newLines, &newIndices}}) {
        indices->reserve(lines->size());
        for (const ProgramLine& line : *lines) {
            indices->push_back(static_cast<std::uint32_t>(keys.size()));
            keys.push_back(line.key);
        }
    }
    dtl::Diff<std::uint32_t, std::vector<std::uint32_t>, SameKey> diff(oldIndices, newIndices, true,
                                                                       SameKey(&keys));
    diff.compose();
    EditScript script;
    script.edits.reserve(oldLines.size() + newLines.size());
    diff.printSES<EditScript, EditRecorder>(script);
    return std::move(script.edits);
}

// "@@ -12,7 +12,8 @@": a side's first line as numbered in its file and the
// count shown; an empty side names the line before it.
std::string Range(const std::vector<ProgramLine>& lines, std::size_t first, std::size_t count) {
    std::size_t number = 0;
    if (count > 0)
        number = lines[first].number;
    else if (first > 0)
        number = lines[first - 1].number;
    return std::to_string(number) + ',' + std::to_string(count);
}

class HunkWriter {
public:
    HunkWriter(const std::vector<ProgramLine>& oldLines, const std::vector<ProgramLine>& newLines,
               const std::vector<Edit>& edits)
        : m_old(oldLines), m_new(newLines), m_edits(edits) {}

    // The hunk of edits [begin, end).
    void write(std::size_t begin, std::size_t end, std::string& out) const {
        std::size_t oldCount = 0, newCount = 0;
        for (std::size_t i = begin; i < end; ++i) {
            oldCount += m_edits[i].type != dtl::SES_ADD ? 1 : 0;
            newCount += m_edits[i].type != dtl::SES_DELETE ? 1 : 0;
        }
        out.append("@@ -").append(Range(m_old, m_edits[begin].oldLine, oldCount));
        out.append(" +").append(Range(m_new, m_edits[begin].newLine, newCount)).append(" @@\n");
        for (std::size_t i = begin; i < end; ++i) {
            const Edit& edit = m_edits[i];
            const bool added = edit.type == dtl::SES_ADD;
            out.push_back(added ? '+' : edit.type == dtl::SES_DELETE ? '-' : ' ');
            out.append(added ? m_new[edit.newLine].text : m_old[edit.oldLine].text).push_back('\n');
        }
    }

private:
    const std::vector<ProgramLine>& m_old;
    const std::vector<ProgramLine>& m_new;
    const std::vector<Edit>& m_edits;
};

bool IsChange(const Edit& edit) {
    return edit.type != dtl::SES_COMMON;
}

SideLine SideOf(const ProgramLine& line) {
    return {line.number, line.text};
}

// The rows of one run of changes: the removed and the added lines in pairs,
// then what is left of the longer side.
void AddChangeRows(const std::vector<SideLine>& removed, const std::vector<SideLine>& added,
                   std::vector<SideBySideRow>& rows) {
    for (std::size_t i = 0; i < std::max(removed.size(), added.size()); ++i) {
        SideBySideRow row{SideBySideRow::Kind::Changed, std::nullopt, std::nullopt};
        if (i < removed.size())
            row.left = removed[i];
        if (i < added.size())
            row.right = added[i];
        if (!row.right)
            row.kind = SideBySideRow::Kind::Removed;
        else if (!row.left)
            row.kind = SideBySideRow::Kind::Added;
        rows.push_back(row);
    }
}

} // namespace

std::vector<SideBySideRow> SideBySide(std::string_view oldBytes, std::string_view newBytes,
                                      const Rewrites& rewrites) {
    const ProgramLines oldRead = ReadProgramLines(oldBytes, rewrites);
    const ProgramLines newRead = ReadProgramLines(newBytes, rewrites);
    const std::vector<Edit> edits = EditsOf(oldRead.lines, newRead.lines);
    std::vector<SideBySideRow> rows;
    rows.reserve(edits.size());
    for (auto edit = edits.begin(); edit != edits.end();) {
        if (!IsChange(*edit)) {
            rows.push_back({SideBySideRow::Kind::Common, SideOf(oldRead.lines[edit->oldLine]),
                            SideOf(newRead.lines[edit->newLine])});
            ++edit;
            continue;
        }
        std::vector<SideLine> removed, added;
        for (; edit != edits.end() && IsChange(*edit); ++edit) {
            if (edit->type == dtl::SES_DELETE)
                removed.push_back(SideOf(oldRead.lines[edit->oldLine]));
            else
                added.push_back(SideOf(newRead.lines[edit->newLine]));
        }
        AddChangeRows(removed, added, rows);
    }
    return rows;
}

std::string UnifiedDiff(std::string_view oldBytes, std::string_view newBytes,
                        const std::string& oldLabel, const std::string& newLabel,
                        const Rewrites& rewrites) {
    const ProgramLines oldRead = ReadProgramLines(oldBytes, rewrites);
    const ProgramLines newRead = ReadProgramLines(newBytes, rewrites);
    const std::vector<ProgramLine>& oldLines = oldRead.lines;
    const std::vector<ProgramLine>& newLines = newRead.lines;
    const std::vector<Edit> edits = EditsOf(oldLines, newLines);
    const HunkWriter writer(oldLines, newLines, edits);
    std::string out;
    auto change = std::find_if(edits.begin(), edits.end(), IsChange);
    while (change != edits.end()) {
        const std::size_t begin =
            (change - edits.begin()) - std::min<std::size_t>(kContext, change - edits.begin());
        // The hunk ends where more than twice the context of common lines follow a change.
        auto last = change;
        for (auto next = std::find_if(last + 1, edits.end(), IsChange);
             next != edits.end() && static_cast<std::size_t>(next - last) <= 2 * kContext + 1;
             next = std::find_if(last + 1, edits.end(), IsChange))
            last = next;
        const std::size_t end =
            std::min<std::size_t>(edits.size(), (last - edits.begin()) + 1 + kContext);
        writer.write(begin, end, out);
        change = std::find_if(last + 1, edits.end(), IsChange);
    }
    if (out.empty())
        return out;
    return "--- " + oldLabel + "\n+++ " + newLabel + "\n" + out;
}

} // namespace compare
