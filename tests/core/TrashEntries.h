// SPDX-License-Identifier: MIT
#pragma once

// What the trash tests share: a variable of the environment set for one test, a clock far from
// the machine's, and the form of a trash entry's .trashinfo.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace parvane {

/// Sets a variable of the environment for one test, or removes it (`value` nullptr); its old
/// value comes back at the end.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        set(value);
    }
    ~ScopedVariable() { set(m_old ? m_old->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const char* value) const {
        if (value != nullptr) {
            ::setenv(m_name, value, 1);
        } else {
            ::unsetenv(m_name);
        }
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

/// The expected text with each `placeholder` replaced by a folder of the test, for reasons that
/// name a folder.
inline std::string Replaced(std::string text, std::string_view placeholder,
                            const std::string& folder) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + folder.size())) {
        text.replace(at, placeholder.size(), folder);
    }
    return text;
}

/// The user's time zone set to UTC+14 for one test, so that a time written in UTC or in the
/// machine's zone shows.
class FarEastClock {
public:
    /// The time now on that clock, as "2026-12-13T17:05:15".
    static std::string now() {
        constexpr std::time_t kAhead = 14 * 3600;
        const std::time_t ahead = std::time(nullptr) + kAhead;
        std::tm shown{};
        ::gmtime_r(&ahead, &shown);
        char text[sizeof "YYYY-MM-DDThh:mm:ss"];
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &shown);
        return text;
    }

private:
    ScopedVariable m_zone{"TZ", "<+14>-14"};
};

/// The text of a .trashinfo with its deletion date replaced by "<date>", when the date has the
/// form "2026-12-13T17:05:15" and lies between `from` and `to`; the text unchanged otherwise, so
/// that comparing it fails and shows it.
inline std::string WithoutDate(const std::string& info, const std::string& from,
                               const std::string& to) {
    constexpr std::string_view kKey = "\nDeletionDate=";
    const auto key = info.find(kKey);
    const auto start = key == std::string::npos ? key : key + kKey.size();
    const auto end = info.find('\n', start == std::string::npos ? info.size() : start);
    if (end == std::string::npos) {
        return info;
    }
    const std::string date = info.substr(start, end - start);
    const bool inTime = date.size() == from.size() && date[10] == 'T' && from <= date && date <= to;
    return inTime ? info.substr(0, start) + "<date>" + info.substr(end) : info;
}

}  // namespace parvane
