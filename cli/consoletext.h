#pragma once
// Program text (CP932) as the console shows it: UTF-8 on POSIX terminals; the
// bytes as they are on Windows, whose Japanese console reads code page 932.

#include <string>

namespace cli {

std::string ConsoleText(const std::string& cp932);

} // namespace cli
