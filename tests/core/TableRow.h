// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace parvane {

/// A row of a table test, which GoogleTest prints and names its case by: derive the row's struct
/// from it (`struct CarCase : TableRow<CarCase>`), and pass `ByLabel()` as the name generator.
/// The printer takes the row's own type, as GoogleTest prefers its own for any other.
template <typename Row>
struct TableRow {
    const char* label;
    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.label; }
};

/// Names each case of a table test after its row's label.
struct ByLabel {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.label;
    }
};

}  // namespace parvane
