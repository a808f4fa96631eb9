#include "platform/filesystem.h"
#include "platform/posix/hostfs.h"
#include "platform/posix/pattern.h"

namespace platform {

std::vector<FoundEntry> FindAllEntries(std::string_view programPath) {
    const auto path = posix::NormaliseHere(programPath);
    if (!path || path->isDriveRoot() || !posix::HasWildcard(path->segments.back())) {
        const auto entry = FindFirstEntry(programPath);
        return entry ? std::vector<FoundEntry>{*entry} : std::vector<FoundEntry>{};
    }
    ProgramPath folder = *path;
    const std::u16string pattern = posix::FoldedPattern(folder.segments.back());
    folder.segments.pop_back();
    if (posix::AnyWildcard(folder.segments))
        return {};
    const auto host = posix::ResolveHost(folder);
    const auto names = host ? posix::FolderEntries(*host) : std::nullopt;
    if (!names)
        return {};
    std::vector<FoundEntry> entries;
    for (posix::NameMatch& match : posix::MatchingNames(*names, pattern)) {
        const posix::EntryKind kind = posix::KindOf(posix::JoinHost(*host, match.host));
        if (kind != posix::EntryKind::Missing)
            entries.push_back({std::move(match.name), kind == posix::EntryKind::Folder});
    }
    return entries;
}

} // namespace platform
