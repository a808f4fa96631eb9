#include "platform/win32/temporaryfile.h"

#include "platform/temporaryname.h"

#include <algorithm>
#include <atomic>

namespace platform::win32 {

namespace {

constexpr int kNameAttempts = 100;

// This machine's name as temporary names carry it.
const std::string& HostTag() {
    static const std::string tag = [] {
        char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
        DWORD size = sizeof name;
        return HostTagOf(GetComputerNameA(name, &size) ? name : "");
    }();
    return tag;
}

std::string NextName(const std::string& folder) {
    static std::atomic<unsigned> serial{0};
    return Join(folder, TemporaryName(HostTag(), GetCurrentProcessId(), serial++));
}

bool ProcessIsGone(DWORD pid) {
    if (pid == 0)
        return false;
    const Handle process(OpenProcess(SYNCHRONIZE, FALSE, pid));
    if (!process.valid())
        return GetLastError() == ERROR_INVALID_PARAMETER; // no such process
    return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
}

} // namespace

TemporaryFile::TemporaryFile(const std::string& folder) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = NextName(folder);
        const HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            m_path = name;
            m_file.reset(file);
            return;
        }
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            return;
    }
}

TemporaryFile::~TemporaryFile() {
    m_file.reset();
    if (!m_path.empty() && !m_committed)
        DeleteFileA(m_path.c_str());
}

DWORD TemporaryFile::commit(const std::string& target, bool replace) {
    m_file.reset();
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (!MoveFileExA(m_path.c_str(), target.c_str(), flags)) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_EXISTS ? ERROR_ALREADY_EXISTS : error;
    }
    m_committed = true;
    return ERROR_SUCCESS;
}

void RemoveStaleTemporaries(const std::string& folder) {
    for (const FoundName& found : FindNames(Join(folder, ".tessivar-*.tmp"), SIZE_MAX, false)) {
        if (!found.isFolder() && ProcessIsGone(TemporaryOwner(found.name, HostTag())))
            DeleteFileA(Join(folder, found.name).c_str());
    }
}

std::string TemporaryNameOf(unsigned long pid, unsigned serial) {
    return TemporaryName(HostTag(), pid, serial);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!WriteFile(file, bytes.data(), want, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace platform::win32
