#pragma once
// Program paths (Windows form, CP932: "C:\NC\REL\O9500.NC0") taken apart and
// normalised as Windows does, without touching the file system.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ProgramPath {
    char drive = 0; // upper-case letter
    // CP932 names below the drive root, never "."; a ".." here is a name
    // ("C:\...\" gives one) and names no entry.
    std::vector<std::string> segments;
    // The path ended in a separator ("C:\NC\SUB\"): the final segment then
    // names a folder only and keeps its trailing spaces and periods. Never set
    // at the drive root.
    bool endsInSeparator = false;

    bool isDriveRoot() const { return segments.empty(); }
    bool operator==(const ProgramPath&) const = default;
};

// Parses `path` against `currentFolder` (an absolute program path, the process's
// current folder): "\" and "/" separate (a trail byte 0x5C does not), repeated
// separators count once, "." and ".." are resolved (".." stops at the root), a
// segment followed by a separator loses one trailing period ("NC..\" is
// "NC."), and the final segment of a path that does not end in a separator
// loses its trailing spaces and periods ("A. " is "A"; "NC\..." is "NC\").
// "\NC\A" takes the drive of the current folder and "A.NC" lies in it.
// nullopt for a UNC path ("\\server\share") or a path without a usable drive.
std::optional<ProgramPath> NormalisePath(std::string_view path, std::string_view currentFolder);
// The same, the current folder asked for only when the path needs it (one
// that does not start "X:"): asking the host for it costs more than the rest.
std::optional<ProgramPath> NormalisePath(std::string_view path,
                                         const std::function<std::string()>& currentFolder);

// The drive letter `c` names, in upper case (A-Z in either case); 0 for any
// other character.
char DriveLetter(char c);

// "C:\NC\A": the drive, ":\", the segments joined by "\", and a final "\"
// where the path ends in a separator. A segment that ends in a period and is
// followed by a separator gets one more period, so that the text normalises
// back to `path`.
std::string FormatProgramPath(const ProgramPath& path);

} // namespace platform
