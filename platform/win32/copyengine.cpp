#include "platform/copyengine.h"

#include "platform/copyrun.h"
#include "platform/win32/hostfile.h"
#include "platform/win32/temporaryfile.h"

#include <cerrno>
#include <ctime>

namespace platform {

namespace {

using win32::Handle;

std::time_t UnixTime(const FILETIME& time) {
    const std::uint64_t ticks = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    constexpr std::uint64_t kEpoch = 116444736000000000ULL; // 1970-01-01 in 100 ns ticks
    return ticks < kEpoch ? 0 : static_cast<std::time_t>((ticks - kEpoch) / 10000000ULL);
}

FileFacts FactsOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {(std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
            UnixTime(info.ftLastWriteTime), (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0};
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

CopyError ErrorOf(CopyError::Kind kind, DWORD error) {
    return {kind, win32::ErrnoOf(error)};
}

class Win32Source final : public OpenSource {
public:
    explicit Win32Source(HANDLE handle) : handle(handle) {}
    Handle handle;
    BY_HANDLE_FILE_INFORMATION info{};
};

DWORD CALLBACK OnChunk(LARGE_INTEGER, LARGE_INTEGER copied, LARGE_INTEGER, LARGE_INTEGER, DWORD,
                       DWORD, HANDLE, HANDLE, LPVOID data) {
    auto& progress = *static_cast<FileProgress*>(data);
    progress.copied(static_cast<std::uint64_t>(copied.QuadPart));
    return progress.cancelled() ? PROGRESS_CANCEL : PROGRESS_CONTINUE;
}

// Puts the copied data of the file on the device. A read-only copy is made
// writable for the moment of the flush.
DWORD FlushToDevice(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    const bool readOnly =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly)
        SetFileAttributesA(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
    DWORD error = ERROR_SUCCESS;
    {
        const Handle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid() || !FlushFileBuffers(file.get()))
            error = GetLastError();
    }
    if (readOnly)
        SetFileAttributesA(path.c_str(), attributes);
    return error;
}

class Win32CopyHost final : public CopyHost {
public:
    std::optional<CopyError> makeFolder(const CopyJob& job) override {
        if (CreateDirectoryA(job.target.c_str(), nullptr))
            return std::nullopt;
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesA(job.target.c_str());
        if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return std::nullopt;
        return ErrorOf(CopyError::Kind::Write, error);
    }

    // A pipe, a console or a device is never read: only disk files are copied.
    std::unique_ptr<OpenSource> openSource(const CopyJob& job, CopyError& error) override {
        auto source = std::make_unique<Win32Source>(
            CreateFileA(job.source.c_str(), GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
        const HANDLE handle = source->handle.get();
        if (!source->handle.valid()) {
            error = ErrorOf(CopyError::Kind::Read, GetLastError());
        } else if (GetFileType(handle) != FILE_TYPE_DISK) {
            error = {CopyError::Kind::NotFile, 0};
        } else if (!GetFileInformationByHandle(handle, &source->info)) {
            error = ErrorOf(CopyError::Kind::Read, GetLastError());
        } else {
            source->facts = FactsOf(source->info);
            return source;
        }
        return nullptr;
    }

    ExistingTarget existingTarget(const CopyJob& job, const OpenSource& source) override {
        const DWORD attributes = GetFileAttributesA(job.target.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return {};
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return {{}, CopyError{CopyError::Kind::Write, EISDIR}};
        const Handle target(CreateFileA(job.target.c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
        BY_HANDLE_FILE_INFORMATION info;
        if (!target.valid() || !GetFileInformationByHandle(target.get(), &info))
            return {{}, ErrorOf(CopyError::Kind::Write, GetLastError())};
        if (SameFile(info, static_cast<const Win32Source&>(source).info))
            return {{}, CopyError{CopyError::Kind::SameFile, 0}};
        return {FactsOf(info), {}};
    }

    // CopyFileEx writes the temporary with the source's data, attributes and
    // modification time; the temporary is flushed and then takes the target's
    // name, replacing a file only when the question said so.
    FileCopyResult copy(OpenSource&, const CopyJob& job, bool replacing,
                        FileProgress& progress) override {
        win32::TemporaryFile temporary(win32::FolderOf(job.target));
        if (temporary.path().empty())
            return {false, ErrorOf(CopyError::Kind::Write, GetLastError())};
        BOOL cancel = FALSE;
        if (!CopyFileExA(job.source.c_str(), temporary.path().c_str(), OnChunk, &progress, &cancel,
                         0)) {
            const DWORD error = GetLastError();
            if (error == ERROR_REQUEST_ABORTED)
                return {true, {}};
            return {false, ErrorOf(error == ERROR_FILE_NOT_FOUND ? CopyError::Kind::Read
                                                                 : CopyError::Kind::Write,
                                   error)};
        }
        if (const DWORD error = FlushToDevice(temporary.path()))
            return {false, ErrorOf(CopyError::Kind::Flush, error)};
        if (replacing)
            SetFileAttributesA(job.target.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (const DWORD error = temporary.commit(job.target, replacing))
            return {false, ErrorOf(CopyError::Kind::Write, error)};
        return {};
    }

    // Each file was flushed before it took its name.
    void flush(const Failed&) override {}
};

} // namespace

bool RunCopy(const std::vector<std::string>& sources, const std::string& destination,
             CopyClient& client) {
    Win32CopyHost host;
    return RunJobs(PlanCopy(sources, destination), client, host);
}

} // namespace platform
