#pragma once
// The names rule: whether the control can take a file of this name from the card.

#include "machine/programcheck.h"
#include "machine/rules.h"

#include <optional>
#include <string_view>

namespace machine {

// Why the control cannot take `fileName` (CP932, without folders); nullopt
// when it can.
std::optional<Problem> NameProblem(Names names, std::string_view fileName);

} // namespace machine
