#pragma once
// What the copies wrote, kept on this PC beside the settings file (nothing
// extra goes onto the card): for each destination folder, each file's name,
// the library file it came from, a hash of its program text and when it was
// copied. A comparison reads it to tell which side changed since the copy.
// The file is replaced whole, as the settings file is, and pruned to the
// newest copies; a damaged one is not trusted and is rebuilt by the next copy.

#include "compare/problem.h"
#include "platform/copyengine.h"
#include "platform/settingsfile.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compare {

struct CopiedFile {
    std::string folder;         // FolderKey() of the destination folder
    std::string name;           // the file's name as copied (CP932)
    std::string source;         // the library file, a program path
    std::uint64_t textHash = 0; // ProgramTextHash() of what was written
    std::int64_t time = 0;      // when, in seconds since 1970
};

// At most this many folders and files are kept, the newest.
inline constexpr std::size_t kRecordFolders = 100;
inline constexpr std::size_t kRecordFiles = 10000;

// How the record names a destination folder: its program path in ANSI upper
// case, without a closing "\".
std::string FolderKey(std::string_view folder);

// A file's program path as Windows reads it (platform::NormalisePath): a list
// may give "C:\NC\O1.NC  " for "C:\NC\O1.NC". The record, and the pairing of
// a job with a card, know a file and its name by it.
std::string FileAsRead(std::string_view path);

class CopyRecord {
public:
    // The copy of `source` into `folder` under `name` (either case, each as
    // read); nullptr when none.
    const CopiedFile* find(std::string_view folder, std::string_view name,
                           std::string_view source) const;
    // Replaces any entry of the same folder and name; the folder and the name
    // are kept as read.
    void add(CopiedFile file);
    // add() for an entry as text() wrote it, its folder and name as read
    // already: a record of thousands loads without asking the host again.
    void addAsRead(CopiedFile file);
    // The file's bytes, pruned to the newest kRecordFolders and kRecordFiles.
    std::string text() const;

private:
    std::map<std::string, CopiedFile> m_files; // by folder and upper-case name
};

struct LoadedRecord {
    CopyRecord record;
    std::optional<Problem> damage; // the record could not be trusted: why
};

// The record's bytes as text() writes them; a damaged record gives an empty
// one and says why (a problem without a path).
LoadedRecord ParseRecord(std::string_view bytes);

// The record file beside the settings file: its name with ".copies" for the
// extension.
platform::SettingsFile RecordFileOf(const platform::SettingsFile& settings);

// No file yet is an empty record; a damaged one is named by its program path.
LoadedRecord LoadRecord(const platform::SettingsFile& file);

// Replaces the record file whole; RecordUnwritable when it cannot be written.
std::optional<Problem> SaveRecord(const platform::SettingsFile& file, const CopyRecord& record);

// After a copy: every file it put in place (platform::PlacedFiles) is
// recorded with the hash of its source's text, read again from the library
// rather than from the card, and the record is written. A problem when the
// old record was damaged or the new one could not be written.
std::vector<Problem> RecordCopy(const std::vector<platform::CopyJob>& placed,
                                const platform::SettingsFile& recordFile);

} // namespace compare
