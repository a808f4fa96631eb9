/*
 * Pairs a job's listed library files with the files of one destination folder, then judges each
 * pair. PairWithFolder lists the folder once and matches each listed file to a folder file by
 * upper-case name. Folder files left unmatched become extras, and names given by more than one
 * listed file are flagged. CompareProgram then reads both sides of one pairing and tries three
 * tests in turn: byte equality, Equivalent under the rewrites, and the copy record's text hash.
 */
#include "compare/foldercompare.h"

#include "compare/programfile.h"
#include "platform/filesystem.h"
#include "text/cp932.h"
#include "text/programpath.h"

#include <map>
#include <set>

namespace compare {

namespace {

bool IsDriveRoot(std::string_view folder) {
    // FolderKey drops a closing "\", so "C:\" and "C:" both give a two-character key while "C:\NC"
    // does not.
    return FolderKey(folder).size() == 2 && folder[1] == ':';
}

// The files of the folder by their names in upper case, in the search's order.
std::vector<std::string> FilesIn(const std::string& folder) {
    if (!platform::DirectoryExists(folder))
        throw ProblemError(Problem(Problem::Kind::FolderMissing, folder));
    // The search finds "." first in every readable folder but a drive root.
    const std::string pattern = text::JoinPath(folder, "*");
    // A drive root may hold nothing at all, so it is not tested; elsewhere finding no first entry
    // means the folder cannot be read.
    if (!IsDriveRoot(folder) && !platform::FindFirstEntry(pattern))
        throw ProblemError(Problem(Problem::Kind::FolderUnreadable, folder));
    std::vector<std::string> files;
    for (const platform::FoundEntry& entry : platform::FindAllEntries(pattern)) {
        // Entries marked as folders are left out: only files can pair with a program.
        if (!entry.isFolder)
            files.push_back(entry.name);
    }
    return files;
}

// The side that cannot be read and why, when either file cannot be read.
std::optional<Problem> ReadBoth(const Pairing& pairing, ProgramState& state) {
    ProgramFile library = ReadProgramFile(pairing.library);
    // The library is read first, so when both sides fail only the library's fault is reported.
    if (!library.bytes)
        return Problem(library.fault, Side::Library);
    ProgramFile card = ReadProgramFile(*pairing.card);
    if (!card.bytes)
        return Problem(card.fault, Side::Card);
    state.library = std::move(*library.bytes);
    state.card = std::move(*card.bytes);
    return std::nullopt;
}

// Which side changed since the recorded copy, judged by the program text.
State SinceCopy(const ProgramState& state) {
    const std::uint64_t copied = state.copied->textHash;
    // Library text still hashing to the copy means only the card changed (Changed); otherwise the
    // card still holding the copy means the library changed (ChangedHere); neither matching is
    // Conflict.
    if (ProgramTextHash(state.library) == copied)
        return State::Changed;
    return ProgramTextHash(state.card) == copied ? State::ChangedHere : State::Conflict;
}

} // namespace

FolderPairing PairWithFolder(const std::vector<std::string>& files, const std::string& folder) {
    FolderPairing pairing{folder, {}, {}};
    std::map<std::string, std::string> onCard; // upper-case name -> name
    // Names differing only in case collapse to one key; emplace keeps the first one found.
    for (std::string& name : FilesIn(folder))
        onCard.emplace(text::AnsiUpper(name), std::move(name));
    std::set<std::string> paired, libraries;
    for (const std::string& listed : files) {
        std::string file = FileAsRead(listed);
        // A file listed twice, in any case, is paired once, under its first listing.
        if (!libraries.insert(text::AnsiUpper(file)).second)
            continue; // listed twice
        const std::string name(text::FileNameOf(file));
        const auto card = onCard.find(text::AnsiUpper(name));
        Pairing program{name, std::move(file), std::nullopt};
        if (card != onCard.end()) {
            program.card = text::JoinPath(folder, card->second);
            // Marks the card file taken, so it is not counted among the extras.
            paired.insert(card->first);
        }
        pairing.programs.push_back(std::move(program));
    }
    for (const auto& [upper, name] : onCard) {
        if (!paired.contains(upper))
            pairing.extras.push_back(name);
    }
    // "A\O1.NC" and "B\o1.nc" both count under "O1.NC", so both pair with the same card file and
    // both get sharesName.
    std::map<std::string, std::size_t> named;
    for (const Pairing& program : pairing.programs)
        ++named[text::AnsiUpper(program.name)];
    for (Pairing& program : pairing.programs)
        program.sharesName = named[text::AnsiUpper(program.name)] > 1;
    return pairing;
}

const Pairing* FindProgram(const FolderPairing& pairing, std::string_view name) {
    const std::string upper = text::AnsiUpper(name);
    for (const Pairing& program : pairing.programs) {
        if (text::AnsiUpper(program.name) == upper)
            return &program;
    }
    return nullptr;
}

ProgramState CompareProgram(const Pairing& pairing, const std::string& folder,
                            const CopyRecord& record, const Rewrites& rewrites) {
    ProgramState state;
    // No card file leaves the default NotOnCard, with nothing read.
    if (!pairing.card)
        return state;
    state.problem = ReadBoth(pairing, state);
    if (state.problem) {
        state.state = State::Unreadable;
        return state;
    }
    // The record is looked up before judging, so the copy is reported even when the sides are Same
    // or Equivalent.
    if (const CopiedFile* copied = record.find(folder, pairing.name, pairing.library))
        state.copied = *copied;
    if (state.library == state.card)
        state.state = State::Same;
    else if (Equivalent(state.library, state.card, rewrites))
        state.state = State::Equivalent;
    else
        state.state = state.copied ? SinceCopy(state) : State::Changed;
    return state;
}

} // namespace compare
