#include "platform/copyrun.h"

#include <algorithm>
#include <set>
#include <string>

namespace platform {

namespace {

class CopyRun {
public:
    CopyRun(std::vector<CopyJob> jobs, CopyClient& client, CopyHost& host)
        : m_jobs(std::move(jobs)), m_client(client), m_host(host) {}

    bool run() {
        m_client.planned(m_jobs);
        runJobs();
        m_client.flushing();
        m_host.flush([this](const CopyJob& folder, const CopyError& error) { fail(folder, error); });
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
        const auto error = m_host.makeFolder(job);
        if (!error)
            return done(job);
        m_skippedFolders.push_back(job.target);
        return fail(job, *error);
    }

    Step copyFile(const CopyJob& job) {
        CopyError refused;
        const auto source = m_host.openSource(job, refused);
        if (!source)
            return fail(job, refused);
        if (m_entered.insert(job.targetFolder).second)
            m_host.enterFolder(job);
        bool replacing = false;
        if (job.targetTaken) {
            const ExistingTarget existing = m_host.existingTarget(job, *source);
            if (existing.error)
                return fail(job, *existing.error);
            replacing = existing.facts.has_value();
            if (replacing) {
                if (const auto refused = askReplace(job, *existing.facts, source->facts))
                    return *refused;
            }
        }
        const FileCopyResult result = m_host.copy(*source, job, replacing, m_client);
        if (result.cancelled)
            return stop();
        return result.error ? fail(job, *result.error) : done(job);
    }

    Step done(const CopyJob& job) {
        m_client.finished(job);
        return Step::Next;
    }

    // nullopt when the file is to be replaced.
    std::optional<Step> askReplace(const CopyJob& job, const FileFacts& existing,
                                   const FileFacts& incoming) {
        if (m_yesToAll)
            return std::nullopt;
        switch (m_client.replace(job, existing, incoming, m_jobs.size() == 1)) {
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

    // A job whose target lies below a folder that could not be made (host
    // paths: "/" or "\" follows the folder's path).
    bool insideSkippedFolder(const CopyJob& job) const {
        return std::any_of(m_skippedFolders.begin(), m_skippedFolders.end(),
                           [&](const std::string& folder) {
                               return !job.target.empty() && job.target.size() > folder.size() &&
                                      job.target.starts_with(folder) &&
                                      (job.target[folder.size()] == '/' ||
                                       job.target[folder.size()] == '\\');
                           });
    }

    std::vector<CopyJob> m_jobs;
    CopyClient& m_client;
    CopyHost& m_host;
    std::vector<std::string> m_skippedFolders; // host paths of folders not made
    std::set<std::string> m_entered;           // target folders written to so far
    bool m_aborted = false;
    bool m_yesToAll = false;
};

} // namespace

bool RunJobs(std::vector<CopyJob> jobs, CopyClient& client, CopyHost& host) {
    return CopyRun(std::move(jobs), client, host).run();
}

} // namespace platform
