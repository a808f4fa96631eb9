#pragma once
// The comparison behind a verified copy, the same on every host: the source
// and the copy read back from the medium, chunk by chunk from their starts,
// must give the same bytes and end together. Each host reads its files.

#include "platform/copyengine.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

// Bytes a reader is asked for at once: a multiple of every sector size, so
// that an unbuffered read may ask for it.
constexpr std::size_t kReadBackChunk = 1 << 20;

// Fills `into` (kReadBackChunk bytes, aligned to a sector) from where the last
// call ended; fewer only at the end of the file. nullopt with `error` (an errno)
// set when it cannot read.
using ChunkReader = std::function<std::optional<std::size_t>(char* into, int& error)>;

// Reads `bytes`, which must outlive it, a chunk a call.
ChunkReader ReaderOfBytes(std::string_view bytes);

// nullopt when both readers give the same bytes to the same end; else the
// copy's failure: Kind::Verify with 0 for a difference or the errno of the
// copy's failed read, Kind::Read when the source cannot be read again.
std::optional<CopyError> CompareReadBack(const ChunkReader& source, const ChunkReader& copy);

} // namespace platform
