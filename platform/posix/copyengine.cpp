#include "platform/copyengine.h"

#include "platform/copyrun.h"
#include "platform/pendingfile.h"
#include "platform/posix/copyfile.h"
#include "platform/posix/heldcopies.h"
#include "platform/posix/hostfs.h"
#include "platform/posix/mediaflush.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

using posix::Descriptor;

FileFacts FactsOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_size), info.st_mtim.tv_sec,
            (info.st_mode & S_IWUSR) == 0};
}

class PosixSource final : public OpenSource {
public:
    PosixSource(int fd, const struct stat& info) : descriptor(fd), info(info) {
        facts = FactsOf(info);
    }
    Descriptor descriptor;
    struct stat info;
};

// The client's view of one file's progress, which also tells the media how
// much was written.
class Progress final : public FileProgress {
public:
    Progress(FileProgress& client, posix::MediaFlush& media) : m_client(client), m_media(media) {}

    void copied(std::uint64_t bytes) override {
        m_media.wrote(bytes - std::exchange(m_bytes, bytes));
        m_client.copied(bytes);
    }
    bool cancelled() override { return m_client.cancelled(); }

private:
    FileProgress& m_client;
    posix::MediaFlush& m_media;
    std::uint64_t m_bytes = 0;
};

class PosixCopyHost final : public CopyHost {
public:
    explicit PosixCopyHost(CopyOptions options) : m_options(options) {}

    std::optional<CopyError> makeFolder(const CopyJob& job) override {
        if (mkdir(job.target.c_str(), 0777) == 0 ||
            (errno == EEXIST && posix::KindOf(job.target) == posix::EntryKind::Folder))
            return std::nullopt;
        return CopyError{CopyError::Kind::Write, errno};
    }

    // Opens without blocking and makes sure that the source is a regular file:
    // the plan refused FIFOs, sockets and devices, and this catches one that
    // took a file's place since.
    std::unique_ptr<OpenSource> openSource(const CopyJob& job, CopyError& error) override {
        const int fd = open(job.source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat info;
        if (fd < 0 || fstat(fd, &info) != 0) {
            error = {CopyError::Kind::Read, errno};
        } else if (S_ISREG(info.st_mode)) {
            return std::make_unique<PosixSource>(fd, info);
        } else {
            error = S_ISDIR(info.st_mode) ? CopyError{CopyError::Kind::Read, EISDIR}
                                          : CopyError{CopyError::Kind::NotFile, 0};
        }
        if (fd >= 0)
            close(fd);
        return nullptr;
    }

    // Temporaries that a killed copy left in a target folder go before the
    // first file is copied there.
    void enterFolder(const CopyJob& job) override {
        RemoveStaleTemporaries(posix::HostFolderOf(job.target));
    }

    ExistingTarget existingTarget(const CopyJob& job, const OpenSource& source) override {
        const auto& info = static_cast<const PosixSource&>(source).info;
        struct stat existing;
        if (stat(job.target.c_str(), &existing) != 0)
            return {};
        if (existing.st_dev == info.st_dev && existing.st_ino == info.st_ino)
            return {{}, CopyError{CopyError::Kind::SameFile, 0}};
        if (S_ISDIR(existing.st_mode))
            return {{}, CopyError{CopyError::Kind::Write, EISDIR}};
        return {FactsOf(existing), {}};
    }

    FileCopyResult copy(OpenSource& source, const CopyJob& job, bool replacing,
                        FileProgress& client) override {
        auto& open = static_cast<PosixSource&>(source);
        m_media.writing(job);
        Progress progress(client, m_media);
        const int in = open.descriptor.get();
        if (!m_options.verify)
            return posix::CopyFileTo(in, open.info, job.target, replacing, progress);
        std::unique_ptr<posix::HeldCopy> held;
        const FileCopyResult result =
            posix::HoldCopy(in, open.info, job.target, replacing, progress, held);
        if (held)
            m_held.hold(std::move(held));
        return result;
    }

    // A verified copy holds its files and reads them back in batches.
    void settle(FileProgress& progress, const Settled& each) override {
        m_held.settle(progress, each);
    }
    bool holdsEnough() const override { return m_held.full(); }

    void flush(const Failed& failed) override { m_media.flush(failed); }

private:
    CopyOptions m_options;
    posix::MediaFlush m_media;
    posix::HeldCopies m_held;
};

} // namespace

bool RunCopy(const std::vector<std::string>& sources, const std::string& destination,
             CopyClient& client, CopyOptions options) {
    PosixCopyHost host(options);
    return RunJobs(PlanCopy(sources, destination), client, host);
}

} // namespace platform
