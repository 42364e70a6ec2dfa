// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace parvane {

// Byte-wise text rules shared by the migration run and the window. Text is UTF-8; no byte of a
// multi-byte UTF-8 character is ever an ASCII character, so searching byte by byte is exact.

/// Returns the text without every leading and trailing byte of value 32 or less (blank and
/// control characters). Bytes above 127 stay, so a non-breaking space is kept.
std::string_view Trim(std::string_view text);

/// Returns the path inside one pair of double quotes that wraps the text (blanks and control
/// characters outside the quotes go too), as Windows' "Copy as path" gives a path, where the
/// separator is the backslash: a Windows path cannot hold a double quote. Otherwise, and where a
/// quote stands inside too, the text is returned unchanged.
std::string_view WithoutPathQuotes(std::string_view text, char separator);

/// The root folder that the text of the root field names, as Fix and the run take it: out of
/// its quotes, trimmed, and where the separator is the backslash with every slash turned into a
/// backslash (Windows reads both alike). Where the separator is the slash, every byte stays.
std::string RootFolderOf(std::string_view text, char separator);

/// Returns the text with a to z turned into A to Z; every other byte is unchanged.
std::string UpperCase(std::string_view text);

/// Returns the folder text with the separator appended unless its last byte already is one.
/// Only the given separator counts; the empty text becomes the separator alone.
std::string WithTrailingSeparator(std::string_view folder, char separator);

/// Returns the extension of a file name: the text from its last dot to its end, dot included.
/// Returns the empty text when the name has no dot, or when a backslash or colon follows it.
std::string_view ExtensionOf(std::string_view name);

/// Returns the text with every occurrence of `from` replaced by `to`, scanning left to right.
/// Occurrences never overlap and the inserted text is not searched again. An empty `from`
/// changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Returns a key for comparing names where the file system ignores letter case (exFAT, FAT,
/// NTFS, case-folding ext4 folders): the text with every code point mapped by Unicode's simple
/// case folding, mostly to its small letter ("XR GT" and "xr gt" both give "xr gt"), in every
/// script of the Unicode data the program was built with. Full folding and the Turkic rules are
/// left out, so "ß" and "SS" stay apart, and so do the dotless "ı" and "I"; nor is anything
/// normalised, so an "é" and an "e" followed by a combining accent differ. Bytes that are not valid
/// UTF-8 (stray or cut-off sequences, overlong forms, surrogates) stay as they are, byte for byte.
/// The key may be longer or shorter than the text: the Kelvin sign folds to the letter k.
std::string FoldCase(std::string_view text);

/// True when some file system that ignores letter case, by whatever table, could take the two
/// names for one: they have as many characters, and where both have a single byte (ASCII, or a
/// byte that is not UTF-8) it is the same in either case. Characters beyond ASCII match any
/// character, as the tables of file systems differ there.
bool CouldBeOneName(std::string_view name, std::string_view otherName);

}  // namespace parvane
