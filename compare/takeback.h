#pragma once
// Taking a card's version of a program back into the library: the library's
// file is first kept in its history folder (its date and time in the kept
// name), then replaced whole, and a line is appended to the history's log.
// At no moment is the library's version only half there: a kill leaves the
// old file in place, or the new one with the old one kept.

#include "compare/foldercompare.h"

#include <ctime>
#include <optional>
#include <string>

namespace compare {

// The log in each history folder.
inline constexpr const char* kHistoryLog = "takeback.log";

// Why a program in `state` is not taken back; nullopt when it is. A conflict
// and a card that still holds what was copied are taken only with `force`.
std::optional<Problem> TakeBackRefusal(const ProgramState& state, bool force);

struct TakeBackRequest {
    std::string library;       // the library's file, a program path
    std::string previous;      // its bytes as compared
    std::string replacement;   // the card's bytes
    std::string historyFolder; // a folder name beside the library's file
    std::string user;          // who takes it back, for the log
    std::string note;          // for the log; blanks stand for line breaks and tabs
    std::time_t time = 0;
};

struct TakenBack {
    std::string kept;   // where the library's previous version now lies
    bool logged = true; // false: the log line could not be written
};

// Throws ProblemError, the library's file untouched, when the history
// folder's name is no folder name or it cannot be made, the previous version
// cannot be kept or the file cannot be replaced.
TakenBack TakeBack(const TakeBackRequest& request);

// The user logged in on this PC, for the log (CP932).
std::string PcUser();

// "2024-05-01 14:30:12" style local time, formatted by strftime.
std::string LocalTime(std::time_t time, const char* format);

} // namespace compare
