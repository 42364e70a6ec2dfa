// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace parvane {

/// Returns the three-character code of the car whose long name is given ("XR GT TURBO" gives
/// "XRT"), ignoring letter case. Nothing is trimmed: the name must match a known car name byte
/// for byte once upper-cased. Returns the empty text when the name is not a known car.
std::string GetCarCode(std::string_view carName);

}  // namespace parvane
