#pragma once
// The host's file search behind FindFirstEntry, FindAllEntries and FileExists
// (platform/findentry.cpp): each host folder implements it.

#include "platform/filesystem.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform::detail {

// What the file search finds for the path, in its order, at most `most`
// entries; "." and ".." only when `withDots`.
std::vector<FoundEntry> SearchEntries(std::string_view programPath, std::size_t most,
                                      bool withDots);

} // namespace platform::detail
