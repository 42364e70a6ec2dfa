// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "CarCodes.h"
#include "TableRow.h"

using namespace parvane;

namespace {

// One row of the table: the first value of each row, such as "XfGti", goes to the TableRow base,
// and the test body reads only name and code.
struct CarCase : TableRow<CarCase> {
    // The full car name handed to GetCarCode, blanks included.
    std::string_view name;
    // The code GetCarCode must give back, or empty where the name is not accepted.
    std::string_view code;
};

class CarCodeTest : public testing::TestWithParam<CarCase> {};

// Compares the exact result, so an empty expected code asserts that the name is refused rather
// than mapped to some code.
TEST_P(CarCodeTest, GivesTheCodeOfTheNamedCar) {
    EXPECT_EQ(GetCarCode(GetParam().name), GetParam().code);
}

// Nineteen rows. The code is not always the first letters of the name: "RA" gives "RAC", "FORMULA
// V8" gives "FO8" and "BMW SAUBER" gives "BF1", so each name needs its own row.
INSTANTIATE_TEST_SUITE_P(
    EveryCar, CarCodeTest,
    testing::Values(CarCase{"XfGti", "XF GTI", "XFG"}, CarCase{"XrGt", "XR GT", "XRG"},
                    CarCase{"XrGtTurbo", "XR GT TURBO", "XRT"}, CarCase{"Rb4Gt", "RB4 GT", "RB4"},
                    CarCase{"FxoTurbo", "FXO TURBO", "FXO"}, CarCase{"Lx4", "LX4", "LX4"},
                    CarCase{"Lx6", "LX6", "LX6"}, CarCase{"Mrt5", "MRT5", "MRT"},
                    CarCase{"Uf1000", "UF 1000", "UF1"}, CarCase{"Ra", "RA", "RAC"},
                    CarCase{"Fz50", "FZ50", "FZ5"}, CarCase{"UfGtr", "UF GTR", "UFR"},
                    CarCase{"XfGtr", "XF GTR", "XFR"}, CarCase{"XrGtr", "XR GTR", "XRR"},
                    CarCase{"FxoGtr", "FXO GTR", "FXR"}, CarCase{"Fz50Gtr", "FZ50 GTR", "FZR"},
                    CarCase{"FormulaXr", "FORMULA XR", "FOX"},
                    CarCase{"FormulaV8", "FORMULA V8", "FO8"},
                    CarCase{"BmwSauber", "BMW SAUBER", "BF1"}),
    ByLabel());

// Small or mixed letters give the same code as capitals: "xr gt turbo" gives "XRT", as "XR GT
// TURBO" does.
INSTANTIATE_TEST_SUITE_P(LetterCaseIgnored, CarCodeTest,
                         testing::Values(CarCase{"lowerTurbo", "xr gt turbo", "XRT"},
                                         CarCase{"mixedXrGt", "Xr Gt", "XRG"},
                                         CarCase{"lowerRa", "ra", "RAC"},
                                         CarCase{"mixedBmw", "Bmw Sauber", "BF1"}),
                         ByLabel());

// Only a whole name with single blanks matches. A leading, trailing, doubled or missing blank, a
// prefix such as "FORMULA", a suffix such as "GT", a longer name, the empty string, and a code
// such as "XRG" all give an empty code.
INSTANTIATE_TEST_SUITE_P(
    WholeNameOnly, CarCodeTest,
    testing::Values(CarCase{"trailingBlank", "XR GT ", ""}, CarCase{"leadingBlank", " RA", ""},
                    CarCase{"doubleInnerBlank", "XR  GT", ""}, CarCase{"noBlank", "XRGT", ""},
                    CarCase{"prefixOfAName", "FORMULA", ""}, CarCase{"suffixOfAName", "GT", ""},
                    CarCase{"codeIsNoName", "XRG", ""}, CarCase{"otherCodeIsNoName", "BF1", ""},
                    CarCase{"longerThanEveryName", "XR GT TURBO RACING", ""},
                    CarCase{"empty", "", ""}),
    ByLabel());

}  // namespace
