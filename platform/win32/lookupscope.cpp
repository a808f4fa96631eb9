#include "platform/lookupscope.h"

namespace platform {

// The system's own file search answers every lookup on Windows, so an
// operation keeps no listings of its own.
LookupScope::LookupScope() : m_outermost(false) {}

LookupScope::~LookupScope() = default;

} // namespace platform
