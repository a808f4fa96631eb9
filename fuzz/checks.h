#pragma once
// What must hold for any bytes at all that reach the program's readers. Each
// check runs one reader on the bytes and tests what it gave back; libFuzzer
// targets and the replay test of the corpora both call them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A broken property, in words; nullopt when everything held.
using Finding = std::optional<std::string>;

struct Check {
    std::string_view name;
    Finding (*run)(std::string_view bytes);
};

// Every check, by the name of its fuzz target and corpus folder.
const std::vector<Check>& Checks();
const Check* FindCheck(std::string_view name);

} // namespace fuzz
