#include "search/listsearch.h"

#include "core/linkfile.h"
#include "platform/filesystem.h"
#include "platform/lookupscope.h"
#include "resolve/entryline.h"

namespace search {

LineResult SearchLine(const std::string& line) {
    SearchTarget target = SearchTargetOf(DisplayLine(line));
    if (target.unresolved)
        return {Outcome::Unresolved, {}};
    if (target.path.empty())
        return {};
    const Outcome outcome = platform::FileExists(target.path) ? Outcome::Found : Outcome::Missing;
    return {outcome, std::move(target.path)};
}

std::vector<LineResult> SearchList(const std::vector<std::string>& lines) {
    const platform::LookupScope scope; // each folder read once for the whole list
    std::vector<LineResult> results;
    results.reserve(lines.size());
    for (const std::string& line : lines)
        results.push_back(SearchLine(line));
    return results;
}

} // namespace search
