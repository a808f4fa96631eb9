#include "platform/posix/mediaflush.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::posix {

namespace {

// Bytes written between two background flushes: enough for the device to
// write in large pieces, little enough to keep it busy while the copy reads.
constexpr std::uint64_t kFlushStep = 16 << 20;

int OpenFolder(const std::string& folder) {
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

MediaFlush::~MediaFlush() {
    stop();
}

void MediaFlush::writing(const CopyJob& job) {
    const std::string folder = HostFolderOf(job.target);
    if (folder == m_lastFolder)
        return; // most files go where the one before went
    m_lastFolder = folder;
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !m_devices.insert(info.st_dev).second)
        return;
    const int reported = OpenFolder(folder);
    const int openError = reported < 0 ? errno : 0;
    std::unique_ptr<Medium> medium(
        new Medium{{}, Descriptor(reported), Descriptor(OpenFolder(folder)), openError});
    medium->folder.targetFolder = job.targetFolder;
    medium->folder.target = folder;
    const std::lock_guard lock(m_mutex);
    m_media.push_back(std::move(medium));
    if (!m_thread.joinable())
        m_thread = std::thread([this] { flushInBackground(); });
}

void MediaFlush::wrote(std::uint64_t bytes) {
    m_unflushed += bytes;
    if (m_unflushed < kFlushStep)
        return;
    m_unflushed = 0;
    {
        const std::lock_guard lock(m_mutex);
        m_due = true;
    }
    m_wake.notify_one();
}

void MediaFlush::flush(const Failed& failed) {
    stop();
    for (const auto& medium : m_media) {
        if (medium->reported.get() < 0)
            failed(medium->folder, CopyError{CopyError::Kind::Flush, medium->openError});
        else if (syncfs(medium->reported.get()) != 0)
            failed(medium->folder, CopyError{CopyError::Kind::Flush, errno});
    }
}

void MediaFlush::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

// Flushes every medium each time enough was written, until stopped. Its own
// descriptors take the errors it meets, so that the last flush, through
// descriptors opened before, still reports them.
void MediaFlush::flushInBackground() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_due || m_stopping; });
        if (m_stopping)
            return;
        m_due = false;
        std::vector<int> media;
        for (const auto& medium : m_media)
            media.push_back(medium->early.get());
        lock.unlock();
        for (const int fd : media) {
            if (fd >= 0)
                syncfs(fd);
        }
        lock.lock();
    }
}

} // namespace platform::posix
