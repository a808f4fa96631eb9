#pragma once
// A job's programs against a card or folder: each program paired with the
// file of its name there (the name the copy would have given it, letters
// compared as the copy compares them), and what each pair says.

#include "compare/copyrecord.h"
#include "compare/programtext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compare {

struct Pairing {
    std::string name;                // the program's name in the library
    std::string library;             // program path, as read (FileAsRead)
    std::optional<std::string> card; // program path of the file of that name in the folder
    // Another program of the job (in another library folder) has the same
    // name: the card's file can be the copy of only one of them.
    bool sharesName = false;
};

struct FolderPairing {
    std::string folder;              // program path
    std::vector<Pairing> programs;   // in the job's order, each library file once
    std::vector<std::string> extras; // files in the folder that are no program of the job
};

// Throws ProblemError when the folder is missing or cannot be read.
FolderPairing PairWithFolder(const std::vector<std::string>& files, const std::string& folder);

// The program named `name` (either case); nullptr when the job has none.
const Pairing* FindProgram(const FolderPairing& pairing, std::string_view name);

enum class State {
    Same,        // byte for byte
    Equivalent,  // differs only in what a control rewrites
    Changed,     // the card's copy differs
    ChangedHere, // the card holds what was copied; the library's file changed since
    Conflict,    // both changed since the recorded copy
    NotOnCard,
    Unreadable, // see `problem`
};

struct ProgramState {
    State state = State::NotOnCard;
    std::optional<Problem> problem;   // Unreadable: which side, and why
    std::optional<CopiedFile> copied; // the recorded copy the states were judged by
    std::string library;              // the bytes read, for a diff or a take-back
    std::string card;
};

ProgramState CompareProgram(const Pairing& pairing, const std::string& folder,
                            const CopyRecord& record, const Rewrites& rewrites);

} // namespace compare
