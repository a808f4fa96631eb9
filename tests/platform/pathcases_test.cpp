// Program paths as the Windows file functions answer them. The same table runs
// against the POSIX emulation (drive C: mapped onto a folder) and, in the
// Windows build, against Win32 itself, so that the two cannot drift apart.
#include "platform/filesystem.h"
#include "tests/support/programfolder.h"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

// "ソフト": its first character's trail byte is "\".
const std::string kSoft = "\x83\x5C\x83\x74\x83\x67";

struct PathCase {
    std::string path; // below the test folder
    std::string found; // the name FindFirstFileA gives; empty when none
    bool foundFolder = false;
    bool folder = false; // GetFileAttributesA names a folder
};

std::ostream& operator<<(std::ostream& out, const PathCase& c) {
    return out << c.path;
}

const PathCase kCases[] = {
    {"\\NC\\A.NC", "A.NC"},
    {"\\nc\\a.nc", "A.NC"},
    {"\\NC\\A.NC.", "A.NC"},
    {"\\NC\\A.NC   ", "A.NC"},
    {"\\NC\\A.NC. ", "A.NC"},
    {"\\NC\\A.NC\\", ""},   // a file name and a separator find nothing
    {"\\NC\\A.NC.\\", ""},
    {"\\NC\\A.NC\\.", "A.NC"},
    {"\\NC\\A.NC\\*", ""},
    {"\\NC\\SUB", "SUB", true, true},
    {"\\NC\\SUB.", "SUB", true, true},
    {"\\NC\\SUB ", "SUB", true, true},
    {"\\NC\\SUB\\", "", false, true}, // a folder, but the search finds no entry
    {"\\NC\\SUB.\\", "", false, true},
    {"\\NC\\SUB \\", ""},  // the name keeps its space before a separator
    {"\\NC\\SUB..\\", ""}, // and all but one of its periods
    {"\\NC.\\A.NC", "A.NC"},
    {"\\NC..\\A.NC", ""},
    {"\\NC \\A.NC", ""},
    {"\\NC\\SUB\\..\\A.NC", "A.NC"},
    {"\\NC\\SUB.\\B.NC", "B.NC"},
    {"\\NC\\SUB\\B.NC.", "B.NC"},
    {"\\NC\\O9500.*", "O9500"},
    {"\\NC\\?.NC", "A.NC"},
    {"\\NC\\*.nc", "A.NC"},
    {"\\NC\\SU*", "SUB", true},
    {"\\NC\\SUB\\*", ".", true},
    {"\\N*\\A.NC", ""},
    {"\\NC\\" + kSoft + "\\C.NC", "C.NC"},
    {"\\NC\\" + kSoft, kSoft, true, true},
    {"\\NC\\MISSING.NC", ""},
    {"\\NC\\MISSING\\A.NC", ""},
};

class PathCases : public ::testing::TestWithParam<PathCase> {
protected:
    PathCases() {
        folder.folder("\\NC\\SUB");
        folder.folder("\\NC\\" + kSoft);
        folder.file("\\NC\\A.NC", "a");
        folder.file("\\NC\\O9500", "o");
        folder.file("\\NC\\SUB\\B.NC", "b");
        folder.file("\\NC\\" + kSoft + "\\C.NC", "c");
    }
    ProgramFolder folder;
};

TEST_P(PathCases, AnswerAsWindowsDoes) {
    const PathCase& c = GetParam();
    const std::string path = folder / c.path;
    const auto entry = FindFirstEntry(path);
    EXPECT_EQ(entry ? entry->name : std::string(), c.found);
    EXPECT_EQ(entry && entry->isFolder, c.foundFolder);
    EXPECT_EQ(FileExists(path), !c.found.empty() && !c.foundFolder);
    EXPECT_EQ(DirectoryExists(path), c.folder);
}

INSTANTIATE_TEST_SUITE_P(Table, PathCases, ::testing::ValuesIn(kCases));

} // namespace
} // namespace platform::test
