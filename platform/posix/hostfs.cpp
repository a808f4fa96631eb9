#include "platform/posix/hostfs.h"

#include "text/cp932.h"
#include "text/cp932_codec.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::posix {

namespace {

constexpr std::size_t kChunk = 1 << 20;
// What is read past the size that fstat tells, to meet the end of the file.
constexpr std::size_t kProbe = 4096;

// Reads `want` bytes, or up to the end, onto `bytes`; false on an error.
bool ReadInto(int fd, std::string& bytes, std::size_t want) {
    const std::size_t old = bytes.size();
    bytes.resize(old + want);
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(fd, bytes.data() + old + got, want - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            bytes.resize(old + got);
            return n == 0;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

Descriptor::~Descriptor() {
    if (m_fd >= 0)
        ::close(m_fd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

// The size that fstat tells is read in one go, into room enough to meet the
// end without moving the bytes; whatever lies beyond it (a file that grew, or
// one whose size the system does not tell) in chunks.
std::optional<std::string> ReadHostFile(const std::string& host, std::size_t limit) {
    // Non-blocking open: a FIFO without a writer would otherwise hang here.
    const Descriptor fd(::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat info;
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const std::size_t told = std::min<std::size_t>(limit, static_cast<std::size_t>(info.st_size));
    std::string bytes;
    bytes.reserve(told + std::min(kProbe, limit - told));
    std::size_t want = told;
    while (true) {
        const std::size_t before = bytes.size();
        if (!ReadInto(fd.get(), bytes, want))
            return std::nullopt;
        if (bytes.size() - before < want || bytes.size() >= limit)
            return bytes;
        want = std::min(bytes.size() == told ? kProbe : kChunk, limit - bytes.size());
    }
}

std::optional<std::string> WorkingFolder() {
    std::string buffer(256, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

std::optional<std::vector<std::string>> FolderEntries(const std::string& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    return names;
}

std::string HostFolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return ".";
    return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}

std::string JoinHost(std::string_view folder, std::string_view name) {
    std::string joined(folder);
    if (joined.empty() || joined.back() != '/')
        joined += '/';
    return joined.append(name);
}

std::string ProgramNameOf(std::string_view hostName) {
    return text::IsValidUtf8(hostName) ? text::Utf8ToCp932(hostName) : std::string(hostName);
}

std::string FoldedHostName(std::string_view hostName) {
    if (!text::IsValidUtf8(hostName))
        return text::AnsiUpper(hostName);
    std::string folded(hostName);
    for (char& c : folded)
        c = UpperAscii(c);
    return folded;
}

EntryKind KindOf(const std::string& host) {
    struct stat info;
    if (stat(host.c_str(), &info) != 0)
        return EntryKind::Missing;
    return S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::File;
}

} // namespace platform::posix
