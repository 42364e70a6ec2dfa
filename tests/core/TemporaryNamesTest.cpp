// SPDX-License-Identifier: MIT
// The names of the temporary files a replacing copy makes, and which of them a run may delete.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TableRow.h"
#include "TemporaryNames.h"

using namespace parvane;

namespace {

// A name and the process number that MakerOfTemporary should read from it, or nullopt where the
// name is not a temporary copy.
struct MakerCase : TableRow<MakerCase> {
    std::string name;
    std::optional<unsigned long> maker;
};

class MakerOfTemporaryTest : public testing::TestWithParam<MakerCase> {};

TEST_P(MakerOfTemporaryTest, NamesTheProcessOfOurNamesOnly) {
    EXPECT_EQ(MakerOfTemporary(GetParam().name), GetParam().maker);
}

// Per the rows, only the form dot, "parvane-", digits, a dash, digits and ".tmp" gives its first
// number. A missing dot, another ending, an empty or lettered field, a missing or extra dash, or a
// number too long for unsigned long gives none.
INSTANTIATE_TEST_SUITE_P(
    TemporaryNames, MakerOfTemporaryTest,
    testing::Values(MakerCase{"ours", ".parvane-4242-7.tmp", 4242UL},
                    MakerCase{"madeByTemporaryName", TemporaryName(17, 3), 17UL},
                    MakerCase{"setup", "XRT_race.set", std::nullopt},
                    MakerCase{"noDot", "parvane-4242-7.tmp", std::nullopt},
                    MakerCase{"otherEnding", ".parvane-4242-7.set", std::nullopt},
                    MakerCase{"noNumber", ".parvane-4242-.tmp", std::nullopt},
                    MakerCase{"noProcess", ".parvane--7.tmp", std::nullopt},
                    MakerCase{"letters", ".parvane-42a-7.tmp", std::nullopt},
                    MakerCase{"noDash", ".parvane-42427.tmp", std::nullopt},
                    MakerCase{"twoDashes", ".parvane-42-4-7.tmp", std::nullopt},
                    MakerCase{"tooBig", ".parvane-99999999999999999999999-7.tmp", std::nullopt},
                    MakerCase{"bare", ".parvane-.tmp", std::nullopt}),
    ByLabel());

struct LeftoverCase : TableRow<LeftoverCase> {
    std::string name;
    bool makerHasEnded;
    bool leftover;
};

class LeftoverTest : public testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverTest, OnlyAnEndedOtherProcessLeavesOne) {
    const auto& c = GetParam();
    // This process is 100; the lambda stands for the check whether a process has ended and gives
    // the row's flag for any number it is asked about.
    EXPECT_EQ(IsLeftover(c.name, 100, [&c](unsigned long) { return c.makerHasEnded; }), c.leftover);
}

// A leftover needs all three: our temporary form, a maker other than this process, and that maker
// ended. The "thisProcess" row shows that an ended flag alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    TemporaryNames, LeftoverTest,
    testing::Values(LeftoverCase{"endedProcess", ".parvane-200-1.tmp", true, true},
                    LeftoverCase{"runningProcess", ".parvane-200-1.tmp", false, false},
                    LeftoverCase{"thisProcess", ".parvane-100-1.tmp", true, false},
                    LeftoverCase{"notOurs", "XRT_race.set", true, false}),
    ByLabel());

// A name and what SetAsideOf should read from it: the process and the original's name, or nullopt.
struct AsideCase : TableRow<AsideCase> {
    std::string name;
    std::optional<SetAside> setAside;
};

class SetAsideTest : public testing::TestWithParam<AsideCase> {};

TEST_P(SetAsideTest, GivesBackTheProcessAndTheOriginalsName) {
    EXPECT_EQ(SetAsideOf(GetParam().name), GetParam().setAside);
}

// In "nameWithTheMarkInIt" only the first "-aside-" splits process from name, so an original that
// holds the mark comes back whole. An empty name, an empty process or letters in the process give
// none.
INSTANTIATE_TEST_SUITE_P(
    TemporaryNames, SetAsideTest,
    testing::Values(AsideCase{"madeByAsideName", AsideName(42, "XR GT_race.set"),
                              SetAside{.process = 42, .name = "XR GT_race.set"}},
                    AsideCase{"nameWithTheMarkInIt", ".parvane-7-aside-a-aside-b.set",
                              SetAside{.process = 7, .name = "a-aside-b.set"}},
                    AsideCase{"temporaryCopy", ".parvane-7-3.tmp", std::nullopt},
                    AsideCase{"noName", ".parvane-7-aside-", std::nullopt},
                    AsideCase{"noProcess", ".parvane--aside-a.set", std::nullopt},
                    AsideCase{"letters", ".parvane-7x-aside-a.set", std::nullopt},
                    AsideCase{"setup", "XRT_race.set", std::nullopt}),
    ByLabel());

// Originals whose names end like a temporary copy's tail, once set aside, must still fail
// MakerOfTemporary, so no set-aside file is read as another process's temporary copy.
TEST(TemporaryNames, ANameSetAsideIsNeverTakenForATemporaryCopy) {
    EXPECT_EQ(MakerOfTemporary(AsideName(42, "5.tmp")), std::nullopt);
    EXPECT_EQ(MakerOfTemporary(AsideName(42, "7-5.tmp")), std::nullopt);
}

// Two calls with the same target and process must differ, and each must stay in the target's
// folder, so the part after the last slash parses back to process 9.
TEST(TemporaryNames, BesideTheTargetAndNeverTheSameTwice) {
    const std::string first = TemporaryNameBeside("/sim/data/setups/XRT_a.set", "/", 9);
    const std::string second = TemporaryNameBeside("/sim/data/setups/XRT_a.set", "/", 9);
    EXPECT_TRUE(first.starts_with("/sim/data/setups/.parvane-9-"));
    EXPECT_NE(first, second);
    EXPECT_EQ(MakerOfTemporary(first.substr(first.rfind('/') + 1)), 9UL);
    // On Windows either slash ends the folder, and so does a drive's colon.
    EXPECT_TRUE(TemporaryNameBeside("C:\\sim\\XRT_a.set", "\\/:", 9).starts_with("C:\\sim\\.par"));
    // With no slash, the drive's colon ends the folder, so the name follows "C:" directly.
    EXPECT_TRUE(TemporaryNameBeside("C:XRT_a.set", "\\/:", 9).starts_with("C:.parvane-9-"));
    // A backslash is part of a Linux name.
    EXPECT_TRUE(TemporaryNameBeside("/s/a\\b.set", "/", 9).starts_with("/s/.parvane-9-"));
}

}  // namespace
