// SPDX-License-Identifier: MIT
#include "Trash.h"

namespace parvane {

struct Trash::Places {};

Trash::Trash() : m_places(std::make_unique<Places>()) {}

Trash::~Trash() = default;

Outcome Trash::take(const std::string&) {
    return Outcome::Failure("no trash on this file system can take it");
}

}  // namespace parvane
