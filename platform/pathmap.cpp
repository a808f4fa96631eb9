#include "platform/pathmap.h"

#include "text/cp932.h"

namespace platform {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The pieces between separators, empty ones included, so that the last piece
// is the final segment ("" when the path ends in a separator). A separator byte
// that is the trail byte of a double-byte character does not split.
std::vector<std::string_view> SplitPieces(std::string_view path) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < path.size();) {
        const std::size_t length = text::CharLength(path, pos);
        if (length == 1 && IsSeparator(path[pos])) {
            pieces.push_back(path.substr(start, pos - start));
            start = pos + 1;
        }
        pos += length;
    }
    pieces.push_back(path.substr(start));
    return pieces;
}

// Whether the segment ends in one of `bytes`; a byte that trails a lead byte
// is none of them, even where the pair is no valid character.
bool EndsInOneOf(std::string_view segment, std::string_view bytes) {
    return !segment.empty() && bytes.find(segment.back()) != std::string_view::npos &&
           !text::IsTrailPosition(segment, segment.size() - 1);
}

// A segment followed by a separator loses one trailing period.
std::string FolderSegment(std::string_view piece) {
    return std::string(EndsInOneOf(piece, ".") ? piece.substr(0, piece.size() - 1) : piece);
}

// The final segment of a path that does not end in a separator loses its
// trailing spaces and periods; when nothing is left, the path ends in the
// separator before it ("C:\NC\..." is "C:\NC\").
void TrimFinalSegment(ProgramPath& path) {
    std::string& final = path.segments.back();
    while (EndsInOneOf(final, " ."))
        final.pop_back();
    if (final.empty()) {
        path.segments.pop_back();
        path.endsInSeparator = true;
    }
}

// "." and ".." are resolved as they are spelt; then a segment followed by a
// separator loses one trailing period, and the final one is trimmed where the
// path does not end in a separator ("A. \B\.." is "A", "A. \B\..\" is "A. \").
void AppendPieces(ProgramPath& path, std::string_view rest) {
    const auto pieces = SplitPieces(rest);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (piece == "..") {
            if (!path.segments.empty())
                path.segments.pop_back();
        } else if (!piece.empty() && piece != ".") {
            const bool final = i + 1 == pieces.size();
            path.segments.push_back(final ? std::string(piece) : FolderSegment(piece));
        }
    }
    path.endsInSeparator = pieces.back().empty();
    if (!path.endsInSeparator && !path.segments.empty())
        TrimFinalSegment(path);
    if (path.segments.empty())
        path.endsInSeparator = false;
}

// The path that a drive-qualified path ("C:\A", "C:A") starts from.
std::optional<ProgramPath> DriveBase(char drive, bool rooted,
                                     const std::function<std::string()>& currentFolder) {
    if (!rooted) {
        auto current = NormalisePath(currentFolder(), std::string_view());
        if (current && current->drive == drive)
            return current;
    }
    return ProgramPath{drive, {}, false};
}

} // namespace

std::optional<ProgramPath> NormalisePath(std::string_view path, std::string_view currentFolder) {
    return NormalisePath(path, [currentFolder] { return std::string(currentFolder); });
}

std::optional<ProgramPath> NormalisePath(std::string_view path,
                                         const std::function<std::string()>& currentFolder) {
    if (path.empty() || (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])))
        return std::nullopt;
    std::optional<ProgramPath> base;
    std::string_view rest = path;
    if (path.size() >= 2 && path[1] == ':') {
        const char drive = DriveLetter(path[0]);
        if (drive == 0)
            return std::nullopt;
        rest = path.substr(2);
        base = DriveBase(drive, !rest.empty() && IsSeparator(rest[0]), currentFolder);
    } else {
        base = NormalisePath(currentFolder(), std::string_view());
        if (base && IsSeparator(path[0]))
            base->segments.clear();
    }
    if (base && !rest.empty())
        AppendPieces(*base, rest);
    return base;
}

char DriveLetter(char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : 0;
}

std::string FormatProgramPath(const ProgramPath& path) {
    std::string formatted{path.drive, ':', '\\'};
    for (std::size_t i = 0; i < path.segments.size(); ++i) {
        const std::string& segment = path.segments[i];
        formatted += segment;
        const bool folder = i + 1 < path.segments.size() || path.endsInSeparator;
        if (folder && EndsInOneOf(segment, "."))
            formatted += '.';
        if (folder)
            formatted += '\\';
    }
    return formatted;
}

} // namespace platform
