#include "platform/copyengine.h"
#include "platform/filesystem.h"
#include "platform/win32/hostfile.h"
#include "platform/windowsname.h"
#include "text/cp932.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <utility>

namespace platform {

namespace {

using win32::FoundName;

// The names in one destination folder and those the plan gives, so that a
// target that differs from one of them only in ASCII case is known as taken
// (the system would write into that entry) and keeps that entry's name.
class TargetNames {
public:
    explicit TargetNames(const std::string& folder) {
        for (const FoundName& found : win32::FindNames(win32::Join(folder, "*"), SIZE_MAX, false))
            m_names.emplace(text::AnsiUpper(found.name), found.name);
    }

    std::pair<std::string, bool> targetFor(const std::string& name) {
        const auto [slot, added] = m_names.emplace(text::AnsiUpper(name), name);
        return {slot->second, !added};
    }

private:
    std::map<std::string, std::string> m_names; // folded name -> the name
};

// The volume and file index of a folder, against folder loops through junctions.
using FolderId = std::pair<DWORD, std::uint64_t>;

std::optional<FolderId> IdOf(const std::string& folder) {
    const win32::Handle handle(
        CreateFileA(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!handle.valid() || !GetFileInformationByHandle(handle.get(), &info))
        return std::nullopt;
    return FolderId{info.dwVolumeSerialNumber,
                    (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

class Planner {
public:
    explicit Planner(std::string destination) : m_destination(std::move(destination)) {}

    void addSource(const std::string& source) {
        std::optional<std::string> full = win32::FullPath(source);
        // "name\" is a folder or nothing: a file there fails with ENOTDIR.
        const bool asFolder = full && win32::DropClosingSeparator(*full);
        const std::string name = full ? win32::NameOf(*full) : std::string();
        if (name.empty()) {
            addError({}, source, full ? EISDIR : ENOENT); // a drive root is no entry
            return;
        }
        const std::string folder = win32::FolderOf(*full);
        const bool wildcard = win32::HasWildcard(name);
        const std::vector<FoundName> found =
            asFolder && wildcard ? std::vector<FoundName>{}
                                 : win32::FindNames(*full, wildcard ? SIZE_MAX : 1, false);
        if (found.empty()) {
            addError(folder, name, ENOENT);
        } else if (asFolder && !found.front().isFolder()) {
            addError(folder, name, ENOTDIR);
        } else {
            for (const FoundName& entry : found)
                addEntry(folder, entry, m_destination, m_names);
        }
    }

    std::vector<CopyJob> take() { return std::move(m_jobs); }

private:
    void addEntry(const std::string& folder, const FoundName& entry, const std::string& to,
                  TargetNames& names) {
        CopyJob job;
        job.sourceFolder = folder;
        job.name = entry.name;
        job.targetFolder = to;
        job.source = win32::Join(folder, entry.name);
        job.isFolder = entry.isFolder();
        job.size = entry.size;
        const auto [name, taken] = names.targetFor(entry.name);
        job.target = win32::Join(to, name);
        job.targetTaken = taken;
        if (const NameFault fault = WindowsNameFault(name); fault != NameFault::None)
            job.error = CopyError{CopyError::Kind::Name, 0, fault};
        const auto id = job.isFolder ? IdOf(job.source) : std::nullopt;
        if (job.isFolder &&
            (!id || std::find(m_ancestors.begin(), m_ancestors.end(), *id) != m_ancestors.end()))
            job.error = CopyError{CopyError::Kind::Read, id ? ELOOP : EACCES};
        const bool walk = job.isFolder && !job.error;
        const std::string source = job.source;
        const std::string target = job.target;
        m_jobs.push_back(std::move(job));
        if (walk) {
            m_ancestors.push_back(*id);
            TargetNames inside(target);
            for (const FoundName& child :
                 win32::FindNames(win32::Join(source, "*"), SIZE_MAX, false))
                addEntry(source, child, target, inside);
            m_ancestors.pop_back();
        }
    }

    void addError(const std::string& folder, std::string name, int code) {
        CopyJob job;
        job.sourceFolder = folder;
        job.name = std::move(name);
        job.targetFolder = m_destination;
        job.error = CopyError{CopyError::Kind::Read, code};
        m_jobs.push_back(std::move(job));
    }

    std::string m_destination;
    TargetNames m_names{m_destination};
    std::vector<FolderId> m_ancestors; // the folders being walked
    std::vector<CopyJob> m_jobs;
};

} // namespace

std::vector<CopyJob> PlanCopy(const std::vector<std::string>& sources,
                              const std::string& destination) {
    std::string folder = win32::FullPath(destination).value_or(destination);
    win32::DropClosingSeparator(folder); // shown as "C:\DST", as the POSIX copy shows it
    Planner planner(std::move(folder));
    for (const std::string& source : sources)
        planner.addSource(source);
    return planner.take();
}

} // namespace platform
