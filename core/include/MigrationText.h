// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "MigrationRecord.h"

namespace parvane {

// Every text the migration run shows, made from its records: the one place that words them.

/// Marks an English text of `MigrationWords` for the translation catalogues; their tool finds
/// the texts by this name.
constexpr const char* English(const char* text) {
    return text;
}

/// The words of the run's texts, whole sentences in which %1 and %2 stand for what they name.
/// English by default; the window puts its language's words in their place.
struct MigrationWords {
    // Not std::string spelt out: the catalogues' tool would take "std" for the texts' class.
    using Sentence = std::string;

    // The reasons in brackets after a list line.
    Sentence unknownCar = English("not migrated: unknown car name");
    //: In brackets after a list line, on Windows: a setup whose name ends in a dot (written by
    //: another system, Linux say, on a shared disk). Windows drops that dot from every path, so
    //: no program reaches the file by its name; the user must rename it.
    Sentence nameEndsInDot =
        English("not migrated: Windows programs cannot open a file whose name ends in a dot");
    //: In brackets after a list line, on Windows: a setup whose name ends in a space (a blank),
    //: which Windows drops from every path, as it does a dot at the end.
    Sentence nameEndsInBlank =
        English("not migrated: Windows programs cannot open a file whose name ends in a space");
    //: In brackets after a list line, on Windows: a setup whose name (written by another system
    //: on a shared disk) holds a character that no Windows file name may hold. %1: that
    //: character: a backslash, a slash, a colon, an asterisk, a question mark, a double quote,
    //: an angle bracket or a vertical bar; or a control character, written out as an escape.
    Sentence nameHoldsForbiddenCharacter =
        English("not migrated: Windows file names cannot hold the character %1");
    Sentence newNameTaken =
        English("not migrated: an earlier file of this run has the same new name");
    Sentence newNameRefused = English(
        "not migrated: an earlier file of this run could not be copied to the same new name");
    Sentence targetIsTheOriginal = English("copy failed: the new path names the old file itself");
    Sentence targetIsAnotherOriginal =
        English("copy failed: the new path names another file of the old folder");
    Sentence targetIsReadOnly = English("copy failed: the file at the new path is read-only");
    Sentence targetIsNotAFile =
        English("copy failed: a folder, pipe or device stands at the new path");
    Sentence targetUnknownAfterListingFailure = English(
        "copy failed: a file stands at the new path, and the old folder could not be "
        "listed to the end");
#ifdef _WIN32
    //: In brackets after a list line. %1: why the Recycle Bin did not take the file, one of the
    //: clauses below beginning "the drive has no Recycle Bin", or Windows' own text.
    Sentence targetNotTrashed = English(
        "copy failed: the file at the new path holds other bytes and could not be moved to the "
        "Recycle Bin: %1");
#else
    //: In brackets after a list line. %1: why the trash did not take the file, a clause such as
    //: "no trash on this file system can take it", or the system's own text.
    Sentence targetNotTrashed = English(
        "copy failed: the file at the new path holds other bytes and could not be moved to the "
        "trash: %1");
#endif
    //: In brackets after a list line: the run's copy was discarded because another program
    //: (the simulator, say) saved a file at the new path in the moment before the copy was to
    //: take its place; that file stays where it is.
    Sentence targetSavedMeanwhile = English(
        "copy failed: another program saved a file at the new path meanwhile; that file stays");
    //: In brackets after a list line. %1: the full path of the new folder that is not there,
    //: data/setups or data/colours under the simulator's folder.
    Sentence newFolderMissing = English("copy failed: the folder %1 does not exist");
    //: In brackets after a list line. %1: the system's reason in its own words, or one of the
    //: clauses "it is a folder" and "it is not a regular file".
    Sentence copyFailed = English("copy failed: %1");
    //: In brackets after a list line. %1: the system's reason in its own words.
    Sentence copyNotFlushed = English("copy failed: the copy could not be flushed to disk: %1");
    Sentence keptForSharedNewName =
        English("not deleted: another file of the old folder has the same new name");
    Sentence keptAfterListingFailure =
        English("not deleted: the old folder could not be listed to the end");
    Sentence keptAsCopyReplaced =
        English("not deleted: the copy was replaced or changed after it was made");
    Sentence keptAsChanged = English("not deleted: the file changed after it was copied");
    Sentence keptAsGone =
        English("not deleted: another program removed the file after it was copied");
    //: In brackets after a list line. %1: the system's reason in its own words.
    Sentence deleteFailed = English("not deleted: %1");
    Sentence unknownOutcome = English("unknown outcome");
#ifdef _WIN32
    //: In brackets after the line of a copy that replaced a file with other bytes: that file is
    //: not lost.
    Sentence earlierFileTrashed =
        English("the file that stood at the new path is in the Recycle Bin");
#else
    //: In brackets after the line of a copy that replaced a file with other bytes: that file is
    //: not lost.
    Sentence earlierFileTrashed = English("the file that stood at the new path is in the trash");
#endif
    // The file systems' own reasons, which they give in English, where the system has none;
    // whole clauses, as they follow "copy failed:".
    //: After "copy failed:": what bears a setup's or colour scheme's name in the old folder is
    //: a folder, not a file.
    Sentence isAFolder = English("it is a folder");
    //: After "copy failed:": what bears the name is a pipe, a device or a link, not a file.
    Sentence notARegularFile = English("it is not a regular file");
    // The trash's own reasons for a file it does not take.
    //: A clause after "could not be moved to the trash:"; the trash folder it tried and the
    //: system's reason follow it in brackets.
    Sentence noTrashCanTakeIt = English("no trash on this file system can take it");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence removableDriveHasNoRecycleBin =
        English("the drive has no Recycle Bin, as it is a removable drive");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence networkDriveHasNoRecycleBin =
        English("the drive has no Recycle Bin, as it is a network drive");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence discDriveHasNoRecycleBin =
        English("the drive has no Recycle Bin, as it is a CD or DVD drive");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence ramDiskHasNoRecycleBin = English("the drive has no Recycle Bin, as it is a RAM disk");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence unknownDriveHasNoRecycleBin =
        English("the drive has no Recycle Bin, as Windows cannot tell what kind of drive it is");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence recycleBinOffByPolicy =
        English("the drive has no Recycle Bin, as a policy of this computer turns it off");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence recycleBinOffForDrive =
        English("the drive has no Recycle Bin, as it is turned off for this drive");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence noRecycleBinFound = English("Windows finds no Recycle Bin on the drive");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence tooLargeForRecycleBin =
        English("the file is larger than the Recycle Bin of its drive may hold");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence pathTooLongForRecycleBin = English("the path is too long for the Recycle Bin");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence nameNotForRecycleBin = English("the Recycle Bin cannot take a file of this name");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence recycleBinCancelled = English("the move to the Recycle Bin was cancelled");
    //: A clause after "could not be moved to the Recycle Bin:".
    Sentence stillThereAfterRecycleBin =
        English("the file is still there after the move to the Recycle Bin");

    //: The list's last line when the old folder could not be read to the end. %1: the system's
    //: reason in its own words.
    Sentence listingStopped = English("[listing stopped early: %1]");

    /// How counts are written: the smallest count whose digits are grouped, as the language
    /// writes it. Counts take its mark between groups of three digits, from its number of
    /// digits on: "1.000" gives 7.808 and 18.546; "10.000" gives 7808 and 18.546. The English
    /// counts are plain digits, as they always were, and so is this.
    //: One thousand as your language writes it, or ten thousand where it leaves four digits
    //: whole: counts take its mark between groups of digits, from its number of digits on.
    //: 1000 where counts are written without any grouping.
    Sentence smallestGroupedNumber = English("1000");

    // The report's lines; %1: a count, or the system's reason.
    //: A line of the report. %1: a count of files.
    Sentence filesUpdated = English("Files updated: %1");
    //: A line of the report. %1: a count of files.
    Sentence filesDeleted = English("Files deleted: %1");
    //: A line of the report. %1: a count of files.
    Sentence filesSkipped = English("Files skipped: %1");
#ifdef _WIN32
    //: A line of the report. %1: a count of files that stood at a new path and went to the
    //: Recycle Bin.
    Sentence filesTrashed = English("Files moved to the Recycle Bin: %1");
#else
    //: A line of the report. %1: a count of files that stood at a new path and went to the
    //: trash.
    Sentence filesTrashed = English("Files moved to the trash: %1");
#endif
    //: A line of the report. %1: a count of files.
    Sentence filesNotLookedAt = English("Files not looked at (the run was cancelled): %1");
    //: A line of the report, after an error such as running out of memory stopped the run.
    //: %1: a count of files.
    Sentence filesNotLookedAtAfterFailure =
        English("Files not looked at (an error stopped the run): %1");
    //: A line of the report. %1: the system's reason in its own words.
    Sentence listingStoppedEarly = English("The listing of the old folder stopped early: %1");

    // The error boxes; %1: the old folder, %2: the system's reason.
    //: An error box. %1: the full path of the old folder, data/settings under the simulator's
    //: folder.
    Sentence cannotOpen = English("Could not open %1 for reading.");
    //: An error box. %1: the full path of the old folder. "Fix" is the button that runs the
    //: copy.
    Sentence busy = English(
        "Another run of Parvane is working in %1 right now. Nothing was changed; press Fix again "
        "once it has finished.");
    //: An error box. %1: the full path of the old folder; %2: the system's reason in its own
    //: words, without its final full stop.
    Sentence cannotLock = English("Could not keep other runs out of %1: %2. Nothing was changed.");
};

/// The English words, which every text takes where it is given no others.
const MigrationWords& EnglishWords();

/// The count with its digits grouped as `smallestGroupedNumber` shows; ungrouped where that
/// shows no mark between its last three digits and the ones before them.
std::string NumberText(std::uint64_t count, const MigrationWords& words = EnglishWords());

/// The list line of a file: "old path->new path", followed by " [reason]" when something went
/// wrong, and by " [the file that stood at the new path is in the trash]" when one went there;
/// the old path alone, with its reason, when the file has no new path. Characters that
/// would break the line, hide themselves or turn the line around are written out as escapes, as
/// are bytes that are not UTF-8, so that no two paths give the same line; `separator` is the
/// file system's, and a backslash that is not one is doubled.
std::string LineOf(const FileRecord& record, char separator,
                   const MigrationWords& words = EnglishWords());

/// The list line that ends a listing of the old folder that broke off.
std::string ListingStoppedLine(const std::string& reason,
                               const MigrationWords& words = EnglishWords());

/// The report: "Files updated: N\nFiles deleted: N", then lines for skipped files, files moved to
/// the trash, files the run did not reach and a listing that broke off, each only when there is
/// something to say. Counts are written as `NumberText` writes them.
std::string ReportOf(const RunSummary& summary, const MigrationWords& words = EnglishWords());

/// The error box text for a run that changed nothing: the old folder (its path ends with the
/// separator) with the escapes of the list lines, and the system's reason where there is one.
std::string ErrorTextOf(const RunRefusal& refusal, const MigrationWords& words = EnglishWords());

}  // namespace parvane
