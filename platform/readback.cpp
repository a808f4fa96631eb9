#include "platform/readback.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace platform {

namespace {

constexpr std::align_val_t kSectorAlignment{4096};

struct AlignedFree {
    void operator()(char* bytes) const { ::operator delete[](bytes, kSectorAlignment); }
};
using Buffer = std::unique_ptr<char[], AlignedFree>;

Buffer NewBuffer() {
    return Buffer(static_cast<char*>(::operator new[](kReadBackChunk, kSectorAlignment)));
}

} // namespace

ChunkReader ReaderOfBytes(std::string_view bytes) {
    return [bytes](char* into, int&) mutable -> std::optional<std::size_t> {
        const std::size_t n = std::min(kReadBackChunk, bytes.size());
        std::copy_n(bytes.data(), n, into);
        bytes.remove_prefix(n);
        return n;
    };
}

std::optional<CopyError> CompareReadBack(const ChunkReader& source, const ChunkReader& copy) {
    const Buffer expected = NewBuffer();
    const Buffer found = NewBuffer();
    for (;;) {
        int error = 0;
        const auto want = source(expected.get(), error);
        if (!want)
            return CopyError{CopyError::Kind::Read, error};
        const auto got = copy(found.get(), error);
        if (!got)
            return CopyError{CopyError::Kind::Verify, error};
        if (*want != *got || std::memcmp(expected.get(), found.get(), *want) != 0)
            return CopyError{CopyError::Kind::Verify, 0};
        if (*want < kReadBackChunk)
            return std::nullopt;
    }
}

} // namespace platform
