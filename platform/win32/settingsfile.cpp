#include "platform/settingsfile.h"

#include "platform/atomicfile.h"
#include "platform/win32/hostfile.h"

namespace platform {

SettingsFile::SettingsFile(std::string hostPath)
    : m_hostPath(std::move(hostPath)), m_programPath(m_hostPath) {}

std::optional<std::string> SettingsFile::read() const {
    return win32::ReadHostFile(m_hostPath);
}

bool SettingsFile::write(std::string_view bytes) const {
    const std::string folder = win32::FolderOf(m_hostPath);
    if (GetFileAttributesA(folder.c_str()) == INVALID_FILE_ATTRIBUTES &&
        !CreateDirectoryA(folder.c_str(), nullptr))
        return false;
    return ReplaceHostFile(m_hostPath, bytes);
}

// Beside the executable, as Windows programs keep their INI files.
std::string SettingsFilePathFor(const std::string& executableHostPath) {
    const std::string name = win32::NameOf(executableHostPath);
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string folder = win32::FolderOf(executableHostPath);
    return folder == "." ? stem + ".INI" : win32::Join(folder, stem + ".INI");
}

SettingsFile CompanionSettingsFile(const std::string& executableName) {
    const std::string running = win32::ExecutableHostPath();
    const std::string folder = running.empty() ? std::string(".") : win32::FolderOf(running);
    return SettingsFile(SettingsFilePathFor(win32::Join(folder, executableName)));
}

SettingsFile& ProgramSettingsFile() {
    static SettingsFile file(SettingsFilePathFor(win32::ExecutableHostPath()));
    return file;
}

} // namespace platform
