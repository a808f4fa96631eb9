#pragma once
// The verified copy's files between their writing and their names: held in
// their temporaries until enough are written, then flushed together, read
// back from the medium and compared with what was written, and each given
// its name or failed, in the order they were written. One device round trip
// then serves a whole batch instead of each file.

#include "platform/copyrun.h"
#include "platform/posix/copyfile.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::posix {

class HeldCopies {
public:
    void hold(std::unique_ptr<HeldCopy> copy);
    // True when as many bytes or files are held as one batch takes: the bytes
    // kept for the comparison stay bounded, and so do the open files.
    bool full() const;
    // Reads back each held file, as CopyHost::settle tells, and lets go of all.
    void settle(FileProgress& progress, const CopyHost::Settled& each);

private:
    std::vector<std::unique_ptr<HeldCopy>> m_copies;
    std::uint64_t m_bytes = 0;
};

} // namespace platform::posix
