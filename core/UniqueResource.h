// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

namespace parvane {

/// Owns one system resource (a descriptor, a handle) and releases it when it goes, however it
/// goes. `Traits` gives the resource's type, the value that owns nothing, and how to release it:
///     using Value = ...; static Value None(); static bool Release(Value);
template <typename Traits>
class UniqueResource {
public:
    using Value = typename Traits::Value;

    explicit UniqueResource(Value value) : m_value(value) {}
    ~UniqueResource() {
        if (isOpen()) {
            Traits::Release(m_value);
        }
    }
    UniqueResource(UniqueResource&& other) noexcept
        : m_value(std::exchange(other.m_value, Traits::None())) {}
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    UniqueResource& operator=(UniqueResource&&) = delete;

    Value get() const { return m_value; }
    bool isOpen() const { return m_value != Traits::None(); }
    /// Releases now and says whether that succeeded, so that a late write error reported on
    /// closing is not lost.
    bool close() { return Traits::Release(std::exchange(m_value, Traits::None())); }

private:
    Value m_value;
};

}  // namespace parvane
