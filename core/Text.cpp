// SPDX-License-Identifier: MIT
#include "Text.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace parvane {

namespace {

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view WithoutPathQuotes(std::string_view text, char separator) {
    const std::string_view trimmed = Trim(text);
    if (separator != '\\' || trimmed.size() < 2 || trimmed.front() != '"' ||
        trimmed.back() != '"') {
        return text;
    }
    const std::string_view inside = trimmed.substr(1, trimmed.size() - 2);
    return inside.find('"') == std::string_view::npos ? inside : text;
}

std::string RootFolderOf(std::string_view text, char separator) {
    std::string root(Trim(WithoutPathQuotes(text, separator)));
    // Windows takes a slash for a backslash, and no Windows name holds one; written as the
    // system writes it, the root joins the folders under it without mixing the two.
    if (separator == '\\') {
        std::replace(root.begin(), root.end(), '/', '\\');
    }
    return root;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

std::string WithTrailingSeparator(std::string_view folder, char separator) {
    std::string result(folder);
    if (result.empty() || result.back() != separator) {
        result += separator;
    }
    return result;
}

std::string_view ExtensionOf(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    const auto extension = name.substr(dot);
    if (extension.find_first_of("\\:") != std::string_view::npos) {
        return {};
    }
    return extension;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (auto found = text.find(from); found != std::string_view::npos;
         found = text.find(from, start)) {
        result.append(text, start, found - start).append(to);
        start = found + from.size();
    }
    result.append(text, start);
    return result;
}

namespace {

// A code point and the one that Unicode's simple case folding turns it into.
struct FoldingPair {
    char32_t from;
    char32_t to;
};

// The C and S entries of the build machine's CaseFolding.txt, in the order of their first code
// point; made at build time by cmake/CaseFolding.cmake.
constexpr FoldingPair kCaseFolding[] = {
#include "CaseFoldingPairs.inc"
};
static_assert(std::ranges::is_sorted(kCaseFolding, {}, &FoldingPair::from),
              "the case folding table is searched by halves");

// Names are mostly ASCII: its bytes fold through a table of their own, drawn from the same pairs.
constexpr std::array<char, 128> kAsciiFolded = [] {
    std::array<char, 128> folded{};
    for (std::size_t byte = 0; byte < folded.size(); ++byte) {
        folded[byte] = static_cast<char>(byte);
    }
    for (const FoldingPair& pair : kCaseFolding) {
        if (pair.from < folded.size()) {
            folded[pair.from] = static_cast<char>(pair.to);
        }
    }
    return folded;
}();

bool IsBeyondAscii(char byte) {
    return static_cast<unsigned char>(byte) >= kAsciiFolded.size();
}

char32_t Folded(char32_t codePoint) {
    const auto* pair = std::ranges::lower_bound(kCaseFolding, codePoint, {}, &FoldingPair::from);
    return pair != std::end(kCaseFolding) && pair->from == codePoint ? pair->to : codePoint;
}

// A code point and the number of bytes its UTF-8 form takes; no bytes where the text does not
// begin with the shortest form of a code point other than a surrogate.
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// The range of the byte after a lead byte: narrower than that of later continuation bytes where
// it rules out overlong forms, surrogates and code points beyond U+10FFFF.
std::pair<unsigned, unsigned> SecondByteRange(unsigned lead) {
    switch (lead) {
        case 0xE0:
            return {0xA0, 0xBF};
        case 0xED:
            return {0x80, 0x9F};
        case 0xF0:
            return {0x90, 0xBF};
        case 0xF4:
            return {0x80, 0x8F};
        default:
            return {0x80, 0xBF};
    }
}

Decoded DecodeUtf8(std::string_view text) {
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned lead = byte(0);
    if (lead < 0xC2 || lead > 0xF4) {
        return {};
    }
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const auto [low, high] = SecondByteRange(lead);
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return {};
    }
    char32_t codePoint = lead & (0x7FU >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0U) != 0x80) {
            return {};
        }
        codePoint = (codePoint << 6) | (byte(at) & 0x3FU);
    }
    return {codePoint, length};
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::string FoldCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    while (!text.empty()) {
        // A run of ASCII is appended whole and then folded where it lies, which takes less than
        // half the time of appending byte by byte.
        const std::string_view ascii = text.substr(
            0, static_cast<std::size_t>(std::ranges::find_if(text, IsBeyondAscii) - text.begin()));
        const std::size_t start = folded.size();
        folded.append(ascii);
        for (std::size_t at = start; at < folded.size(); ++at) {
            folded[at] = kAsciiFolded[static_cast<unsigned char>(folded[at])];
        }
        text.remove_prefix(ascii.size());
        if (text.empty()) {
            break;
        }
        if (const Decoded decoded = DecodeUtf8(text); decoded.length > 0) {
            AppendUtf8(folded, Folded(decoded.codePoint));
            text.remove_prefix(decoded.length);
        } else {
            folded += text.front();
            text.remove_prefix(1);
        }
    }
    return folded;
}

bool CouldBeOneName(std::string_view name, std::string_view otherName) {
    while (!name.empty() && !otherName.empty()) {
        const Decoded character = DecodeUtf8(name);
        const Decoded otherCharacter = DecodeUtf8(otherName);
        // A byte that is no UTF-8 counts as one character of its own.
        const std::size_t length = std::max<std::size_t>(character.length, 1);
        const std::size_t otherLength = std::max<std::size_t>(otherCharacter.length, 1);
        if (length == 1 && otherLength == 1 &&
            kAsciiFolded[static_cast<unsigned char>(name.front()) & 0x7FU] !=
                kAsciiFolded[static_cast<unsigned char>(otherName.front()) & 0x7FU]) {
            return false;
        }
        name.remove_prefix(length);
        otherName.remove_prefix(otherLength);
    }
    return name.empty() && otherName.empty();
}

}  // namespace parvane
