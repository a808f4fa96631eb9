#include "search/listsearch.h"
#include "tests/support/programfolder.h"
#include "text/cp932.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace search {
namespace {

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return text;
}

// Runs on every host: the list names the files below a test folder.
TEST(ListSearch, TellsWhatEachLineNamesAndWhetherItIsThere) {
    const platform::test::ProgramFolder folder;
    folder.folder("\\NC\\TW");
    folder.folder("\\NC\\DIR.NC");
    folder.file("\\NC\\A.NC");
    folder.file("\\NC\\TW\\O9500.NC0");
    const std::string root = folder.root();
    const std::string upper = text::AnsiUpper(root);
    const std::vector<std::string> lines = {
        "; only a comment",
        "file=" + LowerAscii(root) + "\\nc\\a.nc ;found in any case",
        "FILE=" + root + "\\NC\\REL\\\tO9500", // the tab is expanded as the list shows it
        "FILE=" + root + "\\NC\\GONE.NC",
        "FILE=" + root + "\\NC\\DIR.NC",
        "FILE=" + root + "\\NC\\REL\\O1234",
        "",
    };
    const std::vector<std::pair<Outcome, std::string>> expected = {
        {Outcome::NoFile, ""},
        {Outcome::Found, upper + "\\NC\\A.NC "},
        {Outcome::Found, upper + "\\NC\\TW\\O9500.NC0"},
        {Outcome::Missing, upper + "\\NC\\GONE.NC"},
        {Outcome::Missing, upper + "\\NC\\DIR.NC"},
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
