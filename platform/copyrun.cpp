#include "platform/copyrun.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <utility>

namespace platform {

namespace {

class CopyRun {
public:
    CopyRun(std::vector<CopyJob> jobs, CopyClient& client, CopyHost& host)
        : m_jobs(std::move(jobs)), m_client(client), m_host(host) {}

    bool run() {
        m_client.planned(m_jobs);
        runJobs();
        settle();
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
            // A held file takes its name only when settled.
            if (holds(job.target) && settle() == Step::Stop)
                return Step::Stop;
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
        if (!result.held)
            return outcome(job, result);
        m_held.push_back(&job);
        return m_host.holdsEnough() ? settle() : Step::Next;
    }

    Step outcome(const CopyJob& job, const FileCopyResult& result) {
        if (result.cancelled)
            return stop();
        return result.error ? fail(job, *result.error) : done(job);
    }

    // The files the host holds are settled before the client hears of any
    // later job, so that reports and questions come in the jobs' order.
    Step settle() {
        const std::deque<const CopyJob*> held = std::exchange(m_held, {});
        Step step = Step::Next;
        if (held.empty())
            return step;
        auto next = held.begin();
        m_host.settle(m_client, [&](const FileCopyResult& result) {
            step = outcome(**next++, result);
            return step == Step::Next;
        });
        return step;
    }

    bool holds(const std::string& target) const {
        return std::any_of(m_held.begin(), m_held.end(),
                           [&](const CopyJob* job) { return job->target == target; });
    }

    Step done(const CopyJob& job) {
        if (settle() == Step::Stop)
            return Step::Stop;
        m_client.finished(job);
        return Step::Next;
    }

    // nullopt when the file is to be replaced.
    std::optional<Step> askReplace(const CopyJob& job, const FileFacts& existing,
                                   const FileFacts& incoming) {
        if (m_yesToAll)
            return std::nullopt;
        if (settle() == Step::Stop)
            return Step::Stop;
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
        if (settle() == Step::Stop)
            return Step::Stop;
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
    std::deque<const CopyJob*> m_held;         // copied, waiting in the host to be settled
    bool m_aborted = false;
    bool m_yesToAll = false;
};

} // namespace

bool RunJobs(std::vector<CopyJob> jobs, CopyClient& client, CopyHost& host) {
    return CopyRun(std::move(jobs), client, host).run();
}

} // namespace platform
