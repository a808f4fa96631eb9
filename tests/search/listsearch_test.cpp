#include "search/listsearch.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

namespace search {
namespace {

class ListSearch : public platform::test::DriveCTest {};

TEST_F(ListSearch, TellsWhatEachLineNamesAndWhetherItIsThere) {
    c.file("NC/A.NC");
    c.file("NC/TW/O9500.NC0");
    c.folder("NC/DIR.NC");
    const std::vector<std::string> lines = {
        "; only a comment",          "file=c:\\nc\\a.nc ;found in any case",
        "FILE=C:\\NC\\REL\\\tO9500", // the tab is expanded as the list shows it
        "FILE=C:\\NC\\GONE.NC",      "FILE=C:\\NC\\DIR.NC",
        "FILE=C:\\NC\\REL\\O1234",   "",
    };
    const std::vector<std::pair<Outcome, std::string>> expected = {
        {Outcome::NoFile, ""},
        {Outcome::Found, "C:\\NC\\A.NC "},
        {Outcome::Found, "C:\\NC\\TW\\O9500.NC0"},
        {Outcome::Missing, "C:\\NC\\GONE.NC"},
        {Outcome::Missing, "C:\\NC\\DIR.NC"},
        {Outcome::Unresolved, ""},
        {Outcome::NoFile, ""},
    };
    const std::vector<LineResult> results = SearchList(lines);
    ASSERT_EQ(results.size(), expected.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].outcome, expected[i].first) << lines[i];
        EXPECT_EQ(results[i].path, expected[i].second) << lines[i];
        EXPECT_EQ(SearchLine(lines[i]).outcome, expected[i].first) << lines[i];
    }
}

} // namespace
} // namespace search
