#pragma once
// The names of the temporaries that the copy and the settings file write,
// the same on every host: ".tessivar-HOST-PID-N.tmp". They tell which
// machine's process wrote one, so that a temporary that a killed copy left
// behind is removed by the next copy on that machine, and by nothing else.

#include <string>
#include <string_view>

namespace platform {

// A machine name cut to letters, digits and "-" (at most 32 of them), so that
// it stands in a name on every medium; "host" when nothing is left.
std::string HostTagOf(std::string_view machineName);

// The name of the temporary number `serial` of the process `pid` on the
// machine of `hostTag`.
std::string TemporaryName(std::string_view hostTag, unsigned long pid, unsigned serial);

// The process whose temporary `name` is when it is one of the machine of
// `hostTag`; 0 otherwise.
unsigned long TemporaryOwner(std::string_view name, std::string_view hostTag);

} // namespace platform
