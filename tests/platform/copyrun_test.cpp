// The run of a copy's jobs over a host that holds its files until settled:
// the client hears of each job, and is asked about it, in the jobs' order.

#include "platform/copyrun.h"
#include "tests/platform/scriptedcopyclient.h"

#include <gtest/gtest.h>
#include <set>

namespace platform {
namespace {

using Events = std::vector<std::string>;
using OnError = CopyClient::OnError;
using Replace = CopyClient::Replace;

// A client that writes down what it hears and is asked, in order.
class LoggingClient : public test::ScriptedCopyClient {
public:
    Events events;

    void finished(const CopyJob& job) override { events.push_back("copied " + job.name); }
    OnError failed(const CopyJob& job, const CopyError& error) override {
        events.push_back("failed " + job.name);
        return ScriptedCopyClient::failed(job, error);
    }
    Replace replace(const CopyJob& job, const FileFacts& existing, const FileFacts& incoming,
                    bool onlyFile) override {
        events.push_back("asked " + job.name);
        return ScriptedCopyClient::replace(job, existing, incoming, onlyFile);
    }
};

// Holds every file it copies, two to a batch; a file named in `bad` fails
// its read-back, one named in `missing` cannot be opened, one named in
// `taken` has a file at its target.
class HoldingHost : public CopyHost {
public:
    std::set<std::string> bad, missing, taken;
    Events log; // "settled NAME" for each file it told of, "dropped N" for the rest

    std::optional<CopyError> makeFolder(const CopyJob&) override { return std::nullopt; }
    std::unique_ptr<OpenSource> openSource(const CopyJob& job, CopyError& error) override {
        if (missing.count(job.name) == 0)
            return std::make_unique<OpenSource>();
        error = {CopyError::Kind::Read, ENOENT};
        return nullptr;
    }
    ExistingTarget existingTarget(const CopyJob& job, const OpenSource&) override {
        return taken.count(job.name) ? ExistingTarget{FileFacts{}, {}} : ExistingTarget{};
    }
    FileCopyResult copy(OpenSource&, const CopyJob& job, bool, FileProgress&) override {
        m_held.push_back(job.name);
        FileCopyResult held;
        held.held = true;
        return held;
    }
    void settle(FileProgress&, const Settled& each) override {
        std::size_t told = 0;
        while (told < m_held.size()) {
            const std::string& name = m_held[told++];
            FileCopyResult result;
            if (bad.count(name))
                result.error = CopyError{CopyError::Kind::Verify};
            if (!each(result))
                break;
        }
        if (told < m_held.size())
            log.push_back("dropped " + std::to_string(m_held.size() - told));
        m_held.clear();
    }
    bool holdsEnough() const override { return m_held.size() >= 2; }
    void flush(const Failed&) override {}

private:
    Events m_held;
};

CopyJob File(const std::string& name, bool targetTaken = false) {
    CopyJob job;
    job.name = name;
    job.source = "/src/" + name;
    job.target = "/dst/" + name;
    job.targetTaken = targetTaken;
    return job;
}

struct RunCase {
    const char* what;
    std::vector<CopyJob> jobs;
    std::set<std::string> bad = {}, missing = {}, taken = {};
    std::deque<OnError> onErrors = {};
    std::deque<Replace> replies = {};
    Events events;
    Events dropped = {};
};

TEST(RunJobs, HeldFilesAreToldOfBeforeAnyLaterJob) {
    const RunCase cases[] = {
        {.what = "batches and a last part",
         .jobs = {File("A"), File("B"), File("C")},
         .events = {"copied A", "copied B", "copied C"}},
        {.what = "a question waits for the files before it",
         .jobs = {File("A"), File("B", true), File("C")},
         .taken = {"B"},
         .replies = {Replace::Yes},
         .events = {"copied A", "asked B", "copied B", "copied C"}},
        {.what = "a failure to open waits for the files before it",
         .jobs = {File("A"), File("B"), File("C")},
         .missing = {"B"},
         .onErrors = {OnError::Skip},
         .events = {"copied A", "failed B", "copied C"}},
        {.what = "a failed read-back fails only its file",
         .jobs = {File("A"), File("B"), File("C")},
         .bad = {"A"},
         .onErrors = {OnError::Skip},
         .events = {"failed A", "copied B", "copied C"}},
        {.what = "cancel at a failed read-back drops the rest",
         .jobs = {File("A"), File("B"), File("C")},
         .bad = {"A"},
         .events = {"failed A"},
         .dropped = {"dropped 1"}},
    };
    for (const RunCase& c : cases) {
        LoggingClient client;
        client.onErrors = c.onErrors;
        client.replies = c.replies;
        HoldingHost host;
        host.bad = c.bad;
        host.missing = c.missing;
        host.taken = c.taken;
        RunJobs(c.jobs, client, host);
        EXPECT_EQ(client.events, c.events) << c.what;
        EXPECT_EQ(host.log, c.dropped) << c.what;
    }
}

} // namespace
} // namespace platform
