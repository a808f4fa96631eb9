#include "platform/drives.h"
#include "platform/filesystem.h"
#include "platform/posix/folderlisting.h"
#include "platform/posix/hostfs.h"
#include "text/cp932_codec.h"

#include <sys/stat.h>

namespace platform {

namespace posix {

namespace {

// A name the host can hold as one entry: a "/" or a NUL would cut it apart,
// and "." and ".." name other entries.
bool IsHostName(std::string_view name) {
    return name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// The name's exact host entry, found by lstat alone: its UTF-8 form, else
// its bytes when they name an entry stored in CP932.
std::optional<std::string> ExactEntry(const std::string& folder, const std::string& utf8,
                                      const std::string& cp932) {
    struct stat info;
    for (const std::string* name : {&utf8, &cp932}) {
        if (name == &cp932 && (text::IsValidUtf8(cp932) || !IsHostName(cp932)))
            break;
        if (lstat(JoinHost(folder, *name).c_str(), &info) == 0)
            return *name;
    }
    return std::nullopt;
}

// The entry of `folder` that a program name (its UTF-8 form and its CP932
// bytes) stands for, as FolderListing::match finds it. Outside a lookup scope
// an exact name costs one lstat and the folder is read only for a case
// variant; inside one every name comes from the operation's listing, and an
// unreadable folder still yields its exact names.
std::optional<std::string> MatchEntry(const std::string& folder, const std::string& utf8,
                                      const std::string& cp932) {
    const bool scoped = InLookupScope();
    if (!scoped) {
        if (auto exact = ExactEntry(folder, utf8, cp932))
            return exact;
    }
    if (const auto listing = ListingOf(folder))
        return listing->match(utf8, cp932);
    return scoped ? ExactEntry(folder, utf8, cp932) : std::nullopt;
}

} // namespace

std::optional<std::string> ResolveEntry(const std::string& folder, std::string_view cp932Name) {
    const std::string name = text::Cp932ToUtf8(cp932Name);
    if (!IsHostName(name))
        return std::nullopt;
    return JoinHost(folder, MatchEntry(folder, name, std::string(cp932Name)).value_or(name));
}

std::optional<ProgramPath> NormaliseHere(std::string_view programPath) {
    return NormalisePath(programPath, CurrentFolder);
}

std::optional<std::string> ResolveHost(const ProgramPath& path) {
    std::optional<std::string> host = CurrentDrives().hostFolder(path.drive);
    for (std::size_t i = 0; host && i < path.segments.size(); ++i) {
        const std::string name = text::Cp932ToUtf8(path.segments[i]);
        if (!IsHostName(name))
            return std::nullopt;
        const bool last = i + 1 == path.segments.size();
        const std::optional<std::string> entry = MatchEntry(*host, name, path.segments[i]);
        if (!entry && !last)
            return std::nullopt;
        host = JoinHost(*host, entry.value_or(name));
    }
    return host;
}

} // namespace posix

std::optional<std::string> HostPath(std::string_view programPath) {
    const auto path = posix::NormaliseHere(programPath);
    auto host = path ? posix::ResolveHost(*path) : std::nullopt;
    if (host && path->endsInSeparator && posix::KindOf(*host) != posix::EntryKind::Folder)
        return std::nullopt;
    return host;
}

} // namespace platform
