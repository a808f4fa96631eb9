#include "compare/copyrecord.h"

#include "compare/programfile.h"
#include "compare/programtext.h"
#include "platform/filesystem.h"
#include "platform/pathmap.h"
#include "text/cp932.h"
#include "text/programpath.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <set>
#include <tuple>

namespace compare {

namespace {

// The version counts up when the hashes change: a record of another one is
// not used, and the next copy rebuilds it.
constexpr std::string_view kRecordName = "tessivar copy record ";
constexpr std::string_view kHeader = "tessivar copy record 2\n";
constexpr std::string_view kEnd = "end ";

bool SameFile(std::string_view a, std::string_view b) {
    return text::AnsiUpper(FileAsRead(a)) == text::AnsiUpper(FileAsRead(b));
}

std::string Hex(std::uint64_t value) {
    char digits[17];
    const auto end = std::to_chars(digits, digits + 16, value, 16).ptr;
    return std::string(16 - (end - digits), '0') + std::string(digits, end);
}

template <typename Number> std::optional<Number> NumberOf(std::string_view digits, int base) {
    Number value{};
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

std::optional<CopiedFile> FileOf(std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.size() != 5 || fields[0].empty() || fields[1].empty() || fields[2].empty())
        return std::nullopt;
    const auto hash = NumberOf<std::uint64_t>(fields[3], 16);
    const auto time = NumberOf<std::int64_t>(fields[4], 10);
    if (!hash || !time)
        return std::nullopt;
    return CopiedFile{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), *hash,
                      *time};
}

// The entries between the header and the closing line; the closing line
// holds their count and the hash of every byte before it.
std::optional<Problem> ParseInto(std::string_view bytes, CopyRecord& record) {
    if (!bytes.starts_with(kHeader)) {
        return Problem(bytes.starts_with(kRecordName) ? Problem::Kind::RecordOtherVersion
                                                      : Problem::Kind::RecordNotARecord);
    }
    const std::size_t close = bytes.rfind(kEnd);
    if (close == std::string_view::npos || (close > 0 && bytes[close - 1] != '\n') ||
        !bytes.ends_with('\n'))
        return Problem(Problem::Kind::RecordCutShort);
    const std::string_view body = bytes.substr(kHeader.size(), close - kHeader.size());
    std::size_t count = 0;
    for (std::size_t start = 0; start < body.size(); ++count) {
        const std::size_t end = body.find('\n', start);
        const std::optional<CopiedFile> file = FileOf(body.substr(start, end - start));
        if (!file) {
            Problem bad(Problem::Kind::RecordBadEntry);
            bad.line = count + 2;
            return bad;
        }
        record.addAsRead(*file);
        start = end + 1;
    }
    const std::string closing = std::string(kEnd) + std::to_string(count) + ' ' +
                                Hex(ContentHash(bytes.substr(0, close))) + '\n';
    if (bytes.substr(close) != closing)
        return Problem(Problem::Kind::RecordWrongClosing);
    return std::nullopt;
}

// The newest files of the newest folders.
std::vector<const CopiedFile*> Kept(const std::map<std::string, CopiedFile>& files) {
    std::vector<const CopiedFile*> newest;
    for (const auto& [key, file] : files)
        newest.push_back(&file);
    std::stable_sort(newest.begin(), newest.end(),
                     [](const CopiedFile* a, const CopiedFile* b) { return a->time > b->time; });
    std::set<std::string> folders;
    std::vector<const CopiedFile*> kept;
    for (const CopiedFile* file : newest) {
        if (kept.size() == kRecordFiles)
            break;
        if (folders.size() < kRecordFolders || folders.contains(file->folder)) {
            folders.insert(file->folder);
            kept.push_back(file);
        }
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

} // namespace

std::string FolderKey(std::string_view folder) {
    std::string key = text::AnsiUpper(folder);
    while (key.size() > 1 && key.back() == '\\' && !text::IsTrailPosition(key, key.size() - 1))
        key.pop_back();
    return key;
}

std::string FileAsRead(std::string_view path) {
    const std::optional<platform::ProgramPath> read =
        platform::NormalisePath(path, platform::CurrentFolder);
    return read ? platform::FormatProgramPath(*read) : std::string(path);
}

namespace {

// The key under which the record holds a folder's file, both as read.
std::string EntryKey(std::string_view folder, std::string_view name) {
    return text::AnsiUpper(text::JoinPath(FolderKey(folder), name));
}

// The folder and the name of a file as read.
std::pair<std::string, std::string> AsRead(std::string_view folder, std::string_view name) {
    const std::string path = FileAsRead(text::JoinPath(folder, name));
    return {text::FolderOf(path), std::string(text::FileNameOf(path))};
}

} // namespace

const CopiedFile* CopyRecord::find(std::string_view folder, std::string_view name,
                                   std::string_view source) const {
    const auto [readFolder, readName] = AsRead(folder, name);
    const auto found = m_files.find(EntryKey(readFolder, readName));
    if (found == m_files.end() || !SameFile(found->second.source, source))
        return nullptr;
    return &found->second;
}

void CopyRecord::add(CopiedFile file) {
    std::tie(file.folder, file.name) = AsRead(file.folder, file.name);
    addAsRead(std::move(file));
}

void CopyRecord::addAsRead(CopiedFile file) {
    file.folder = FolderKey(file.folder);
    std::string key = EntryKey(file.folder, file.name);
    m_files.insert_or_assign(std::move(key), std::move(file));
}

std::string CopyRecord::text() const {
    std::string bytes(kHeader);
    const std::vector<const CopiedFile*> kept = Kept(m_files);
    for (const CopiedFile* file : kept) {
        bytes.append(file->folder).append("\t").append(file->name).append("\t");
        bytes.append(file->source).append("\t").append(Hex(file->textHash)).append("\t");
        bytes.append(std::to_string(file->time)).append("\n");
    }
    const std::string hash = Hex(ContentHash(bytes));
    return bytes.append(kEnd).append(std::to_string(kept.size())).append(" ").append(hash) + "\n";
}

LoadedRecord ParseRecord(std::string_view bytes) {
    LoadedRecord loaded;
    if (std::optional<Problem> damage = ParseInto(bytes, loaded.record))
        return {CopyRecord(), std::move(damage)};
    return loaded;
}

platform::SettingsFile RecordFileOf(const platform::SettingsFile& settings) {
    const std::string& path = settings.hostPath();
    const std::size_t name = path.find_last_of("/\\") + 1;
    const std::size_t dot = path.rfind('.');
    const std::size_t stem = dot == std::string::npos || dot < name ? path.size() : dot;
    return platform::SettingsFile(path.substr(0, stem) + ".copies");
}

LoadedRecord LoadRecord(const platform::SettingsFile& file) {
    const std::optional<std::string> bytes = file.read();
    if (!bytes)
        return {};
    LoadedRecord loaded = ParseRecord(*bytes);
    if (loaded.damage)
        loaded.damage->path = file.programPath();
    return loaded;
}

std::optional<Problem> SaveRecord(const platform::SettingsFile& file, const CopyRecord& record) {
    if (file.write(record.text()))
        return std::nullopt;
    return Problem(Problem::Kind::RecordUnwritable, file.programPath());
}

std::vector<Problem> RecordCopy(const std::vector<platform::CopyJob>& placed,
                                const platform::SettingsFile& recordFile) {
    LoadedRecord loaded = LoadRecord(recordFile);
    std::vector<Problem> problems;
    if (loaded.damage)
        problems.push_back(*loaded.damage);
    const std::int64_t now = std::time(nullptr);
    for (const platform::CopyJob& job : placed) {
        const std::string source = text::JoinPath(job.sourceFolder, job.name);
        if (const std::optional<std::string> bytes = ReadProgramFile(source).bytes)
            loaded.record.add({job.targetFolder, job.name, source, ProgramTextHash(*bytes), now});
    }
    if (std::optional<Problem> failed = SaveRecord(recordFile, loaded.record))
        problems.push_back(std::move(*failed));
    return problems;
}

} // namespace compare
