// SPDX-License-Identifier: MIT
#include "Text.h"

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

// The capital of a small letter of the alphabets `FoldCase` covers; other code points as they are.
char32_t CapitalOf(char32_t letter) {
    const auto inRange = [letter](char32_t low, char32_t high) {
        return letter >= low && letter <= high;
    };
    if (inRange(U'a', U'z') || (inRange(0xE0, 0xFE) && letter != 0xF7) || inRange(0x3B1, 0x3C9) ||
        inRange(0x430, 0x44F)) {
        return letter == 0x3C2 ? 0x3A3 : letter - 0x20;  // final sigma is a sigma
    }
    if (letter == 0xFF) {
        return 0x178;
    }
    if (inRange(0x450, 0x45F)) {
        return letter - 0x50;
    }
    // Latin Extended-A pairs a capital with its small letter: even-odd, then odd-even from
    // U+0139 to U+0148 and from U+0179 to U+017E.
    const bool oddSmall = inRange(0x139, 0x148) || inRange(0x179, 0x17E);
    if ((inRange(0x100, 0x137) || inRange(0x14A, 0x177) || oddSmall) &&
        (letter % 2 == 1) != oddSmall && letter != 0x131) {
        return letter - 1;
    }
    return letter;
}

}  // namespace

std::string FoldCase(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0U;
        // Every letter folded here is ASCII or two bytes long in UTF-8, and so is its capital.
        if (lead >= 0xC2 && lead <= 0xDF && (next & 0xC0) == 0x80) {
            const char32_t capital = CapitalOf(((lead & 0x1FU) << 6) | (next & 0x3FU));
            folded += static_cast<char>(0xC0 | (capital >> 6));
            folded += static_cast<char>(0x80 | (capital & 0x3F));
            ++i;
        } else {
            folded += lead < 0x80 ? static_cast<char>(CapitalOf(lead)) : text[i];
        }
    }
    return folded;
}

}  // namespace parvane
