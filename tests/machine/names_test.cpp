#include "machine/names.h"

#include <gtest/gtest.h>

namespace machine {
namespace {

TEST(NamesRule, TakesOnlyTheNamesOfItsKind) {
    struct Case {
        Names names;
        std::string name;
        bool taken;
    };
    const Case cases[] = {
        {Names::Any, "a long name; with anything.txt", true},
        {Names::Short, "O1234.NC", true},
        {Names::Short, "PARTPROG.TXT", true},
        {Names::Short, "\x83\x5C\x83\x74\x83\x67.NC", true}, // ソフト: six bytes
        {Names::Short, "PARTPROG1.NC", false},
        {Names::Short, "O1234.NCXX", false},
        {Names::Short, "O1.2.NC", false},
        {Names::Short, "O 1.NC", false},
        {Names::Short, "A+B.NC", false},
        {Names::Short, "O1234.", false},
        {Names::Short, ".NC", false},
        {Names::ONumber, "O1234", true},
        {Names::ONumber, "O1234.NC", true},
        {Names::ONumber, "o0012.txt", true},
        {Names::ONumber, "1234.NC", false},
        {Names::ONumber, "O.NC", false},
        {Names::ONumber, "O12A.NC", false},
        {Names::NumberNc, "1234.NC", true},
        {Names::NumberNc, "0012.nc", true},
        {Names::NumberNc, "O1234.NC", false},
        {Names::NumberNc, "1234", false},
        {Names::NumberNc, "1234.NC0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!NameProblem(c.names, c.name), c.taken) << c.name;
    EXPECT_EQ(NameProblem(Names::Short, "PARTPROG1.NC"), Problem::NotShortName);
    EXPECT_EQ(NameProblem(Names::ONumber, "1234.NC"), Problem::NotONumberName);
    EXPECT_EQ(NameProblem(Names::NumberNc, "O1.NC"), Problem::NotNumberNcName);
}

} // namespace
} // namespace machine
