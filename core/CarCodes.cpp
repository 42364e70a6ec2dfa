// SPDX-License-Identifier: MIT
#include "CarCodes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Text.h"

namespace parvane {

namespace {

// The simulator's cars: long name (as old file names begin) and code (as new ones begin).
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kCars{{
    {"XF GTI", "XFG"},     {"XR GT", "XRG"},      {"XR GT TURBO", "XRT"}, {"RB4 GT", "RB4"},
    {"FXO TURBO", "FXO"},  {"LX4", "LX4"},        {"LX6", "LX6"},         {"MRT5", "MRT"},
    {"UF 1000", "UF1"},    {"RA", "RAC"},         {"FZ50", "FZ5"},        {"UF GTR", "UFR"},
    {"XF GTR", "XFR"},     {"XR GTR", "XRR"},     {"FXO GTR", "FXR"},     {"FZ50 GTR", "FZR"},
    {"FORMULA XR", "FOX"}, {"FORMULA V8", "FO8"}, {"BMW SAUBER", "BF1"},
}};

constexpr std::size_t LongestCarName() {
    std::size_t longest = 0;
    for (const auto& car : kCars) {
        longest = std::max(longest, car.first.size());
    }
    return longest;
}

}  // namespace

std::string GetCarCode(std::string_view carName) {
    // A longer name cannot match, so it needs no upper-cased copy.
    if (carName.size() > LongestCarName()) {
        return {};
    }
    const std::string key = UpperCase(carName);
    for (const auto& [name, code] : kCars) {
        if (key == name) {
            return std::string(code);
        }
    }
    return {};
}

}  // namespace parvane
