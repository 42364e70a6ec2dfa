// SPDX-License-Identifier: MIT
#include "MigrationText.h"

#include "FileSystem.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace parvane {

namespace {

// What %1 stands for in the words of an outcome.
enum class Fill {
    // The system's own reason.
    SystemReason,
    // The new path's folder.
    NewFolder,
    // The character of the name that the reason holds, written out where it would hide itself.
    Character,
};

// The words in brackets after a file's line (none for a file that went through).
struct Meaning {
    std::string MigrationWords::*words = nullptr;
    Fill fill = Fill::SystemReason;
};

// One row per outcome. The switch has no default, so the compiler names an outcome left out.
constexpr Meaning MeaningOf(FileOutcome outcome) {
    using W = MigrationWords;
    switch (outcome) {
        case FileOutcome::Copied:
        case FileOutcome::CopiedAndDeleted:
            return {};
        case FileOutcome::UnknownCar:
            return {.words = &W::unknownCar};
        case FileOutcome::NameEndsInDot:
            return {.words = &W::nameEndsInDot};
        case FileOutcome::NameEndsInBlank:
            return {.words = &W::nameEndsInBlank};
        case FileOutcome::NameHoldsForbiddenCharacter:
            return {.words = &W::nameHoldsForbiddenCharacter, .fill = Fill::Character};
        case FileOutcome::NewNameTaken:
            return {.words = &W::newNameTaken};
        case FileOutcome::NewNameRefused:
            return {.words = &W::newNameRefused};
        case FileOutcome::TargetIsTheOriginal:
            return {.words = &W::targetIsTheOriginal};
        case FileOutcome::TargetIsAnotherOriginal:
            return {.words = &W::targetIsAnotherOriginal};
        case FileOutcome::TargetIsReadOnly:
            return {.words = &W::targetIsReadOnly};
        case FileOutcome::TargetIsNotAFile:
            return {.words = &W::targetIsNotAFile};
        case FileOutcome::TargetUnknownAfterListingFailure:
            return {.words = &W::targetUnknownAfterListingFailure};
        case FileOutcome::TargetNotTrashed:
            return {.words = &W::targetNotTrashed};
        case FileOutcome::TargetSavedMeanwhile:
            return {.words = &W::targetSavedMeanwhile};
        case FileOutcome::NewFolderMissing:
            return {.words = &W::newFolderMissing, .fill = Fill::NewFolder};
        case FileOutcome::CopyFailed:
            return {.words = &W::copyFailed};
        case FileOutcome::CopyNotFlushed:
            return {.words = &W::copyNotFlushed};
        case FileOutcome::KeptForSharedNewName:
            return {.words = &W::keptForSharedNewName};
        case FileOutcome::KeptAfterListingFailure:
            return {.words = &W::keptAfterListingFailure};
        case FileOutcome::KeptAsCopyReplaced:
            return {.words = &W::keptAsCopyReplaced};
        case FileOutcome::KeptAsChanged:
            return {.words = &W::keptAsChanged};
        case FileOutcome::KeptAsGone:
            return {.words = &W::keptAsGone};
        case FileOutcome::DeleteFailed:
            return {.words = &W::deleteFailed};
    }
    // Only a value outside the enumeration comes here.
    return {.words = &W::unknownOutcome};
}

// A system's text without its final full stop, for a sentence that goes on after it: Windows
// ends its texts with one.
std::string_view WithoutFinalStop(std::string_view text) {
    if (text.ends_with('.')) {
        text.remove_suffix(1);
    }
    return text;
}

// The sentence with %1 to %9 replaced by the texts they stand for, in one pass: a %2 within the
// text put in for %1 stays as it is.
std::string Filled(std::string_view sentence, std::initializer_list<std::string_view> texts) {
    std::string filled;
    filled.reserve(sentence.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const bool placeholder = sentence[i] == '%' && i + 1 < sentence.size() &&
                                 sentence[i + 1] >= '1' && sentence[i + 1] <= '9';
        const auto number = placeholder ? static_cast<std::size_t>(sentence[i + 1] - '1') : 0;
        if (placeholder && number < texts.size()) {
            filled.append(*(texts.begin() + number));
            ++i;
        } else {
            filled += sentence[i];
        }
    }
    return filled;
}

// The reasons the file systems and the trash word themselves, and their words.
struct OwnReason {
    std::string_view english;
    std::string MigrationWords::*words;
};
constexpr std::array kOwnReasons{
    OwnReason{kIsAFolder, &MigrationWords::isAFolder},
    OwnReason{kNotARegularFile, &MigrationWords::notARegularFile},
    OwnReason{kNoTrashCanTakeIt, &MigrationWords::noTrashCanTakeIt},
    OwnReason{kRemovableDriveHasNoRecycleBin, &MigrationWords::removableDriveHasNoRecycleBin},
    OwnReason{kNetworkDriveHasNoRecycleBin, &MigrationWords::networkDriveHasNoRecycleBin},
    OwnReason{kDiscDriveHasNoRecycleBin, &MigrationWords::discDriveHasNoRecycleBin},
    OwnReason{kRamDiskHasNoRecycleBin, &MigrationWords::ramDiskHasNoRecycleBin},
    OwnReason{kUnknownDriveHasNoRecycleBin, &MigrationWords::unknownDriveHasNoRecycleBin},
    OwnReason{kRecycleBinOffByPolicy, &MigrationWords::recycleBinOffByPolicy},
    OwnReason{kRecycleBinOffForDrive, &MigrationWords::recycleBinOffForDrive},
    OwnReason{kNoRecycleBinFound, &MigrationWords::noRecycleBinFound},
    OwnReason{kTooLargeForRecycleBin, &MigrationWords::tooLargeForRecycleBin},
    OwnReason{kPathTooLongForRecycleBin, &MigrationWords::pathTooLongForRecycleBin},
    OwnReason{kNameNotForRecycleBin, &MigrationWords::nameNotForRecycleBin},
    OwnReason{kRecycleBinCancelled, &MigrationWords::recycleBinCancelled},
    OwnReason{kStillThereAfterRecycleBin, &MigrationWords::stillThereAfterRecycleBin},
};

// The reason a file system gave, in the words' language where it is one the file systems or the
// trash word themselves, with what follows it in brackets (the folder and the system's cause);
// the system's own reasons are in the system's language already.
std::string SystemReasonInWords(const std::string& reason, const MigrationWords& words) {
    const std::string_view text = reason;
    const std::string_view own = text.substr(0, text.find(" ("));
    const auto* found = std::ranges::find(kOwnReasons, own, &OwnReason::english);
    return found == kOwnReasons.end() ? reason
                                      : words.*found->words + std::string(text.substr(own.size()));
}

// The code points that show nothing, or change how the text around them is laid out, though
// they are part of a name: format characters (bidirectional controls among them), line and
// paragraph separators, spaces that are not the plain space, fillers, variation selectors,
// noncharacters. Sorted, inclusive ranges.
constexpr std::array<std::pair<char32_t, char32_t>, 20> kHiddenCodePoints{{
    {0x80, 0xA0},     {0xAD, 0xAD},     {0x34F, 0x34F},   {0x61C, 0x61C},     {0x115F, 0x1160},
    {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0xE0000, 0xE0FFF},
}};

bool IsHidden(char32_t codePoint) {
    // The last two code points of every plane are noncharacters too.
    return (codePoint & 0xFFFE) == 0xFFFE ||
           std::ranges::any_of(kHiddenCodePoints, [codePoint](const auto& range) {
               return codePoint >= range.first && codePoint <= range.second;
           });
}

// How many bytes a UTF-8 character with this first byte has; 0 for a byte no character starts
// with, or that starts only overlong forms of two bytes.
std::size_t Utf8LengthOf(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    return lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
}

// False for what UTF-8 must not encode: longer forms than needed, surrogates, and what lies
// beyond Unicode.
bool IsEncodable(char32_t codePoint, std::size_t length) {
    const bool overlong =
        (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return !overlong && !surrogate && codePoint <= 0x10FFFF;
}

// The length of the valid UTF-8 character at the start of `text` and its code point, or a length
// of 0 where the bytes are no valid UTF-8 (overlong forms and surrogates included).
std::pair<std::size_t, char32_t> DecodeUtf8(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t length = Utf8LengthOf(byte(0));
    if (length == 0 || text.size() < length) {
        return {0, 0};
    }
    char32_t codePoint = length == 1 ? char32_t{byte(0)} : byte(0) & (char32_t{0x7F} >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (!IsEncodable(codePoint, length)) {
        return {0, 0};
    }
    return {length, codePoint};
}

void AppendHex(std::string& text, std::uint32_t value, int digits) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += kDigits[(value >> shift) & 15];
    }
}

// Writes out a byte that is no character of a name: a control character, or a byte that is not
// UTF-8.
void AppendByteWrittenOut(std::string& shown, unsigned char byte) {
    switch (byte) {
        case '\n':
            shown += "\\n";
            return;
        case '\t':
            shown += "\\t";
            return;
        case '\r':
            shown += "\\r";
            return;
        default:
            shown += "\\x";
            AppendHex(shown, byte, 2);
    }
}

// Appends one valid character of a name (its bytes in `character`), written out where it would
// hide itself or mislead.
void AppendCharacter(std::string& shown, std::string_view character, char32_t codePoint,
                     char separator) {
    if (IsHidden(codePoint)) {
        shown += codePoint > 0xFFFF ? "\\U" : "\\u";
        AppendHex(shown, codePoint, codePoint > 0xFFFF ? 8 : 4);
    } else if (codePoint == '\\' && separator != '\\') {
        shown += "\\\\";
    } else {
        shown.append(character);
    }
}

// The path as its line shows it: every character that could break the line, hide itself, or
// turn the rest of the line around is written out ("\n", "\t", "\x1b", "\u202e", "\U000e0041"),
// and so is each byte that is not UTF-8 ("\xe9"). Where the backslash is no separator, a
// backslash of a name is doubled, so that no two names give the same text.
std::string Visible(std::string_view path, char separator) {
    std::string shown;
    shown.reserve(path.size());
    // Printable ASCII, most of every path, stands as it is, but for a backslash of a name.
    const auto standsAsItIs = [separator](char byte) {
        return byte >= ' ' && byte < '\x7f' && (byte != '\\' || separator == '\\');
    };
    while (!path.empty()) {
        const auto plain =
            static_cast<std::size_t>(std::ranges::find_if_not(path, standsAsItIs) - path.begin());
        shown.append(path.data(), plain);
        path.remove_prefix(plain);
        if (path.empty()) {
            break;
        }
        const auto [length, codePoint] = DecodeUtf8(path);
        if (length == 0 || codePoint < 32 || codePoint == 127) {
            AppendByteWrittenOut(shown, static_cast<unsigned char>(path.front()));
            path.remove_prefix(1);
        } else {
            AppendCharacter(shown, path.substr(0, length), codePoint, separator);
            path.remove_prefix(length);
        }
    }
    return shown;
}

// A folder path ends with its separator.
std::string VisibleFolder(const std::string& folderPath) {
    return Visible(folderPath, folderPath.empty() ? '/' : folderPath.back());
}

// The bracketed words after a line, or nothing for a file that went through.
std::string ReasonOf(const FileRecord& record, char separator, const MigrationWords& words) {
    const Meaning meaning = MeaningOf(record.outcome);
    if (meaning.words == nullptr) {
        return {};
    }
    switch (meaning.fill) {
        case Fill::SystemReason:
            return Filled(words.*meaning.words, {SystemReasonInWords(record.reason, words)});
        case Fill::NewFolder: {
            const std::string_view newPath = record.newPath;
            return Filled(words.*meaning.words,
                          {Visible(newPath.substr(0, newPath.rfind(separator) + 1), separator)});
        }
        case Fill::Character:
            // A backslash is no separator here: it is the character itself.
            return Filled(words.*meaning.words, {Visible(record.reason, '\\')});
    }
    // Only a value outside the enumeration comes here.
    return {};
}

// Where the words group a count's digits, and with what mark: from the smallest grouped count
// as they write it ("1,000"; "10 000" where 1000 stays ungrouped).
struct DigitGrouping {
    std::string_view mark;
    std::size_t fewestDigits = 0;
};

DigitGrouping GroupingOf(std::string_view smallestGrouped) {
    constexpr std::string_view kDigits = "0123456789";
    const std::size_t leading =
        std::min(smallestGrouped.find_first_not_of(kDigits), smallestGrouped.size());
    const bool lastThreeAreDigits =
        smallestGrouped.size() >= leading + 3 &&
        smallestGrouped.find_first_not_of(kDigits, smallestGrouped.size() - 3) ==
            std::string_view::npos;
    if (leading == 0 || leading == smallestGrouped.size() || !lastThreeAreDigits) {
        return {};
    }
    const std::string_view mark =
        smallestGrouped.substr(leading, smallestGrouped.size() - 3 - leading);
    if (mark.find_first_of(kDigits) != std::string_view::npos) {
        return {};
    }
    return {.mark = mark, .fewestDigits = leading + 3};
}

}  // namespace

const MigrationWords& EnglishWords() {
    static const MigrationWords english;
    return english;
}

std::string NumberText(std::uint64_t count, const MigrationWords& words) {
    std::string digits = std::to_string(count);
    const DigitGrouping grouping = GroupingOf(words.smallestGroupedNumber);
    if (grouping.mark.empty() || digits.size() < grouping.fewestDigits) {
        return digits;
    }
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text.append(grouping.mark);
        }
        text += digits[i];
    }
    return text;
}

std::string LineOf(const FileRecord& record, char separator, const MigrationWords& words) {
    std::string line = Visible(record.oldPath, separator);
    if (!record.newPath.empty()) {
        line.append("->").append(Visible(record.newPath, separator));
    }
    if (const std::string reason = ReasonOf(record, separator, words); !reason.empty()) {
        line.append(" [").append(reason).append("]");
    }
    if (record.earlierFileTrashed) {
        line.append(" [").append(words.earlierFileTrashed).append("]");
    }
    return line;
}

std::string ListingStoppedLine(const std::string& reason, const MigrationWords& words) {
    return Filled(words.listingStopped, {reason});
}

std::string ReportOf(const RunSummary& summary, const MigrationWords& words) {
    const auto count = [&words](const std::string& sentence, std::uint64_t number) {
        return Filled(sentence, {NumberText(number, words)});
    };
    std::string report = count(words.filesUpdated, summary.updated) + "\n" +
                         count(words.filesDeleted, summary.deleted);
    if (summary.skipped > 0) {
        report += "\n" + count(words.filesSkipped, summary.skipped);
    }
    if (summary.trashed > 0) {
        report += "\n" + count(words.filesTrashed, summary.trashed);
    }
    if (summary.notLookedAt > 0) {
        report += "\n" + count(summary.stoppedByFailure ? words.filesNotLookedAtAfterFailure
                                                        : words.filesNotLookedAt,
                               summary.notLookedAt);
    }
    if (!summary.listingFailure.empty()) {
        report += "\n" + Filled(words.listingStoppedEarly, {summary.listingFailure});
    }
    return report;
}

std::string ErrorTextOf(const RunRefusal& refusal, const MigrationWords& words) {
    const std::string folder = VisibleFolder(refusal.oldFolderPath);
    switch (refusal.kind) {
        case RunRefusal::Kind::CannotOpen:
            return Filled(words.cannotOpen, {folder});
        case RunRefusal::Kind::Busy:
            return Filled(words.busy, {folder});
        case RunRefusal::Kind::CannotLock:
            return Filled(words.cannotLock, {folder, WithoutFinalStop(refusal.reason)});
    }
    // Only a value outside the enumeration comes here.
    return Filled(words.cannotOpen, {folder});
}

}  // namespace parvane
