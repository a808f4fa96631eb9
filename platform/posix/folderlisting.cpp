#include "platform/posix/folderlisting.h"

#include "platform/lookupscope.h"
#include "platform/posix/hostfs.h"
#include "text/cp932_codec.h"

namespace platform {

namespace posix {

namespace {

// The listings of the operation open on this thread, by host folder.
using ListingCache = std::unordered_map<std::string, std::shared_ptr<const FolderListing>>;
thread_local ListingCache* t_cache = nullptr;

// A folder named with or without a closing "/" is one entry.
std::string CacheKey(const std::string& folder) {
    const std::size_t end = folder.find_last_not_of('/');
    return end == std::string::npos ? "/" : folder.substr(0, end + 1);
}

std::shared_ptr<const FolderListing> ReadListing(const std::string& folder) {
    auto names = FolderEntries(folder);
    return names ? std::make_shared<const FolderListing>(std::move(*names)) : nullptr;
}

} // namespace

FolderListing::FolderListing(std::vector<std::string> names) : m_names(std::move(names)) {
    m_exact.reserve(m_names.size());
    m_folded.reserve(m_names.size());
    for (const std::string& name : m_names) {
        m_exact.insert(name);
        auto [slot, added] = m_folded.emplace(FoldedHostName(name), name);
        if (!added && name < slot->second)
            slot->second = name;
    }
}

std::optional<std::string> FolderListing::match(const std::string& utf8,
                                                const std::string& cp932) const {
    // Bytes that are valid UTF-8 name a UTF-8 host name, never one stored in CP932.
    const bool storedCp932 = !text::IsValidUtf8(cp932);
    if (m_exact.count(utf8) != 0)
        return utf8;
    if (storedCp932 && m_exact.count(cp932) != 0)
        return cp932;
    for (const std::string* name : {&utf8, storedCp932 ? &cp932 : nullptr}) {
        if (name == nullptr)
            continue;
        if (const auto found = m_folded.find(FoldedHostName(*name)); found != m_folded.end())
            return std::string(found->second);
    }
    return std::nullopt;
}

const std::vector<SearchName>& FolderListing::searchOrder() const {
    if (!m_searchOrder)
        m_searchOrder = SearchOrder(m_names);
    return *m_searchOrder;
}

std::shared_ptr<const FolderListing> ListingOf(const std::string& folder) {
    if (t_cache == nullptr)
        return ReadListing(folder);
    std::string key = CacheKey(folder);
    if (const auto found = t_cache->find(key); found != t_cache->end())
        return found->second;
    auto listing = ReadListing(folder);
    if (listing)
        t_cache->emplace(std::move(key), listing);
    return listing;
}

bool InLookupScope() {
    return t_cache != nullptr;
}

void ForgetListing(const std::string& folder) {
    if (t_cache != nullptr)
        t_cache->erase(CacheKey(folder));
}

} // namespace posix

LookupScope::LookupScope() : m_outermost(posix::t_cache == nullptr) {
    if (m_outermost)
        posix::t_cache = new posix::ListingCache;
}

LookupScope::~LookupScope() {
    if (m_outermost) {
        delete posix::t_cache;
        posix::t_cache = nullptr;
    }
}

} // namespace platform
