#include "cp932names.h"
#include "platform/pathmap.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using test::kSo;
using test::kSofuto;

constexpr const char* kCurrent = "D:\\WORK\\SUB";

struct FormCase {
    const char* path;
    const char* expected; // nullptr: no usable path
    friend void PrintTo(const FormCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }
};

class NormaliseForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(NormaliseForm, Normalises) {
    const auto normalised = NormalisePath(GetParam().path, kCurrent);
    if (GetParam().expected == nullptr) {
        EXPECT_FALSE(normalised) << FormatProgramPath(*normalised);
    } else {
        ASSERT_TRUE(normalised);
        EXPECT_EQ(FormatProgramPath(*normalised), GetParam().expected);
        EXPECT_EQ(NormalisePath(FormatProgramPath(*normalised), kCurrent), normalised);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseForm,
    ::testing::Values(
        FormCase{"C:\\NC\\REL\\O9500.NC0", "C:\\NC\\REL\\O9500.NC0"},
        FormCase{"c:/NC/REL", "C:\\NC\\REL"}, FormCase{"C:\\NC/REL\\", "C:\\NC\\REL\\"},
        FormCase{"C:\\\\NC//\\A", "C:\\NC\\A"}, FormCase{"C:\\NC\\.\\A\\.", "C:\\NC\\A"},
        FormCase{"C:\\NC\\REL\\..\\A", "C:\\NC\\A"}, FormCase{"C:\\NC\\..", "C:\\"},
        FormCase{"C:\\..\\..\\A", "C:\\A"}, FormCase{"C:\\NC\\A.NC   ", "C:\\NC\\A.NC"},
        FormCase{"C:\\NC\\A.", "C:\\NC\\A"}, FormCase{"C:\\NC\\A. .", "C:\\NC\\A"},
        FormCase{"C:\\NC. \\A ", "C:\\NC. \\A"}, FormCase{"c:\\nc", "C:\\nc"},
        // A final segment trimmed to nothing leaves the separator before it.
        FormCase{"C:\\NC\\...", "C:\\NC\\"}, FormCase{"C:\\NC\\ .", "C:\\NC\\"},
        FormCase{"C:\\...", "C:\\"},
        // Before a separator a segment loses one period and keeps its spaces; a
        // period it keeps is written twice so that it reads back the same.
        FormCase{"C:\\NC.\\A.NC", "C:\\NC\\A.NC"}, FormCase{"C:\\NC..\\A", "C:\\NC..\\A"},
        FormCase{"C:\\NC .\\A", "C:\\NC \\A"}, FormCase{"C:\\NC\\...\\A", "C:\\NC\\...\\A"},
        FormCase{"C:\\NC\\A.NC\\", "C:\\NC\\A.NC\\"}, FormCase{"C:\\NC\\SUB.\\", "C:\\NC\\SUB\\"},
        FormCase{"C:\\NC\\SUB..\\", "C:\\NC\\SUB..\\"},
        FormCase{"C:\\NC\\SUB \\", "C:\\NC\\SUB \\"}, FormCase{"C:\\NC\\SUB\\\\", "C:\\NC\\SUB\\"},
        FormCase{"C:\\NC\\..\\", "C:\\"}, FormCase{"C:\\NC\\SUB\\.\\", "C:\\NC\\SUB\\"},
        FormCase{"C:\\NC\\SUB \\.", "C:\\NC\\SUB"},
        // The final segment is trimmed after "." and ".." are resolved.
        FormCase{"C:\\NC\\A.NC./.", "C:\\NC\\A.NC"}, FormCase{"C:\\A. \\B\\..", "C:\\A"},
        FormCase{"C:\\A. \\B\\..\\", "C:\\A. \\"}, FormCase{"C:\\NC\\A.NC.\\.", "C:\\NC\\A.NC"},
        FormCase{"C:\\NC\\A. \\", "C:\\NC\\A. \\"}, FormCase{"C:\\NC\\A.\\...", "C:\\NC\\A\\"},
        FormCase{"A.NC", "D:\\WORK\\SUB\\A.NC"}, FormCase{"sub\\A.NC", "D:\\WORK\\SUB\\sub\\A.NC"},
        FormCase{"..\\B", "D:\\WORK\\B"}, FormCase{"\\NC\\A", "D:\\NC\\A"},
        FormCase{"/NC/A", "D:\\NC\\A"}, FormCase{"d:A", "D:\\WORK\\SUB\\A"},
        FormCase{"D:", "D:\\WORK\\SUB"}, FormCase{"C:A", "C:\\A"}, FormCase{"C:", "C:\\"},
        FormCase{"\\\\server\\share", nullptr}, FormCase{"//server/x", nullptr},
        FormCase{"\\/server/x", nullptr}, FormCase{"1:\\A", nullptr}, FormCase{"@:\\A", nullptr},
        FormCase{"\xC3:\\A", nullptr}, FormCase{"", nullptr}));

TEST(NormalisePath, NeedsAnAbsoluteCurrentFolderForRelativePaths) {
    for (const char* current : {"", "NC\\SUB", "\\\\server\\share"}) {
        EXPECT_FALSE(NormalisePath("A.NC", current)) << current;
        EXPECT_FALSE(NormalisePath("\\NC\\A", current)) << current;
        const auto driveRelative = NormalisePath("C:A", current);
        ASSERT_TRUE(driveRelative) << current;
        EXPECT_EQ(FormatProgramPath(*driveRelative), "C:\\A");
    }
}

// The host is asked for its current folder only for a path that needs it.
TEST(NormalisePath, AsksForTheCurrentFolderOnlyWhenThePathNeedsIt) {
    const struct {
        const char* path;
        bool asks;
    } cases[] = {
        {"C:\\NC\\A", false}, {"c:/NC", false}, {"C:A", true}, {"A.NC", true}, {"\\NC\\A", true}};
    for (const auto& [path, asks] : cases) {
        int asked = 0;
        const auto normalised = NormalisePath(path, [&asked] {
            ++asked;
            return std::string("C:\\WORK");
        });
        EXPECT_EQ(asked, asks ? 1 : 0) << path;
        EXPECT_EQ(normalised, NormalisePath(path, "C:\\WORK")) << path;
    }
}

struct SegmentCase {
    std::string path;
    std::vector<std::string> segments;
    bool endsInSeparator = false;
    friend void PrintTo(const SegmentCase& c, std::ostream* os) { *os << '"' << c.path << '"'; }
};

class NormaliseSegments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(NormaliseSegments, TakesThePathApartIntoNames) {
    const auto normalised = NormalisePath(GetParam().path, kCurrent);
    ASSERT_TRUE(normalised);
    EXPECT_EQ(normalised->drive, 'C');
    EXPECT_EQ(normalised->segments, GetParam().segments);
    EXPECT_EQ(normalised->endsInSeparator, GetParam().endsInSeparator);
    EXPECT_EQ(NormalisePath(FormatProgramPath(*normalised), kCurrent), normalised);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormaliseSegments,
    ::testing::Values(
        SegmentCase{"C:\\" + kSofuto + "\\A", {kSofuto, "A"}},
        SegmentCase{"C:\\NC\\" + kSo, {"NC", kSo}},
        SegmentCase{"C:\\" + kSo + kSo + "\\", {kSo + kSo}, true},
        SegmentCase{"C:\\" + kSo + ". ", {kSo}}, SegmentCase{"C:\\NC\\AB\x83", {"NC", "AB\x83"}},
        SegmentCase{"C:\\NC\\\x83", {"NC", "\x83"}},
        // A period after a lead byte is its trail byte.
        SegmentCase{"C:\\A\xE0.", {"A\xE0."}}, SegmentCase{"C:\\A\xE0./.", {"A\xE0."}},
        SegmentCase{"C:\\A\xE0.\\B", {"A\xE0.", "B"}},
        SegmentCase{"C:\\A\xE0..\\", {"A\xE0."}, true},
        // Names that end in spaces or periods.
        SegmentCase{"C:\\NC...\\A", {"NC..", "A"}}, SegmentCase{"C:\\NC. \\A", {"NC. ", "A"}},
        SegmentCase{"C:\\NC \\A", {"NC ", "A"}}, SegmentCase{"C:\\NC\\ .\\", {"NC", " "}, true},
        SegmentCase{"C:\\NC\\E.. \\", {"NC", "E.. "}, true},
        SegmentCase{"C:\\NC\\E.. ", {"NC", "E"}},
        // "..." before a separator is a name "..".
        SegmentCase{"C:\\...\\A", {"..", "A"}}, SegmentCase{"C:\\NC\\...\\", {"NC", ".."}, true},
        SegmentCase{"C:\\NC\\", {"NC"}, true}, SegmentCase{"C:\\NC\\.", {"NC"}},
        SegmentCase{"C:\\..\\", {}}));

} // namespace
} // namespace platform
