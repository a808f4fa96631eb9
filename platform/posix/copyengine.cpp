#include "platform/copyengine.h"

#include "platform/posix/copyfile.h"
#include "platform/posix/hostfs.h"
#include "platform/posix/mediaflush.h"
#include "platform/posix/pendingfile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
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

bool IsSameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the source without blocking and makes sure that it is a regular file:
// the plan refused FIFOs, sockets and devices, and this catches one that took
// a file's place since. -1 with `error` set otherwise.
int OpenRegular(const std::string& path, struct stat& info, CopyError& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || fstat(fd, &info) != 0) {
        error = {CopyError::Kind::Read, errno};
    } else if (S_ISREG(info.st_mode)) {
        return fd;
    } else {
        error = S_ISDIR(info.st_mode) ? CopyError{CopyError::Kind::Read, EISDIR}
                                      : CopyError{CopyError::Kind::NotFile, 0};
    }
    if (fd >= 0)
        close(fd);
    return -1;
}

// The client's view of one file's progress, which also tells the media how
// much was written.
class Progress final : public FileProgress {
public:
    Progress(CopyClient& client, posix::MediaFlush& media) : m_client(client), m_media(media) {}

    void copied(std::uint64_t bytes) override {
        m_media.wrote(bytes - std::exchange(m_bytes, bytes));
        m_client.copied(bytes);
    }
    bool cancelled() override { return m_client.cancelled(); }

private:
    CopyClient& m_client;
    posix::MediaFlush& m_media;
    std::uint64_t m_bytes = 0;
};

class CopyRun {
public:
    CopyRun(std::vector<CopyJob> jobs, CopyClient& client)
        : m_jobs(std::move(jobs)), m_client(client) {}

    bool run() {
        m_client.planned(m_jobs);
        runJobs();
        m_client.flushing();
        m_media.flush(
            [this](const CopyJob& folder, const CopyError& error) { fail(folder, error); });
        return m_aborted;
    }

private:
    enum class Step { Next, Stop };

    void runJobs() {
        for (std::size_t i = 0; i < m_jobs.size(); ++i) {
            if (m_client.cancelled()) {
                m_aborted = true;
                return;
            }
            if (insideSkippedFolder(m_jobs[i]))
                continue;
            m_client.starting(i);
            if (runJob(m_jobs[i]) == Step::Stop)
                return;
        }
    }

    Step runJob(const CopyJob& job) {
        if (job.error)
            return fail(job, *job.error);
        return job.isFolder ? makeFolder(job) : copyFile(job);
    }

    Step makeFolder(const CopyJob& job) {
        if (mkdir(job.target.c_str(), 0777) == 0 ||
            (errno == EEXIST && posix::KindOf(job.target) == posix::EntryKind::Folder))
            return done(job);
        m_skippedFolders.push_back(job.target + '/');
        return fail(job, {CopyError::Kind::Write, errno});
    }

    Step copyFile(const CopyJob& job) {
        struct stat source;
        CopyError refused;
        const Descriptor in(OpenRegular(job.source, source, refused));
        if (in.get() < 0)
            return fail(job, refused);
        cleanFolderOf(job);
        struct stat existing;
        const bool replacing = job.targetTaken && stat(job.target.c_str(), &existing) == 0;
        if (replacing) {
            if (IsSameFile(source, existing))
                return fail(job, {CopyError::Kind::SameFile, 0});
            if (S_ISDIR(existing.st_mode))
                return fail(job, {CopyError::Kind::Write, EISDIR});
            if (const auto refused = askReplace(job, existing, source))
                return *refused;
        }
        m_media.writing(job);
        Progress progress(m_client, m_media);
        const posix::FileCopyResult result =
            posix::CopyFileTo(in.get(), source, job.target, replacing, progress);
        if (result.cancelled)
            return stop();
        return result.error ? fail(job, *result.error) : done(job);
    }

    // Temporaries that a killed copy left in a target folder go before the
    // first file is copied there.
    void cleanFolderOf(const CopyJob& job) {
        const std::string folder = posix::HostFolderOf(job.target);
        if (m_cleaned.insert(folder).second)
            posix::RemoveStaleTemporaries(folder);
    }

    Step done(const CopyJob& job) {
        m_client.finished(job);
        return Step::Next;
    }

    // nullopt when the file is to be replaced.
    std::optional<Step> askReplace(const CopyJob& job, const struct stat& existing,
                                   const struct stat& source) {
        if (m_yesToAll)
            return std::nullopt;
        switch (m_client.replace(job, FactsOf(existing), FactsOf(source), m_jobs.size() == 1)) {
        case CopyClient::Replace::YesToAll:
            m_yesToAll = true;
            [[fallthrough]];
        case CopyClient::Replace::Yes:
            return std::nullopt;
        case CopyClient::Replace::No:
            m_aborted = true;
            return Step::Next;
        case CopyClient::Replace::Cancel:
            break;
        }
        return stop();
    }

    Step fail(const CopyJob& job, const CopyError& error) {
        m_aborted = true;
        return m_client.failed(job, error) == CopyClient::OnError::Skip ? Step::Next : stop();
    }

    Step stop() {
        m_aborted = true;
        return Step::Stop;
    }

    bool insideSkippedFolder(const CopyJob& job) const {
        return std::any_of(m_skippedFolders.begin(), m_skippedFolders.end(),
                           [&](const std::string& folder) {
                               return !job.target.empty() && job.target.starts_with(folder);
                           });
    }

    std::vector<CopyJob> m_jobs;
    CopyClient& m_client;
    std::vector<std::string> m_skippedFolders; // each ends in "/"
    std::set<std::string> m_cleaned;           // target folders rid of stale temporaries
    posix::MediaFlush m_media;
    bool m_aborted = false;
    bool m_yesToAll = false;
};

} // namespace

bool RunCopy(const std::vector<std::string>& sources, const std::string& destination,
             CopyClient& client) {
    return CopyRun(PlanCopy(sources, destination), client).run();
}

} // namespace platform
