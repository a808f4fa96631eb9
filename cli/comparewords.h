#pragma once
// How tessivar-cli words a comparison: the states that `compare` prints and
// the problems of the comparison, the diff and the take-back (CP932).

#include "compare/foldercompare.h"
#include "compare/problem.h"

#include <string>

namespace cli {

// "same", "changed-here", ...
const char* StateWord(compare::State state);

// The problem in words, without the program's name.
std::string ProblemWords(const compare::Problem& problem);

// A problem of the program `name` in words, its name where it belongs.
std::string ProgramProblemWords(const compare::Problem& problem, const std::string& name);

} // namespace cli
