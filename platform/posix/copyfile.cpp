#include "platform/posix/copyfile.h"

#include "platform/posix/hostfs.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::posix {

namespace {

constexpr std::size_t kKernelChunk = 8 << 20; // bytes between two cancel checks
constexpr std::size_t kBufferSize = 1 << 20;  // of the read/write fallback
// Files up to this size keep their bytes for the read-back to be compared
// with; a larger one is read again.
constexpr off_t kKeptLimit = 8 << 20;

CopyError ReadError(int code) {
    return {CopyError::Kind::Read, code};
}

CopyError WriteError(int code) {
    return {CopyError::Kind::Write, code};
}

// A write into a file that is open for writing is refused for want of room:
// permissions were settled when it was opened. FUSE drivers of FAT cards
// answer EPERM when the card is full, so that too is a full medium.
CopyError DataWriteError(int code) {
    return WriteError(code == EPERM || code == EACCES || code == EDQUOT ? ENOSPC : code);
}

// The errors of copy_file_range that say "not here": the fallback copies then.
bool KernelCopyUnsupported(int code) {
    return code == EXDEV || code == EINVAL || code == ENOSYS || code == EOPNOTSUPP ||
           code == EBADF || code == EPERM || code == ETXTBSY;
}

// copy_file_range does not tell which side failed; these are the target's.
CopyError KernelCopyError(int code) {
    const bool writeSide = code == ENOSPC || code == EDQUOT || code == EFBIG || code == EROFS;
    return writeSide ? DataWriteError(code) : ReadError(code);
}

struct Chunk {
    std::size_t bytes = 0; // 0 at the end of the source
    std::optional<CopyError> error;
};

// Moves the source's data into the temporary a chunk a call: through the
// kernel where it can, else through a buffer, or through `kept` when the
// bytes are to stay for the read-back.
class DataPump {
public:
    DataPump(int in, const PendingFile& out, std::string* kept)
        : m_in(in), m_out(out), m_kept(kept), m_kernel(kept == nullptr) {}

    // `want`: the bytes still expected, or more.
    Chunk next(std::size_t want) {
        while (m_kernel) {
            const ssize_t copied = copy_file_range(m_in, nullptr, m_out.handle(), nullptr, kKernelChunk, 0);
            if (copied >= 0)
                return {static_cast<std::size_t>(copied), {}};
            if (errno != EINTR && !KernelCopyUnsupported(errno))
                return {0, KernelCopyError(errno)};
            m_kernel = errno == EINTR;
        }
        return readAndWrite(std::min(want, kBufferSize));
    }

private:
    Chunk readAndWrite(std::size_t want) {
        std::string& into = m_kept ? *m_kept : m_buffer;
        const std::size_t at = m_kept ? into.size() : 0;
        into.resize(at + want);
        ssize_t got;
        do
            got = read(m_in, into.data() + at, want);
        while (got < 0 && errno == EINTR);
        into.resize(at + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0)
            return {0, ReadError(errno)};
        const auto bytes = static_cast<std::size_t>(got);
        if (!m_out.write(std::string_view(into.data() + at, bytes)))
            return {0, DataWriteError(errno)};
        return {bytes, {}};
    }

    int m_in;
    const PendingFile& m_out;
    std::string* m_kept;
    bool m_kernel;
    std::string m_buffer;
};

FileCopyResult Fill(int in, const PendingFile& out, const struct stat& source,
                    FileProgress& progress, std::string* kept) {
    DataPump pump(in, out, kept);
    const auto size = static_cast<std::uint64_t>(source.st_size);
    std::uint64_t done = 0;
    for (;;) {
        if (progress.cancelled())
            return {true, {}};
        const Chunk chunk = pump.next(size > done ? size - done : kBufferSize);
        if (chunk.error)
            return {false, chunk.error};
        if (chunk.bytes == 0)
            break;
        done += chunk.bytes;
        progress.copied(done);
        // The size when opened is the file's: no call more to find its end.
        // (A file that tells no size, as some kernel files, is read to its end.)
        if (size > 0 && done >= size)
            break;
    }
    const timespec times[2] = {source.st_atim, source.st_mtim};
    if (futimens(out.handle(), times) != 0)
        return {false, WriteError(errno)};
    return {};
}

// The temporary was written under a name of ours, so a failure to give it
// the target's name is the medium refusing that name (FUSE drivers of FAT
// cards answer EPERM for names they cannot write) unless it says otherwise.
CopyError CommitError(int code, bool replacing) {
    const bool nameRefused =
        code == EINVAL || code == EILSEQ || code == ENAMETOOLONG || (code == EPERM && !replacing);
    return nameRefused ? CopyError{CopyError::Kind::Name, 0, NameFault::Refused} : WriteError(code);
}

std::optional<CopyError> CommitAs(PendingFile& file, const std::string& target, bool replacing,
                                  const timespec times[2]) {
    const bool renamed = file.named();
    if (const int failed = file.commit(target, replacing))
        return CommitError(failed, replacing);
    // Some drivers stamp a renamed file with the time of the rename; the
    // file is whole either way, so a failure here costs only the time.
    if (renamed)
        utimensat(AT_FDCWD, target.c_str(), times, 0);
    return std::nullopt;
}

} // namespace

HeldCopy::HeldCopy(const std::string& target, const struct stat& source, bool replacing,
                   Temporary temporary)
    : target(target), replacing(replacing), size(static_cast<std::uint64_t>(source.st_size)),
      times{source.st_atim, source.st_mtim},
      file(HostFolderOf(target), source.st_mode & 0777, temporary) {}

FileCopyResult CopyFileTo(int in, const struct stat& source, const std::string& target,
                          bool replacing, FileProgress& progress, Temporary temporary) {
    PendingFile out(HostFolderOf(target), source.st_mode & 0777, temporary);
    if (!out.valid())
        return {false, WriteError(out.error())};
    FileCopyResult result = Fill(in, out, source, progress, nullptr);
    if (!result.cancelled && !result.error) {
        const timespec times[2] = {source.st_atim, source.st_mtim};
        result.error = CommitAs(out, target, replacing, times);
    }
    return result;
}

FileCopyResult HoldCopy(int in, const struct stat& source, const std::string& target,
                        bool replacing, FileProgress& progress, std::unique_ptr<HeldCopy>& held,
                        Temporary temporary) {
    auto copy = std::make_unique<HeldCopy>(target, source, replacing, temporary);
    if (!copy->file.valid())
        return {false, WriteError(copy->file.error())};
    const bool keep = source.st_size <= kKeptLimit;
    if (keep) {
        copy->written.reserve(static_cast<std::size_t>(source.st_size));
    } else {
        copy->source = Descriptor(fcntl(in, F_DUPFD_CLOEXEC, 0));
        if (copy->source.get() < 0)
            return {false, ReadError(errno)};
    }
    FileCopyResult result = Fill(in, copy->file, source, progress, keep ? &copy->written : nullptr);
    result.held = !result.cancelled && !result.error;
    if (result.held)
        held = std::move(copy);
    return result;
}

std::optional<CopyError> Commit(HeldCopy& held) {
    return CommitAs(held.file, held.target, held.replacing, held.times);
}

} // namespace platform::posix
