#pragma once
// Who makes Tessivar and where to reach them, as the help menu offers it.
// Texts in the program's form (CP932; these are ASCII).

namespace maker {

// The home page: host name and path, without a scheme.
inline constexpr char kHomePage[] = "www.example.com/tessivar";
inline constexpr char kMailAddress[] = "tessivar@example.com";
inline constexpr char kRightsNotice[] = "Copyright (C) 2026 Tessivar";

} // namespace maker
