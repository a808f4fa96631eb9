#pragma once
// One operation's view of the host folders. While a LookupScope is open on a
// thread, every path lookup there (HostPath, FindFirstEntry, FileExists,
// DirectoryExists, PlanCopy, ...) reads each host folder's listing at most
// once and then finds names in it by a hash look-up; the listings go when the
// outermost scope closes, so the next operation sees the folders afresh.
//
// An operation opens one with a single line before its lookups:
//
//     const platform::LookupScope scope;
//
// Scopes nest: an inner one joins the operation that is already open. Within
// one scope, names that appear or go after their folder was read are not
// noticed (a last name spelt exactly still finds its file); a folder that the
// program itself creates (CreateFolder) is.
//
// On Windows the system answers every lookup itself, and a scope changes nothing.

namespace platform {

class LookupScope {
public:
    LookupScope();
    ~LookupScope();
    LookupScope(const LookupScope&) = delete;
    LookupScope& operator=(const LookupScope&) = delete;

private:
    bool m_outermost;
};

} // namespace platform
