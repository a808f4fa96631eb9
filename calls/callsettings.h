#pragma once
// The scan rules that the settings file gives: section "Calls", key
// "ProgramDigits" (4, 5 or 8), and section "CallCodes", one code a key and
// the program it calls its value ("G100=O9010").

#include "calls/scanner.h"
#include "core/profile.h"

namespace calls {

// Missing or unusable values leave the defaults: four digits, no codes.
ScanRules ReadScanRules(const Profile& profile);

} // namespace calls
