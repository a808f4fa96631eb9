#include "fuzz/hostfixture.h"

#include "platform/drives.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

HostFixture::HostFixture() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tessivar-fuzz-XXXXXX").string();
    m_root = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    const std::filesystem::path root(m_root);
    for (const char* folder : {"WORK", "NC/TW", "NC/Jk", "NC/jk", "NC/ソフト", "nc2/REL"})
        std::filesystem::create_directories(root / folder);
    for (const char* file : {"NC/TW/O9500.NC0", "NC/ソフト/A.NC", "nc2/REL/b.nc", "WORK/X.LST"})
        std::ofstream(root / file) << "x";
    platform::DriveTable& drives = platform::Drives();
    drives.set('Z', "");
    drives.set('C', m_root);
}

HostFixture::~HostFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
    platform::Drives().reset();
}

const HostFixture& HostFixture::Instance() {
    static const HostFixture fixture;
    return fixture;
}

} // namespace fuzz
