/*
 * Carries out and guards the take-back of a card's program into the library. TakeBackRefusal
 * decides from a compared state whether a program may be taken. TakeBack then makes sure the
 * history folder exists beside the library's file, writes the compared library bytes to a new
 * time-stamped file there, replaces the library's file with the card's bytes and appends a
 * tab-separated line to the folder's log. Of these steps only the log may fail without throwing.
 */
#include "compare/takeback.h"

#include "platform/atomicfile.h"
#include "platform/fileread.h"
#include "platform/filesystem.h"
#include "text/programpath.h"

#include <algorithm>
#include <cstdlib>

namespace compare {

namespace {

// One folder name and nothing more: separators, a drive colon and the other characters Windows
// forbids in names are refused, as are "." and "..", so the history folder always lies directly
// beside the library's file.
bool IsFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

std::string HistoryOf(const TakeBackRequest& request) {
    if (!IsFolderName(request.historyFolder))
        throw ProblemError(Problem(Problem::Kind::HistoryName, request.historyFolder));
    const std::string history =
        text::JoinPath(text::FolderOf(request.library), request.historyFolder);
    // An existing folder is used as it is; only a missing one is created, and if that fails
    // nothing else is written.
    if (!platform::DirectoryExists(history) && !platform::CreateFolder(history))
        throw ProblemError(Problem(Problem::Kind::HistoryNotMade, history));
    return history;
}

// "O1000_20240501-143012.NC", with "-2", "-3", ... after the time when taken.
std::string KeptPath(const std::string& history, std::string_view name, std::time_t time) {
    const std::size_t dot = name.rfind('.');
    const std::string_view stem = name.substr(0, dot);
    // Without a dot the whole name is the stem and the extension is empty, so "O1000" is kept as
    // "O1000_YYYYmmdd-HHMMSS".
    const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot);
    const std::string stamped = std::string(stem) + '_' + LocalTime(time, "%Y%m%d-%H%M%S");
    std::string path = text::JoinPath(history, stamped + std::string(extension));
    // Two take-backs within one second would share a name; the counter starts at 2 and climbs
    // until a free path turns up, so an earlier kept version is never overwritten.
    for (int again = 2; platform::FileExists(path); ++again)
        path =
            text::JoinPath(history, stamped + '-' + std::to_string(again) + std::string(extension));
    return path;
}

std::string OneLine(std::string text) {
    // Tabs and line breaks in the user or note become blanks, because the log's fields are
    // tab-separated and each take-back is one CR LF line.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

bool AppendToLog(const std::string& history, const TakeBackRequest& request) {
    const std::string log = text::JoinPath(history, kHistoryLog);
    const std::string line =
        LocalTime(request.time, "%Y-%m-%d\t%H:%M:%S") + '\t' +
        std::string(text::FileNameOf(request.library)) + '\t' + OneLine(request.user) + '\t' +
        std::to_string(request.previous.size()) + '\t' +
        std::to_string(request.replacement.size()) + '\t' + OneLine(request.note) + "\r\n";
    // The log is rewritten whole: the bytes read so far plus the new line go through
    // ReplaceProgramFile, and a missing log starts empty.
    std::optional<std::string> bytes = platform::ReadFileStart(log);
    if (!bytes && platform::FileExists(log))
        return false; // never replace a log that cannot be read
    return platform::ReplaceProgramFile(log, bytes.value_or(std::string()) + line);
}

// A conflict or a card that holds what was copied, with the copy's time.
Problem ChangedSinceCopy(const ProgramState& state) {
    Problem problem(state.state == State::Conflict ? Problem::Kind::Conflict
                                                   : Problem::Kind::ChangedHere);
    if (state.copied)
        problem.copiedAt = state.copied->time;
    return problem;
}

} // namespace

std::optional<Problem> TakeBackRefusal(const ProgramState& state, bool force) {
    switch (state.state) {
    case State::Same:
        return Problem(Problem::Kind::Same);
    case State::Equivalent:
        return Problem(Problem::Kind::Equivalent);
    case State::NotOnCard:
        return Problem(Problem::Kind::NotOnCard);
    case State::Unreadable:
        return state.problem;
    case State::Conflict:
    case State::ChangedHere:
        // Conflict and ChangedHere are the only states that force overrides; Changed is the one
        // state taken without asking.
        return force ? std::nullopt : std::optional(ChangedSinceCopy(state));
    case State::Changed:
        break;
    }
    return std::nullopt;
}

TakenBack TakeBack(const TakeBackRequest& request) {
    const std::string history = HistoryOf(request);
    TakenBack taken{KeptPath(history, text::FileNameOf(request.library), request.time)};
    // The bytes kept are request.previous, the ones compared, and the library's file is touched
    // only after they are safely written.
    if (!platform::ReplaceProgramFile(taken.kept, request.previous))
        throw ProblemError(Problem(Problem::Kind::NotKept, taken.kept));
    if (!platform::ReplaceProgramFile(request.library, request.replacement))
        throw ProblemError(Problem(Problem::Kind::NotReplaced, request.library, taken.kept));
    taken.logged = AppendToLog(history, request);
    return taken;
}

std::string PcUser() {
    for (const char* variable : {"USERNAME", "USER", "LOGNAME"}) {
        if (const char* user = std::getenv(variable); user != nullptr && *user != '\0')
            return platform::ProgramTextOf(user);
    }
    return "?";
}

std::string LocalTime(std::time_t time, const char* format) {
    char text[64] = {};
    const std::tm* local = std::localtime(&time);
    // When localtime fails or the text does not fit the 64 bytes, the raw seconds count is
    // returned in decimal instead.
    if (local == nullptr || std::strftime(text, sizeof text, format, local) == 0)
        return std::to_string(time);
    return text;
}

} // namespace compare
