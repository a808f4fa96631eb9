#include "platform/posix/heldcopies.h"

#include "platform/readback.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform::posix {

namespace {

// One batch: enough for the device to work on many files at once, little
// enough that the bytes kept for the comparison stay small.
constexpr std::uint64_t kBatchBytes = 32 << 20;
constexpr std::size_t kBatchFiles = 256;

// Reads the file `fd` from its start, a chunk a call.
ChunkReader ReaderOf(int fd) {
    return [fd, offset = off_t{0}](char* into, int& error) mutable -> std::optional<std::size_t> {
        std::size_t filled = 0;
        while (filled < kReadBackChunk) {
            const ssize_t got = pread(fd, into + filled, kReadBackChunk - filled, offset);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                error = errno;
                return std::nullopt;
            }
            if (got == 0)
                break;
            filled += static_cast<std::size_t>(got);
            offset += got;
        }
        return filled;
    };
}

// A held copy made ready to be read back from the medium, or why it cannot be.
struct ReadBack {
    Descriptor reopened{-1};
    int fd = -1;
    std::optional<CopyError> error;
};

// The copy as the medium holds it: its data written to the device and waited
// for (the journal is left to the flush at the end); flushed, for a driver
// that writes out what it keeps only then (FUSE drivers of FAT cards); opened
// afresh, for a driver that answers a handle from what it knew when that was
// opened; its pages dropped, so that the reads go to the device, and asked for
// at once, so that the reads of a batch overlap.
ReadBack Prepare(const HeldCopy& copy) {
    constexpr unsigned kWriteAndWait =
        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    const int written = copy.file.handle();
    if (sync_file_range(written, 0, 0, kWriteAndWait) != 0)
        return {Descriptor(-1), -1, CopyError{CopyError::Kind::Flush, errno}};
    if (const int twin = dup(written); twin >= 0)
        close(twin);
    const std::string self = "/proc/self/fd/" + std::to_string(written);
    ReadBack back{Descriptor(open(self.c_str(), O_RDONLY | O_CLOEXEC)), -1, {}};
    back.fd = back.reopened.get() >= 0 ? back.reopened.get() : written;
    if (const int failed = posix_fadvise(back.fd, 0, 0, POSIX_FADV_DONTNEED))
        back.error = CopyError{CopyError::Kind::Verify, failed};
    else
        posix_fadvise(back.fd, 0, 0, POSIX_FADV_WILLNEED);
    return back;
}

// The copy read back against what was written, or against its source read again.
std::optional<CopyError> Compare(const HeldCopy& copy, int readBack) {
    const ChunkReader expected =
        copy.source.get() >= 0 ? ReaderOf(copy.source.get()) : ReaderOfBytes(copy.written);
    return CompareReadBack(expected, ReaderOf(readBack));
}

} // namespace

void HeldCopies::hold(std::unique_ptr<HeldCopy> copy) {
    m_bytes += copy->size;
    m_copies.push_back(std::move(copy));
}

bool HeldCopies::full() const {
    return m_bytes >= kBatchBytes || m_copies.size() >= kBatchFiles;
}

// The whole batch goes to the device at once and is waited for file by file;
// each file's temporary goes before it is reported, when it failed.
void HeldCopies::settle(FileProgress& progress, const CopyHost::Settled& each) {
    for (const auto& copy : m_copies)
        sync_file_range(copy->file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    std::vector<ReadBack> readBacks;
    for (const auto& copy : m_copies)
        readBacks.push_back(Prepare(*copy));
    for (std::size_t i = 0; i < m_copies.size(); ++i) {
        FileCopyResult result{progress.cancelled(), readBacks[i].error};
        if (!result.cancelled && !result.error)
            result.error = Compare(*m_copies[i], readBacks[i].fd);
        readBacks[i] = {};
        if (!result.cancelled && !result.error)
            result.error = Commit(*m_copies[i]);
        m_copies[i].reset();
        if (!each(result) || result.cancelled)
            break;
    }
    m_copies.clear();
    m_bytes = 0;
}

} // namespace platform::posix
