#pragma once
// The names that a Windows medium can hold: a FAT or exFAT card, an NTFS disk,
// a share of a Windows server. The copy gives no file a name outside these,
// whatever the destination, so that a job that copies to one folder copies to
// a card as well.

#include "platform/copyengine.h"

#include <string_view>

namespace platform {

// What keeps the host name `hostName` (UTF-8, or CP932 bytes where it is no
// valid UTF-8) from standing on a Windows medium; NameFault::None when nothing does.
NameFault WindowsNameFault(std::string_view hostName);

} // namespace platform
