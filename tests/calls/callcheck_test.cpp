#include "calls/callcheck.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

namespace calls {
namespace {

// A part program calling into its list, its folder and the library, and a
// library macro calling back.
class CallCheckTest : public platform::test::DriveCTest {
protected:
    CallCheckTest() {
        c.file("NC/PARTS/A.NC", "%\r\nO1000\r\nM98 P2000\r\nG65 P9500 X1.\r\nM98 P13000\r\n"
                                "M98 P1299\r\nM98 P#1\r\nM98 P2000\r\nM30\r\n%\r\n");
        c.file("NC/PARTS/B.NC", "O2000\r\nM99\r\n");
        c.file("NC/PARTS/o3000.nc", "O3000 (IN THE FOLDER)\r\nG65 P9502\r\n");
        c.file("NC/TW/O9500.NC0", "O9500\r\nM99\r\n");
        c.file("NC/TW/O9502.NC0", "O9502\r\nM98 P1000 (BACK)\r\n");
    }

    static std::vector<std::string> job(std::vector<std::string> extra = {}) {
        std::vector<std::string> lines = {"FILE=C:\\NC\\PARTS\\A.NC ;part", "; comment",
                                          "file=c:\\nc\\parts\\b.nc", "FILE=C:\\NC\\REL\\O9500"};
        lines.insert(lines.end(), extra.begin(), extra.end());
        return lines;
    }
};

struct Row {
    std::string caller, written;
    Where where;
    std::string callee;
};

void ExpectRows(const CallCheck& check, const std::vector<Row>& rows) {
    ASSERT_EQ(check.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(check.rows[i].caller, rows[i].caller) << i;
        EXPECT_EQ(check.rows[i].call.written, rows[i].written) << i;
        EXPECT_EQ(check.rows[i].where, rows[i].where) << i;
        EXPECT_EQ(check.rows[i].callee, rows[i].callee) << i;
    }
}

TEST_F(CallCheckTest, LooksInTheListTheFolderAndTheLibraryAndScansWhatItFinds) {
    const CallCheck check = CheckCalls(job(), {});
    const std::string a = "C:\\NC\\PARTS\\A.NC"; // the blank before ";part" ends no name
    const std::string b = "C:\\NC\\PARTS\\B.NC";
    const std::string macro = "C:\\NC\\TW\\O9500.NC0";
    const std::string folder = "C:\\NC\\PARTS\\o3000.nc";
    const std::string library = "C:\\NC\\TW\\O9502.NC0";
    ExpectRows(check, {
                          {a, "M98 P2000", Where::List, b},
                          {a, "G65 P9500", Where::List, macro},
                          {a, "M98 P13000", Where::Folder, folder},
                          {a, "M98 P1299", Where::Missing, ""},
                          {a, "M98 P#1", Where::Unchecked, ""},
                          {a, "M98 P2000", Where::List, b},
                          {folder, "G65 P9502", Where::Library, library},
                          {library, "M98 P1000", Where::List, a},
                      });
    EXPECT_EQ(check.listed, (std::vector<std::string>{a, b, macro}));
    EXPECT_EQ(check.called, (std::vector<std::string>{folder, library}));
    EXPECT_EQ(check.count(Where::Missing), 1u);
    EXPECT_TRUE(check.duplicates.empty());
    EXPECT_FALSE(check.complete());
}

TEST_F(CallCheckTest, DifferentFilesWithOneNumberAreDuplicates) {
    c.file("NC/OTHER/X.NC", "%\r\nO02000\r\n");
    c.file("NC/OTHER/2000.NC", "(NO NUMBER IN THE TEXT)\r\n");
    const CallCheck check = CheckCalls(job({"FILE=C:\\NC\\PARTS\\B.NC", "FILE=C:\\NC\\OTHER\\X.NC",
                                            "FILE=C:\\NC\\OTHER\\2000.NC"}),
                                       {});
    ASSERT_EQ(check.duplicates.size(), 1u);
    EXPECT_EQ(check.duplicates[0].program, "2000");
    EXPECT_EQ(check.duplicates[0].paths,
              (std::vector<std::string>{"C:\\NC\\PARTS\\B.NC", "C:\\NC\\OTHER\\X.NC",
                                        "C:\\NC\\OTHER\\2000.NC"}));
}

TEST_F(CallCheckTest, TheFirstFileInNameOrderOfTheCallersFolder) {
    c.file("NC/SOLO/P.NC", "O1\r\nM98 P5\r\nM98 P6\r\nM98 P7\r\n");
    c.file("NC/SOLO/o0005.txt", "");
    c.file("NC/SOLO/O5.NC", "");
    c.folder("NC/SOLO/O6.NC");
    c.file("NC/SOLO/X7.NC", "");
    const CallCheck check = CheckCalls({"FILE=C:\\NC\\SOLO\\P.NC"}, {});
    ASSERT_EQ(check.rows.size(), 3u);
    EXPECT_EQ(check.rows[0].callee, "C:\\NC\\SOLO\\o0005.txt");
    EXPECT_EQ(check.rows[1].where, Where::Missing); // a folder is no program
    EXPECT_EQ(check.rows[2].where, Where::Missing);
    EXPECT_FALSE(check.complete());
}

TEST_F(CallCheckTest, APatternEntryScansEveryFileItMatches) {
    c.file("NC/WILD/W1.NC", "O11\r\nM98 P12\r\n");
    c.file("NC/WILD/W2.NC", "O12\r\n");
    const CallCheck check = CheckCalls({"FILE=C:\\NC\\WILD\\W*.NC"}, {});
    EXPECT_EQ(check.listed,
              (std::vector<std::string>{"C:\\NC\\WILD\\W1.NC", "C:\\NC\\WILD\\W2.NC"}));
    ASSERT_EQ(check.rows.size(), 1u);
    EXPECT_EQ(check.rows[0].where, Where::List);
    EXPECT_TRUE(check.complete());
}

TEST_F(CallCheckTest, FixedCodesAndTheRepeatCountFollowTheRules) {
    c.file("NC/CODES/P.NC", "O1\r\nG100\r\nM98 P29502\r\n");
    ScanRules rules;
    rules.codes = {{'G', "100", "9500"}};
    const CallCheck check = CheckCalls({"FILE=C:\\NC\\CODES\\P.NC", "C:\\NC\\REL\\SUB1"}, rules);
    ASSERT_EQ(check.rows.size(), 3u); // the last one is O9502's call of O1000
    EXPECT_EQ(check.rows[0].callee, "C:\\NC\\TW\\O9500.NC0");
    EXPECT_EQ(check.rows[1].callee, "C:\\NC\\TW\\O9502.NC0");
    EXPECT_EQ(check.rows[1].where, Where::Library);
    EXPECT_EQ(check.rows[2].where, Where::Missing);
}

TEST_F(CallCheckTest, BadFilesAreScannedWithoutHarm) {
    std::string binary;
    for (int i = 0; i < 65536; ++i)
        binary += static_cast<char>(i * 131 % 256);
    c.file("NC/BAD/BIN.NC", binary);
    c.file("NC/BAD/OPEN.NC", "O4\r\n(NEVER CLOSED M98 P1\r\nM98 P1(");
    const CallCheck check =
        CheckCalls({"FILE=C:\\NC\\BAD\\BIN.NC", "FILE=C:\\NC\\BAD\\OPEN.NC"}, {});
    EXPECT_EQ(check.listed.size(), 2u);
    EXPECT_TRUE(check.unreadable.empty());
    ASSERT_FALSE(check.rows.empty());
    EXPECT_EQ(check.rows.back().call.written, "M98 P1");
}

TEST_F(CallCheckTest, AnEmptyListChecksNothing) {
    const CallCheck check = CheckCalls({}, {});
    EXPECT_TRUE(check.rows.empty());
    EXPECT_TRUE(check.complete());
}

} // namespace
} // namespace calls
