#pragma once
// Reading one program file for a comparison, with a clear word for what
// cannot be read.

#include "compare/problem.h"

#include <cstddef>
#include <optional>
#include <string>

namespace compare {

// No NC program is larger: a file over it is never read whole.
inline constexpr std::size_t kProgramLimit = std::size_t{128} << 20;

struct ProgramFile {
    std::optional<std::string> bytes;
    Problem::Kind fault = Problem::Kind::FileNotFound; // when there are no bytes: why
};

// The file at the program path: missing, unreadable, no regular file (a FIFO
// or a device is never waited for) and a file over kProgramLimit are faults.
ProgramFile ReadProgramFile(const std::string& path);

} // namespace compare
