#pragma once
// One file's copy, all or nothing: the data goes to a temporary in the target's
// folder, which gets the source's modification time and takes the target's name
// only when whole.

#include "platform/copyrun.h"
#include "platform/pendingfile.h"
#include "platform/posix/hostfs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace platform::posix {

// A copy whole in its temporary, waiting to be read back (heldcopies.h) before
// it takes its name.
struct HeldCopy {
    HeldCopy(const std::string& target, const struct stat& source, bool replacing,
             Temporary temporary);

    std::string target;
    bool replacing;
    std::uint64_t size;  // the source's, when it was opened
    timespec times[2]; // the source's access and modification times
    PendingFile file;
    // What the read-back must give: the bytes written, kept when the file is
    // small; else the source, read again.
    std::string written;
    Descriptor source{-1};
};

// Copies the open file `in` (described by `source`) to the host path `target`,
// which is replaced only when `replacing`: a name that is taken otherwise is a
// write error (EEXIST). After a cancel or an error the target is as it was and
// no temporary is left.
FileCopyResult CopyFileTo(int in, const struct stat& source, const std::string& target,
                          bool replacing, FileProgress& progress,
                          Temporary temporary = HostTemporary());

// Copies as CopyFileTo does but leaves the whole file in `held`, with what
// its read-back is to be compared with; `held` is empty after a cancel or an
// error, which the answer tells.
FileCopyResult HoldCopy(int in, const struct stat& source, const std::string& target,
                        bool replacing, FileProgress& progress, std::unique_ptr<HeldCopy>& held,
                        Temporary temporary = HostTemporary());

// Gives the held copy its target's name; the error is the file's.
std::optional<CopyError> Commit(HeldCopy& held);

} // namespace platform::posix
