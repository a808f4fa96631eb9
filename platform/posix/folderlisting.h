#pragma once
// A host folder's names, read once and indexed for the lookups of program
// paths: by exact name, by name folded to ignore ASCII letter case, and in
// the file search's order for patterns.

#include "platform/posix/pattern.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::posix {

class FolderListing {
public:
    explicit FolderListing(std::vector<std::string> names);
    // The indexes point into the names: a listing stays where it was made.
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    // The host name that a program name stands for, given its UTF-8 form and
    // its CP932 bytes: a name equal to the UTF-8 form, else one equal to the
    // CP932 bytes (a name stored in CP932), else the first in byte order that
    // differs from the UTF-8 form, then from the CP932 bytes, only in the case
    // of ASCII letters.
    std::optional<std::string> match(const std::string& utf8, const std::string& cp932) const;

    // Every name in the file search's order (see MatchingNames).
    const std::vector<SearchName>& searchOrder() const;

private:
    std::vector<std::string> m_names;
    std::unordered_set<std::string_view> m_exact;
    std::unordered_map<std::string, std::string_view> m_folded; // first in byte order
    mutable std::optional<std::vector<SearchName>> m_searchOrder;
};

// The listing of the host folder `folder`: the current LookupScope's, read on
// its first use, or a fresh one when no scope is open. Null when the folder
// cannot be read (errno says why).
std::shared_ptr<const FolderListing> ListingOf(const std::string& folder);

// True while a LookupScope is open on this thread.
bool InLookupScope();

// Drops the current scope's listing of `folder`, which the program changed.
void ForgetListing(const std::string& folder);

} // namespace platform::posix
