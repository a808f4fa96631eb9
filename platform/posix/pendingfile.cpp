#include "platform/posix/pendingfile.h"

#include "platform/posix/hostfs.h"
#include "platform/temporaryname.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::posix {

namespace {

constexpr int kNameAttempts = 100;

// This machine's name as temporary names carry it.
const std::string& HostTag() {
    static const std::string tag = [] {
        char name[256] = {};
        return HostTagOf(gethostname(name, sizeof name - 1) == 0 ? name : "");
    }();
    return tag;
}

pid_t OwnerOf(std::string_view name) {
    return static_cast<pid_t>(TemporaryOwner(name, HostTag()));
}

bool ProcessIsGone(pid_t pid) {
    return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}

// renameat2 answers these where the file system has no no-replace rename.
bool NoReplaceUnsupported(int code) {
    return code == EINVAL || code == ENOSYS || code == EOPNOTSUPP;
}

// link answers these where the file system has no hard links (FAT, exFAT, most shares).
bool HardLinksUnsupported(int code) {
    return code == EPERM || code == EOPNOTSUPP || code == ENOSYS;
}

} // namespace

Temporary HostTemporary() {
    static const Temporary kind =
        access("/proc/self/fd", X_OK) == 0 ? Temporary::Unnamed : Temporary::Named;
    return kind;
}

std::string TemporaryNameOf(int pid, unsigned serial) {
    return TemporaryName(HostTag(), static_cast<unsigned long>(pid), serial);
}

PendingFile::PendingFile(const std::string& folder, mode_t mode, Temporary kind)
    : m_folder(folder) {
    if (kind == Temporary::Unnamed) {
        m_fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (m_fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return;
    }
    m_fd = createNamed(mode);
}

PendingFile::~PendingFile() {
    if (m_fd >= 0)
        close(m_fd);
    if (!m_name.empty())
        unlink(m_name.c_str());
}

int PendingFile::commit(const std::string& target, bool replace) {
    if (m_name.empty() && !linkUnder(replace ? std::string() : target))
        return errno;
    const bool linkedAsTarget = m_name.empty();
    // A share reports the errors of its delayed writes at the latest here.
    if (close(std::exchange(m_fd, -1)) != 0 && !linkedAsTarget)
        return errno;
    if (!linkedAsTarget && !moveTo(target, replace))
        return errno;
    m_name.clear();
    return 0;
}

// A new file under a hidden name of ours; -1 with errno on failure.
int PendingFile::createNamed(mode_t mode) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        m_name = nextName();
        const int fd = open(m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    const int code = errno;
    m_name.clear();
    errno = code;
    return -1;
}

// Links the unnamed file in as `name`, or under a hidden name of ours when
// `name` is empty (to be renamed over the target then).
bool PendingFile::linkUnder(const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string linked = name.empty() ? nextName() : name;
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, linked.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_name = name.empty() ? linked : std::string();
            return true;
        }
        if (errno != EEXIST || !name.empty())
            break;
    }
    return false;
}

// Renames the named temporary to `target`, which must be free unless `replace`.
bool PendingFile::moveTo(const std::string& target, bool replace) const {
    if (replace)
        return rename(m_name.c_str(), target.c_str()) == 0;
    if (renameat2(AT_FDCWD, m_name.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (!NoReplaceUnsupported(errno))
        return false;
    if (link(m_name.c_str(), target.c_str()) == 0) {
        unlink(m_name.c_str()); // the target is whole: a temporary left here is litter only
        return true;
    }
    if (!HardLinksUnsupported(errno))
        return false;
    // Neither a no-replace rename nor a hard link (FAT and exFAT cards, most
    // shares): a plain rename once the name is seen to be free. Another writer
    // would have to create exactly this name in the instant between the check
    // and the rename, in a folder that the user chose for this copy and that
    // the plan found free; refusing such media altogether would be worse.
    struct stat taken;
    if (lstat(target.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && rename(m_name.c_str(), target.c_str()) == 0;
}

std::string PendingFile::nextName() const {
    static std::atomic<unsigned> serial{0};
    return JoinHost(m_folder, TemporaryNameOf(getpid(), serial++));
}

void RemoveStaleTemporaries(const std::string& folder) {
    for (const std::string& name : FolderEntries(folder).value_or(std::vector<std::string>{})) {
        if (!ProcessIsGone(OwnerOf(name)))
            continue;
        const std::string path = JoinHost(folder, name);
        struct stat info;
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            unlink(path.c_str());
    }
}

} // namespace platform::posix
