#include "platform/namedmutex.h"

#include "platform/win32/hostfile.h"

namespace platform {

NamedMutex::NamedMutex(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos)
        return;
    const std::string mutexName(name);
    if (const HANDLE existing = OpenMutexA(SYNCHRONIZE, FALSE, mutexName.c_str())) {
        CloseHandle(existing);
        m_state = State::HeldElsewhere;
        return;
    }
    const HANDLE created = CreateMutexA(nullptr, FALSE, mutexName.c_str());
    if (created == nullptr)
        return;
    // Another process may have made it between the two calls.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(created);
        m_state = State::HeldElsewhere;
        return;
    }
    m_handle = created;
    m_state = State::Owned;
}

NamedMutex::~NamedMutex() {
    if (m_handle != nullptr)
        CloseHandle(m_handle);
}

} // namespace platform
