#pragma once
// A job against the card (or folder) it was copied to, as tessivar-cli's
// compare, diff and take-back and the window's comparison all stand on it:
// the job's files paired with the card's and the copy record, the order in
// which a review shows them, one program read for a diff, one taken back.

#include "compare/copyrecord.h"
#include "compare/foldercompare.h"
#include "compare/takeback.h"

#include <optional>
#include <string>
#include <vector>

namespace compare {

struct CardJob {
    FolderPairing pairing;
    CopyRecord record;
    std::optional<Problem> recordDamage; // the record could not be trusted: an empty one stands in
};

// What the record is read for.
enum class RecordUse {
    Judge, // the states that tell which side changed since the copy
    Pick,  // only which of two programs of one name the card's file is: read
           // when two share a name (a diff needs no more; a record is large)
};

// `files`: the job's files as the copy's search finds them. Throws
// ProblemError when the folder is missing or cannot be read.
CardJob OpenCardJob(const std::vector<std::string>& files, const std::string& folder,
                    const platform::SettingsFile& recordFile, RecordUse use = RecordUse::Judge);

// The program named `name` (either case); of two of one name, the one the
// record says the card's file was copied from. nullptr when the job has none.
const Pairing* FindProgram(const CardJob& job, std::string_view name);

// The indices of `states`: first those whose card and library differ or that
// cannot be read, then the rest, each group in the job's order.
std::vector<std::size_t> ReviewOrder(const std::vector<State>& states);

// A line of a review: a program of the job with its state, or a file that
// only the card holds.
struct ReviewRow {
    const Pairing* program; // into the job's pairing; nullptr for a file only the card holds
    std::string name;
    State state = State::NotOnCard; // a program's
    std::optional<Problem> problem; // Unreadable: which side, and why
};

// Every program of the job compared (its bytes not kept), in ReviewOrder,
// then the card's other files.
std::vector<ReviewRow> Review(const CardJob& job, const Rewrites& rewrites);

struct CardProgram {
    ProgramState state;
    std::optional<Problem> problem; // not on the card, a side unreadable or no program text
};

// The program compared with its file on the card, both sides checked to be
// program text.
CardProgram ReadCardProgram(const CardJob& job, const Pairing& program, const Rewrites& rewrites);

struct TakeBackChoice {
    std::string historyFolder; // a folder name beside the library's file
    std::string note;          // for the history's log
    bool force = false;        // a conflict, or a card that holds nothing new, too
};

struct TakeBackOutcome {
    std::optional<TakenBack> taken;
    std::optional<Problem> problem; // refused, or failed with the library's file unchanged
};

// The card's version of `program` taken back by the PC's user now; the
// record then says that the card holds what the library holds, so that a
// later comparison judges changes from here. The record is not written.
TakeBackOutcome TakeBackProgram(CardJob& job, const Pairing& program, const Rewrites& rewrites,
                                const TakeBackChoice& choice);

} // namespace compare
