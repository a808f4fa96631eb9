#include "platform/filesearch.h"
#include "platform/filesystem.h"

#include <limits>

namespace platform {

std::optional<FoundEntry> FindFirstEntry(std::string_view programPath) {
    auto found = detail::SearchEntries(programPath, 1, true);
    return found.empty() ? std::nullopt : std::optional<FoundEntry>(std::move(found.front()));
}

std::vector<FoundEntry> FindAllEntries(std::string_view programPath) {
    return detail::SearchEntries(programPath, std::numeric_limits<std::size_t>::max(), false);
}

bool FileExists(std::string_view programPath) {
    const auto entry = FindFirstEntry(programPath);
    return entry && !entry->isFolder;
}

} // namespace platform
