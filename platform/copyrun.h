#pragma once
// The run of a copy's jobs, apart from the host: the order, the questions to
// the client and what each answer does are the same on every host; a CopyHost
// does each step on the files themselves.

#include "platform/copyengine.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// An open source file, checked to be a regular file.
class OpenSource {
public:
    virtual ~OpenSource() = default;
    FileFacts facts;
};

// How one file's copy ended.
struct FileCopyResult {
    bool cancelled = false;
    std::optional<CopyError> error;
    // The file is whole under a temporary name and waits in the host until
    // settled (CopyHost::settle).
    bool held = false;
};

// What is at a file's target before it is copied.
struct ExistingTarget {
    std::optional<FileFacts> facts; // nullopt when the name is free
    std::optional<CopyError> error; // the source itself, or a folder
};

class CopyHost {
public:
    virtual ~CopyHost() = default;
    // Makes the job's folder, or finds it there already.
    virtual std::optional<CopyError> makeFolder(const CopyJob& job) = 0;
    // Opens the job's source without blocking; nullptr with `error` set when it
    // cannot be read or is no regular file.
    virtual std::unique_ptr<OpenSource> openSource(const CopyJob& job, CopyError& error) = 0;
    // Called once before the first file of each target folder is written.
    virtual void enterFolder(const CopyJob& /*job*/) {}
    virtual ExistingTarget existingTarget(const CopyJob& job, const OpenSource& source) = 0;
    // Copies the file whole under its target name, replacing only when
    // `replacing`: a name taken otherwise is a write error. After a cancel or
    // an error the target is as it was. A host that reads copies back may
    // hold the file instead (FileCopyResult::held) and settle it later.
    virtual FileCopyResult copy(OpenSource& source, const CopyJob& job, bool replacing,
                                FileProgress& progress) = 0;
    // Told how each held file ended; false drops the files not yet told of.
    using Settled = std::function<bool(const FileCopyResult& result)>;
    // The files held since the last call, oldest first, each read back and
    // given its name or failed; a cancel drops those not yet read back.
    virtual void settle(FileProgress& /*progress*/, const Settled& /*each*/) {}
    // True when so much is held that it is settled before the next file.
    virtual bool holdsEnough() const { return false; }
    using Failed = std::function<void(const CopyJob& folder, const CopyError& error)>;
    // After the last job: puts what was copied on the device.
    virtual void flush(const Failed& failed) = 0;
};

// Runs the jobs through `host`, asking `client`; true when anything was aborted.
bool RunJobs(std::vector<CopyJob> jobs, CopyClient& client, CopyHost& host);

} // namespace platform
