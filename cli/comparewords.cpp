#include "cli/comparewords.h"

#include "compare/programfile.h"
#include "compare/takeback.h"

namespace cli {

namespace {

using Kind = compare::Problem::Kind;

std::string SideWords(compare::Side side) {
    return side == compare::Side::Library ? "the library's file" : "the card's file";
}

std::string SinceCopy(const compare::Problem& problem) {
    if (!problem.copiedAt)
        return {};
    return " since the copy of " + compare::LocalTime(*problem.copiedAt, "%Y-%m-%d %H:%M");
}

std::string Damaged(const compare::Problem& problem, const std::string& why) {
    return "the copy record " + problem.path + " is damaged (" + why +
           "): it is not used, and the next copy rebuilds it";
}

} // namespace

const char* StateWord(compare::State state) {
    switch (state) {
    case compare::State::Same:
        return "same";
    case compare::State::Equivalent:
        return "equivalent";
    case compare::State::Changed:
        return "changed";
    case compare::State::ChangedHere:
        return "changed-here";
    case compare::State::Conflict:
        return "conflict";
    case compare::State::NotOnCard:
        return "not-on-card";
    case compare::State::Unreadable:
        break;
    }
    return "unreadable";
}

std::string ProblemWords(const compare::Problem& problem) {
    switch (problem.kind) {
    case Kind::FolderMissing:
        return "the folder " + problem.path + " does not exist";
    case Kind::FolderUnreadable:
        return "the folder " + problem.path + " cannot be read";
    case Kind::FileNotFound:
        return SideWords(problem.side) + " cannot be read: not found";
    case Kind::FileNotRegular:
        return SideWords(problem.side) + " cannot be read: no regular file, or not permitted";
    case Kind::FileTooLarge:
        return SideWords(problem.side) + " is larger than " +
               std::to_string(compare::kProgramLimit >> 20) + " MiB: no NC program";
    case Kind::FileNulBytes:
        return "it holds NUL bytes: no program text";
    case Kind::FileNotCp932:
        return "line " + std::to_string(problem.line) + " is no Shift-JIS (CP932) text";
    case Kind::NotOnCard:
        return "it is not on the card";
    case Kind::SharedName:
        return "another program of the job has its name, and the copy record does not say "
               "that the card's file is this one's copy: nothing to take back";
    case Kind::Same:
        return "the card's file is the library's, byte for byte: nothing to take back";
    case Kind::Equivalent:
        return "the card's file differs only in what a control rewrites: nothing to take back";
    case Kind::Conflict:
        return "the card's file and the library's both changed" + SinceCopy(problem) +
               ": --force takes the card's (the library's is kept)";
    case Kind::ChangedHere:
        return "the card holds what was copied, and the library's file changed" +
               SinceCopy(problem) + ": nothing new to take back (--force takes it anyway)";
    case Kind::HistoryName:
        return "the history folder '" + problem.path + "' is no folder name";
    case Kind::HistoryNotMade:
        return "cannot create the history folder " + problem.path;
    case Kind::NotKept:
        return "cannot keep the library's file as " + problem.path + "; nothing was changed";
    case Kind::NotReplaced:
        return "cannot replace " + problem.path + "; it is unchanged (a copy is kept as " +
               problem.kept + ")";
    case Kind::RecordNotARecord:
        return Damaged(problem, "it does not begin as a copy record");
    case Kind::RecordOtherVersion:
        return Damaged(problem, "it was written by another version");
    case Kind::RecordCutShort:
        return Damaged(problem, "it is cut short");
    case Kind::RecordBadEntry:
        return Damaged(problem, "line " + std::to_string(problem.line) + " is no entry");
    case Kind::RecordWrongClosing:
        return Damaged(problem, "its entries do not match its closing line");
    case Kind::RecordUnwritable:
        break;
    }
    return "the copy record " + problem.path + " cannot be written";
}

std::string ProgramProblemWords(const compare::Problem& problem, const std::string& name) {
    switch (problem.kind) {
    case Kind::NotOnCard:
        return name + " is not on the card";
    case Kind::FileNulBytes:
    case Kind::FileNotCp932:
        return SideWords(problem.side) + ' ' + name + ": " + ProblemWords(problem);
    case Kind::HistoryName:
    case Kind::HistoryNotMade:
    case Kind::NotKept:
    case Kind::NotReplaced:
        return ProblemWords(problem); // their paths name the program
    default:
        return name + ": " + ProblemWords(problem);
    }
}

} // namespace cli
