#pragma once
// What stands in the way of a comparison or a take-back, as a value: each
// front end says it in its own words (tessivar-cli in English, the window in
// Japanese).

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace compare {

// Which file of a program's pair.
enum class Side { Library, Card };

struct Problem {
    enum class Kind {
        // The card's folder (`path`).
        FolderMissing,
        FolderUnreadable,
        // One side's file cannot be read (`side`): not there, no regular file
        // (a FIFO, a device) or not permitted, larger than kProgramLimit.
        FileNotFound,
        FileNotRegular,
        FileTooLarge,
        // One side's file is no program text (`side`): a NUL byte, or a byte
        // that is no CP932 character on `line`.
        FileNulBytes,
        FileNotCp932,
        // A take-back finds nothing to take.
        NotOnCard,
        Same,
        Equivalent,
        // Another program of the job has the card file's name, and the
        // record does not say that the card's file is this one's copy.
        SharedName,
        // Taken back only when forced; `copiedAt`: the recorded copy.
        Conflict,
        ChangedHere,
        // A take-back failed, the library's file unchanged: `path` is the
        // history folder's name (HistoryName), the history folder
        // (HistoryNotMade), where the previous version was to be kept
        // (NotKept) or the library's file, then kept as `kept` (NotReplaced).
        HistoryName,
        HistoryNotMade,
        NotKept,
        NotReplaced,
        // The copy record (`path`): damaged (the bad entry on `line`), written
        // by a version of other hashes, or it cannot be written.
        RecordNotARecord,
        RecordOtherVersion,
        RecordCutShort,
        RecordBadEntry,
        RecordWrongClosing,
        RecordUnwritable,
    };

    // A problem of one side's file.
    Problem(Kind kind, Side side, std::size_t line = 0) : kind(kind), side(side), line(line) {}
    explicit Problem(Kind kind, std::string path = {}, std::string kept = {})
        : kind(kind), path(std::move(path)), kept(std::move(kept)) {}

    Kind kind;
    Side side = Side::Library;
    std::string path;
    std::string kept;
    std::size_t line = 0;
    std::optional<std::int64_t> copiedAt;

    bool operator==(const Problem&) const = default;
};

// A problem that ends what was asked: a folder that cannot be compared, a
// take-back that failed.
class ProblemError : public std::exception {
public:
    explicit ProblemError(Problem problem) : problem(std::move(problem)) {}
    const char* what() const noexcept override { return "compare::ProblemError"; }

    Problem problem;
};

// A refusal that a forced take-back overrides.
bool ForceOverrides(Problem::Kind kind);

} // namespace compare
