#include "compare/problem.h"

namespace compare {

// Only these two refusals give way to a forced take-back.
bool ForceOverrides(Problem::Kind kind) {
    return kind == Problem::Kind::Conflict || kind == Problem::Kind::ChangedHere;
}

} // namespace compare
