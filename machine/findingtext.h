#pragma once
// A finding in words: English for tessivar-cli, Japanese for the window.
// Every wording of a finding is here, so that the two say the same thing.

#include "machine/programcheck.h"

#include <string>

namespace machine {

enum class Wording { English, Japanese };

// CP932 text: "'$' (0x24) is not allowed", "'$' (0x24) は使えない文字です".
std::string Detail(const Finding& finding, Wording wording);

} // namespace machine
