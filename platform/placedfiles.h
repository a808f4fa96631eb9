#pragma once
// The files a copy put in place, kept while the copy passes every report and
// question on to its own client. After a failed flush of the destination's
// medium none is kept: what was reported placed may not be on the device.

#include "platform/copyengine.h"

#include <vector>

namespace platform {

class PlacedFiles final : public CopyClient {
public:
    explicit PlacedFiles(CopyClient& client) : m_client(client) {}

    // The file jobs whose files are in place under their target names.
    const std::vector<CopyJob>& files() const { return m_files; }

    void copied(std::uint64_t bytes) override { m_client.copied(bytes); }
    bool cancelled() override { return m_client.cancelled(); }
    void planned(const std::vector<CopyJob>& jobs) override { m_client.planned(jobs); }
    void starting(std::size_t job) override { m_client.starting(job); }
    void finished(const CopyJob& job) override;
    void flushing() override { m_client.flushing(); }
    Replace replace(const CopyJob& job, const FileFacts& existing, const FileFacts& incoming,
                    bool onlyFile) override {
        return m_client.replace(job, existing, incoming, onlyFile);
    }
    OnError failed(const CopyJob& job, const CopyError& error) override;

private:
    CopyClient& m_client;
    std::vector<CopyJob> m_files;
};

} // namespace platform
