#pragma once
// The search before a copy: what each line of a link file names, and whether
// that file is there. The search window, tessivar-cli and the call check all
// ask here, so that their answers agree.

#include <string>
#include <vector>

namespace search {

enum class Outcome {
    NoFile,     // the line names no file
    Found,      // the file is there (a folder does not count)
    Missing,    // the file is not there
    Unresolved, // a library entry whose program is in no row of the table
};

struct LineResult {
    Outcome outcome = Outcome::NoFile;
    std::string path; // the file tested; empty for NoFile and Unresolved
};

// One line of a link file, as read or as the main list shows it (tabs
// expanded either way).
LineResult SearchLine(const std::string& line);

// Every line, in order.
std::vector<LineResult> SearchList(const std::vector<std::string>& lines);

} // namespace search
