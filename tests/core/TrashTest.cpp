// SPDX-License-Identifier: MIT
// The home trash, on the machine's own file system, as any user: where files go, what their
// .trashinfo says, the names of second entries, links, and moves that fail. Other file systems'
// trashes are in TrashFileSystemsTest (root only).
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Mounts.h"
#include "RenameHook.h"
#include "TableRow.h"
#include "Trash.h"
#include "TrashEntries.h"

using namespace parvane;

namespace {

// Characters that a path keeps as they are in a .trashinfo.
constexpr std::string_view kPlain =
    "/-._~ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Lists only the folder's direct entries, by file name, and sorts them so that comparisons with
// expected vectors don't depend on directory order. A missing folder makes directory_iterator
// throw, so a check on a trash that was never made fails loudly instead of passing as empty.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

// What a trash folder holds: "files/<name>" and "info/<name>.trashinfo", sorted.
std::vector<std::string> EntriesIn(const fs::path& trashFolder) {
    std::vector<std::string> entries;
    // Every "files/..." entry sorts before every "info/..." entry, and NamesIn sorts within each
    // part, so appending files then info already gives a sorted list and needs no final sort.
    for (const char* part : {"files", "info"}) {
        for (const std::string& name : NamesIn(trashFolder / part)) {
            entries.push_back(std::string(part) + "/" + name);
        }
    }
    return entries;
}

// A home trash in a scratch folder (XDG_DATA_HOME), and a folder of setups beside it, with a
// blank in its name.
class HomeTrashTest : public testing::Test {
protected:
    // Makes the setups folder first, because setup() writes straight into it. The scratch path is
    // resolved with canonical so that any links in it are resolved, as they would be in the path
    // the trash writes. The expected Path lines paste that path in unencoded, which is only right
    // while every character is in kPlain, so the assertion stops the test here instead of letting
    // it fail later with a confusing mismatch.
    void SetUp() override {
        fs::create_directories(setups);
        const std::string shownScratch = fs::canonical(scratch.path()).string();
        ASSERT_EQ(shownScratch.find_first_not_of(kPlain), std::string::npos)
            << "the expected paths take the temporary folder's path as it is: " << shownScratch;
        // The blank in "the setups" is percent-encoded as %20, the same way the NameCase rows
        // encode blanks, so "<scratch>/the setups" is shown as "<scratch>/the%20setups".
        shownSetups = shownScratch + "/the%20setups";
    }

    // Opening the stream creates the file or truncates an existing one, so calling this again with
    // the same name replaces the bytes; SecondEntryTest uses that to trash three different files
    // under one path.
    fs::path setup(const std::string& name, const std::string& bytes) const {
        const fs::path path = setups / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Reads the .trashinfo that belongs to an entry, by its name in files: "XRT_race.2.set" reads
    // info/XRT_race.2.set.trashinfo.
    std::string info(const std::string& entry) const {
        return Contents(trashFolder / "info" / (entry + ".trashinfo"));
    }
    // The .trashinfo an entry of that original path (as encoded) should have, with "<date>".
    static std::string expectedInfo(const std::string& shownPath) {
        // shownPath must already be percent-encoded. "<date>" stands where WithoutDate puts it, so
        // this text compares with a real entry's .trashinfo whatever its deletion time.
        return "[Trash Info]\nPath=" + shownPath + "\nDeletionDate=<date>\n";
    }

    // Members are initialised in declaration order, so dataHome, trashFolder and setups see
    // scratch's path, and trash is built only after XDG_DATA_HOME points into the scratch folder.
    const ScratchFolder scratch;
    const fs::path dataHome = scratch.path() / "data";
    const fs::path trashFolder = dataHome / "Trash";
    const fs::path setups = scratch.path() / "the setups";
    // The setups folder as an entry's Path shows it.
    std::string shownSetups;
    const ScopedVariable dataHomeVariable{"XDG_DATA_HOME", dataHome.c_str()};
    const FarEastClock clock;
    Trash trash;
};

// name is the raw bytes written to the disk, and shown is its percent-encoded form, which is all
// the test compares against.
struct NameCase : TableRow<NameCase> {
    std::string name;
    // As the entry's Path writes it.
    std::string shown;
};

class TrashedNameTest : public HomeTrashTest, public testing::WithParamInterface<NameCase> {};

// Each row trashes one file whose name needs a different kind of encoding, and checks the whole
// Path line of its .trashinfo.
TEST_P(TrashedNameTest, FileMovesIntoTheHomeTrashWithItsPathAndLocalTime) {
    const NameCase& c = GetParam();
    const fs::path original = setup(c.name, "tuned");
    const std::string before = FarEastClock::now();

    // The clock readings taken before and after bracket the take, so WithoutDate can accept any
    // deletion time between them.
    const Outcome outcome = trash.take(original.string());

    const std::string after = FarEastClock::now();
    EXPECT_EQ(outcome.reason(), "");
    // symlink_status does not follow links, so even a dangling link left at the old path would
    // count as still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(original)));
    EXPECT_EQ(Contents(trashFolder / "files" / c.name), "tuned");
    EXPECT_EQ(WithoutDate(info(c.name), before, after), expectedInfo(shownSetups + "/" + c.shown));
}

// Percent-encoding rows: a blank becomes %20, and "%" becomes %25 so it can't be read as an
// escape. Each UTF-8 byte of ü (C3 BC) and ç is escaped, and so is a byte that is not valid UTF-8
// (FF). A line break becomes %0A, and every reserved character is escaped, while letters, digits
// and "-._~" stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Trash, TrashedNameTest,
    testing::Values(
        NameCase{"Plain", "XRT_race.set", "XRT_race.set"},
        NameCase{"Blanks", "XR GT race.set", "XR%20GT%20race.set"},
        NameCase{"Percent", "100%_race.set", "100%25_race.set"},
        NameCase{"NonAscii", "N\u00fcrburgring_\u00e7.set", "N%C3%BCrburgring_%C3%A7.set"},
        NameCase{"NotUtf8", "race\xff.set", "race%FF.set"},
        NameCase{"LineBreak", "two\nlines.set", "two%0Alines.set"},
        NameCase{"Reserved", "a#b?c;d&e+f=g@h:i,j'k(l)m!n*o$p[q].set",
                 "a%23b%3Fc%3Bd%26e%2Bf%3Dg%40h%3Ai%2Cj%27k%28l%29m%21n%2Ao%24p%5Bq%5D.set"},
        NameCase{"Unreserved", "A-z_0.9~", "A-z_0.9~"}),
    ByLabel());

// Points XDG_DATA_HOME one level deeper than the fixture's, and neither level exists yet, so the
// take has to make the whole chain. All five folders are then checked.
TEST_F(HomeTrashTest, MissingTrashFoldersAreMadeForTheUserAlone) {
    const fs::path deeper = dataHome / "deeper";
    const ScopedVariable deeperHome("XDG_DATA_HOME", deeper.c_str());

    ASSERT_EQ(trash.take(setup("XRT_race.set", "tuned").string()).reason(), "");

    for (const fs::path& folder : {dataHome, deeper, deeper / "Trash", deeper / "Trash" / "files",
                                   deeper / "Trash" / "info"}) {
        struct stat status {};
        ASSERT_EQ(::stat(folder.c_str(), &status), 0) << folder;
        // Masking with 07777 keeps the setuid, setgid and sticky bits along with the permissions,
        // so a stray sticky bit would fail the check as well.
        EXPECT_EQ(status.st_mode & 07777, 0700U) << folder;
    }
    EXPECT_EQ(Contents(deeper / "Trash" / "files" / "XRT_race.set"), "tuned");
}

struct HomeCase : TableRow<HomeCase> {
    // XDG_DATA_HOME: inside the scratch folder when it starts with "/", as it is otherwise;
    // nullptr for none.
    const char* dataHome;
    // The trash folder the file goes to, inside the scratch folder (HOME).
    const char* trashFolder;
};

class HomeTrashPlaceTest : public HomeTrashTest, public testing::WithParamInterface<HomeCase> {};

TEST_P(HomeTrashPlaceTest, DataHomeNamesTheTrashWhereAbsoluteElseTheHomeFolder) {
    const HomeCase& c = GetParam();
    const std::string home = scratch.path().string();
    // Only values that start with "/" are rooted in the scratch folder, so "/elsewhere" becomes
    // <scratch>/elsewhere while "elsewhere" stays relative. A null value becomes "" here, but is
    // still passed on as null below.
    std::string dataHomeValue = c.dataHome != nullptr ? c.dataHome : "";
    if (dataHomeValue.starts_with('/')) {
        dataHomeValue = home + dataHomeValue;
    }
    // HOME points at the scratch folder, so the .local/share/Trash fallback is made there and
    // never in the real home.
    const ScopedVariable homeVariable("HOME", home.c_str());
    const ScopedVariable dataHomeVariableOfCase(
        "XDG_DATA_HOME", c.dataHome != nullptr ? dataHomeValue.c_str() : nullptr);

    ASSERT_EQ(trash.take(setup("XRT_race.set", "tuned").string()).reason(), "");

    EXPECT_EQ(Contents(scratch.path() / c.trashFolder / "files" / "XRT_race.set"), "tuned");
    EXPECT_TRUE(fs::exists(scratch.path() / c.trashFolder / "info" / "XRT_race.set.trashinfo"));
}

// Only an absolute value names the trash. An unset, empty or relative XDG_DATA_HOME falls back to
// HOME/.local/share/Trash; the relative value is not resolved against the working folder.
INSTANTIATE_TEST_SUITE_P(Trash, HomeTrashPlaceTest,
                         testing::Values(HomeCase{"DataHome", "/elsewhere", "elsewhere/Trash"},
                                         HomeCase{"NoDataHome", nullptr, ".local/share/Trash"},
                                         HomeCase{"EmptyDataHome", "", ".local/share/Trash"},
                                         HomeCase{"RelativeDataHome", "elsewhere",
                                                  ".local/share/Trash"}),
                         ByLabel());

struct SecondEntryCase : TableRow<SecondEntryCase> {
    std::string name;
    // The names of the second and third entries of that name.
    std::string second;
    std::string third;
};

class SecondEntryTest : public HomeTrashTest,
                        public testing::WithParamInterface<SecondEntryCase> {};

// The bytes written each time ("first", "second", "third") show which entry holds which file. All
// three .trashinfo files name the same original path, since all three files came from it.
TEST_P(SecondEntryTest, EachEntryOfTheSameNameKeepsItsBytesUnderAFreeNameWithTheTypeLast) {
    const SecondEntryCase& c = GetParam();
    const std::string before = FarEastClock::now();

    for (const char* bytes : {"first", "second", "third"}) {
        ASSERT_EQ(trash.take(setup(c.name, bytes).string()).reason(), "");
    }

    const std::string after = FarEastClock::now();
    EXPECT_EQ(Contents(trashFolder / "files" / c.name), "first");
    EXPECT_EQ(Contents(trashFolder / "files" / c.second), "second");
    EXPECT_EQ(Contents(trashFolder / "files" / c.third), "third");
    for (const std::string& entry : {c.name, c.second, c.third}) {
        EXPECT_EQ(WithoutDate(info(entry), before, after), expectedInfo(shownSetups + "/" + c.name))
            << entry;
    }
}

// The counter goes before the last dot: XRT_race.set becomes XRT_race.2.set, and with two dots
// only the last one marks the type (XRT_race.v2.2.set). A name without a dot, or one whose only
// dot comes first (".set"), gets ".2" at its end.
INSTANTIATE_TEST_SUITE_P(Trash, SecondEntryTest,
                         testing::Values(SecondEntryCase{"Setup", "XRT_race.set", "XRT_race.2.set",
                                                         "XRT_race.3.set"},
                                         SecondEntryCase{"TwoDots", "XRT_race.v2.set",
                                                         "XRT_race.v2.2.set", "XRT_race.v2.3.set"},
                                         SecondEntryCase{"NoType", "notes", "notes.2", "notes.3"},
                                         SecondEntryCase{"Hidden", ".set", ".set.2", ".set.3"}),
                         ByLabel());

// Another program's entry that is half there: a file without its .trashinfo, or the other way.
struct TakenCase : TableRow<TakenCase> {
    const char* stray;
    std::vector<std::string> entries;
};

class NameTakenTest : public HomeTrashTest, public testing::WithParamInterface<TakenCase> {};

// A name counts as taken if it appears in files or in info alone. The new pair goes to
// XRT_race.2.set, and the stray file keeps its bytes and is not given a partner.
TEST_P(NameTakenTest, NameTakenInFilesOrInfoAloneIsPassedBy) {
    fs::create_directories(trashFolder / "files");
    fs::create_directories(trashFolder / "info");
    const fs::path stray = trashFolder / GetParam().stray;
    std::ofstream(stray, std::ios::binary) << "stray";

    ASSERT_EQ(trash.take(setup("XRT_race.set", "tuned").string()).reason(), "");

    EXPECT_EQ(Contents(stray), "stray");
    EXPECT_EQ(Contents(trashFolder / "files" / "XRT_race.2.set"), "tuned");
    EXPECT_EQ(EntriesIn(trashFolder), GetParam().entries);
}

// In the File row, files/XRT_race.set has no .trashinfo, so info holds only the new one; in the
// Info row, info/XRT_race.set.trashinfo stays beside the new entry.
INSTANTIATE_TEST_SUITE_P(Trash, NameTakenTest,
                         testing::Values(TakenCase{"File",
                                                   "files/XRT_race.set",
                                                   {"files/XRT_race.2.set", "files/XRT_race.set",
                                                    "info/XRT_race.2.set.trashinfo"}},
                                         TakenCase{"Info",
                                                   "info/XRT_race.set.trashinfo",
                                                   {"files/XRT_race.2.set",
                                                    "info/XRT_race.2.set.trashinfo",
                                                    "info/XRT_race.set.trashinfo"}}),
                         ByLabel());

// A name taken in `files` between the look and the move, by a program that writes no
// .trashinfo: the move must not replace that file.
TEST_F(HomeTrashTest, NameTakenJustBeforeTheMoveIsPassedBy) {
    const fs::path original = setup("XRT_race.set", "tuned");
    bool intruded = false;
    // The callback gets the rename's source and target; returning 0 lets the rename go ahead,
    // while FailedMoveTest returns an errno instead.
    const RenameWatch intruder([&](const char*, const char* to) {
        // std::exchange makes only the first rename plant the file, so the retry under
        // XRT_race.2.set goes through unhindered.
        if (!std::exchange(intruded, true)) {
            // The move names its target in the trash's `files`, which it holds open.
            std::ofstream(trashFolder / "files" / fs::path(to).filename(), std::ios::binary)
                << "intruder";
        }
        return 0;
    });

    ASSERT_EQ(trash.take(original.string()).reason(), "");

    EXPECT_EQ(Contents(trashFolder / "files" / "XRT_race.set"), "intruder");
    EXPECT_EQ(Contents(trashFolder / "files" / "XRT_race.2.set"), "tuned");
    // The .trashinfo written for the first name must be gone, which leaves only the one for the
    // name that was actually used.
    EXPECT_EQ(NamesIn(trashFolder / "info"), std::vector<std::string>{"XRT_race.2.set.trashinfo"});
}

// What the trash looked like as the file was about to move.
struct AtTheMove {
    bool originalThere = false;
    std::vector<std::string> infos;
    std::string info;
};

TEST_F(HomeTrashTest, TrashInfoIsCompleteBeforeTheFileLeavesItsPath) {
    const fs::path original = setup("XRT_race.set", "tuned");
    AtTheMove seen;
    // Runs at the moment of the rename: the original must still be at its path, and info must
    // already hold exactly one complete .trashinfo for it.
    const RenameWatch watch([&](const char* from, const char*) {
        // Designated initialisers must follow the declaration order of AtTheMove's members.
        seen = {.originalThere = fs::exists(from),
                .infos = NamesIn(trashFolder / "info"),
                .info = info("XRT_race.set")};
        return 0;
    });
    const std::string before = FarEastClock::now();

    ASSERT_EQ(trash.take(original.string()).reason(), "");

    EXPECT_TRUE(seen.originalThere);
    EXPECT_EQ(seen.infos, std::vector<std::string>{"XRT_race.set.trashinfo"});
    EXPECT_EQ(WithoutDate(seen.info, before, FarEastClock::now()),
              expectedInfo(shownSetups + "/XRT_race.set"));
}

// A setup's name that is too long to take ".trashinfo" after it still goes to the trash, under a
// shortened name that the file system takes, cut between characters; its .trashinfo keeps the
// whole name.
struct LongNameCase : TableRow<LongNameCase> {
    std::string name;
    std::string entry;
    // The name as the entry's Path writes it.
    std::string shown;
};

class LongNameTest : public HomeTrashTest, public testing::WithParamInterface<LongNameCase> {};

TEST_P(LongNameTest, GoesToTheTrashUnderAShorterNameWithItsWholePath) {
    const fs::path original = setup(GetParam().name, "tuned");
    const std::string before = FarEastClock::now();

    ASSERT_EQ(trash.take(original.string()).reason(), "");

    // Exactly one name in files: the shortened one, and nothing under the full name.
    EXPECT_EQ(NamesIn(trashFolder / "files"), std::vector<std::string>{GetParam().entry});
    EXPECT_EQ(Contents(trashFolder / "files" / GetParam().entry), "tuned");
    EXPECT_EQ(WithoutDate(info(GetParam().entry), before, FarEastClock::now()),
              expectedInfo(shownSetups + "/" + GetParam().shown));
}

// Joins text times over; zero or fewer gives an empty string.
std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// Ascii: the name is 4+247+4 = 255 bytes; the entry is 4+237+4 = 245 bytes, and adding
// ".trashinfo" (10 bytes) gives exactly 255. TwoBytesACharacter: the entry is 4+10+113×2+4 = 244
// bytes, and 254 with ".trashinfo". The shown Path keeps all 118 characters, each encoded as
// %C3%A9.
INSTANTIATE_TEST_SUITE_P(
    Trash, LongNameTest,
    testing::Values(LongNameCase{"Ascii", "XRT_" + std::string(247, 'x') + ".set",
                                 "XRT_" + std::string(237, 'x') + ".set",
                                 "XRT_" + std::string(247, 'x') + ".set"},
                    // Two bytes a character: 227 bytes of them would fit, which would cut one.
                    LongNameCase{"TwoBytesACharacter",
                                 "XRT_" + std::string(10, 'x') + Repeated("\u00e9", 118) + ".set",
                                 "XRT_" + std::string(10, 'x') + Repeated("\u00e9", 113) + ".set",
                                 "XRT_" + std::string(10, 'x') + Repeated("%C3%A9", 118) + ".set"}),
    ByLabel());

// A run killed between writing an entry's .trashinfo and moving its file leaves the .trashinfo
// alone. The next file of the same path takes it over; one that names another path is another
// program's, and stays.
struct OrphanCase : TableRow<OrphanCase> {
    // The name in the setups folder the orphan's Path names.
    const char* orphanFor;
    std::vector<std::string> infos;
    const char* entry;
};

class OrphanTest : public HomeTrashTest, public testing::WithParamInterface<OrphanCase> {};

// The orphan has no file in files. Its fixed DeletionDate lets the OtherPath row compare it byte
// for byte after the take.
TEST_P(OrphanTest, TrashInfoLeftWithoutItsFileIsTakenOverOnlyForItsOwnPath) {
    fs::create_directories(trashFolder / "files");
    fs::create_directories(trashFolder / "info");
    const std::string orphan = "[Trash Info]\nPath=" + shownSetups + "/" + GetParam().orphanFor +
                               "\nDeletionDate=2026-01-01T00:00:00\n";
    std::ofstream(trashFolder / "info" / "XRT_race.set.trashinfo", std::ios::binary) << orphan;
    const fs::path original = setup("XRT_race.set", "tuned");

    ASSERT_EQ(trash.take(original.string()).reason(), "");

    EXPECT_EQ(NamesIn(trashFolder / "info"), GetParam().infos);
    EXPECT_EQ(NamesIn(trashFolder / "files"), std::vector<std::string>{GetParam().entry});
    EXPECT_EQ(Contents(trashFolder / "files" / GetParam().entry), "tuned");
    // The orphan is expected unchanged only when the new file took another name; in SamePath it is
    // rewritten with a new date.
    if (std::string_view(GetParam().entry) != "XRT_race.set") {
        EXPECT_EQ(info("XRT_race.set"), orphan);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trash, OrphanTest,
    testing::Values(
        OrphanCase{"SamePath", "XRT_race.set", {"XRT_race.set.trashinfo"}, "XRT_race.set"},
        OrphanCase{"OtherPath",
                   "XRT_other.set",
                   {"XRT_race.2.set.trashinfo", "XRT_race.set.trashinfo"},
                   "XRT_race.2.set"}),
    ByLabel());

struct FailedMoveCase : TableRow<FailedMoveCase> {
    int error;
    const char* reason;
};

class FailedMoveTest : public HomeTrashTest, public testing::WithParamInterface<FailedMoveCase> {};

// Every rename fails with the row's errno. The take must leave the original where it is and remove
// the .trashinfo it wrote, so files and info are both empty. Both folders must exist, or NamesIn
// would throw.
TEST_P(FailedMoveTest, FileStaysAndItsTrashInfoGoes) {
    const fs::path original = setup("XRT_race.set", "tuned");
    const RenameWatch failing([](const char*, const char*) { return GetParam().error; });

    EXPECT_EQ(trash.take(original.string()).reason(), GetParam().reason);

    EXPECT_EQ(Contents(original), "tuned");
    EXPECT_EQ(NamesIn(trashFolder / "files"), std::vector<std::string>{});
    EXPECT_EQ(NamesIn(trashFolder / "info"), std::vector<std::string>{});
}

// EIO is reported as the system's text, while EXDEV is turned into the reason that no trash on
// this file system can take the file.
INSTANTIATE_TEST_SUITE_P(Trash, FailedMoveTest,
                         testing::Values(FailedMoveCase{"DiskFailure", EIO, "Input/output error"},
                                         FailedMoveCase{
                                             "OtherFileSystem", EXDEV,
                                             "no trash on this file system can take it"}),
                         ByLabel());

struct LinkCase : TableRow<LinkCase> {
    const char* leadsTo;
};

class LinkTest : public HomeTrashTest, public testing::WithParamInterface<LinkCase> {};

// The link itself moves: read_symlink returns the same relative text it had, and kept.set keeps
// its bytes, so a take that followed the link would be caught.
TEST_P(LinkTest, LinkMovesAsItselfAndWhatItLeadsToStays) {
    setup("kept.set", "kept");
    const fs::path link = setups / "XRT_race.set";
    fs::create_symlink(GetParam().leadsTo, link);

    ASSERT_EQ(trash.take(link.string()).reason(), "");

    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    const fs::path entry = trashFolder / "files" / "XRT_race.set";
    EXPECT_TRUE(fs::is_symlink(entry));
    EXPECT_EQ(fs::read_symlink(entry), GetParam().leadsTo);
    EXPECT_EQ(Contents(setups / "kept.set"), "kept");
    EXPECT_EQ(NamesIn(trashFolder / "info"), std::vector<std::string>{"XRT_race.set.trashinfo"});
}

// The rows cover a link to a file, a dangling link, and a link to its own folder ("."), which
// would be moved as a folder if the link were followed.
INSTANTIATE_TEST_SUITE_P(Trash, LinkTest,
                         testing::Values(LinkCase{"ToAFile", "kept.set"},
                                         LinkCase{"ToNothing", "missing.set"},
                                         LinkCase{"ToAFolder", "."}),
                         ByLabel());

// The trash found for the file system is kept between files, but not once it is gone.
TEST_F(HomeTrashTest, TrashRemovedWholeBetweenTwoFilesIsMadeAgain) {
    // The first take makes the trash and keeps it, then remove_all deletes it whole. The second
    // take must make it again rather than use what it kept. The name is free again, so the entry
    // is XRT_race.set, not XRT_race.2.set.
    ASSERT_EQ(trash.take(setup("XRT_race.set", "first").string()).reason(), "");
    fs::remove_all(trashFolder);

    ASSERT_EQ(trash.take(setup("XRT_race.set", "second").string()).reason(), "");

    EXPECT_EQ(Contents(trashFolder / "files" / "XRT_race.set"), "second");
    EXPECT_EQ(NamesIn(trashFolder / "info"), std::vector<std::string>{"XRT_race.set.trashinfo"});
}

struct RefusedCase : TableRow<RefusedCase> {
    // Where a file stands in the way of the home trash, inside the data home.
    const char* fileInTheWay;
    const char* reason;
};

class RefusedTest : public HomeTrashTest, public testing::WithParamInterface<RefusedCase> {};

// Creating the parent lets a regular file stand where a folder is needed. The take must fail with
// "<path>: Not a directory", and <data> is replaced by the real data home.
TEST_P(RefusedTest, HomeTrashThatCannotBeMadeLeavesTheFileWithTheSystemsReason) {
    fs::create_directories(dataHome);
    const fs::path inTheWay = dataHome / GetParam().fileInTheWay;
    fs::create_directories(inTheWay.parent_path());
    std::ofstream(inTheWay, std::ios::binary) << "in the way";
    const fs::path original = setup("XRT_race.set", "tuned");

    EXPECT_EQ(trash.take(original.string()).reason(),
              Replaced(GetParam().reason, "<data>", dataHome.string()));

    EXPECT_EQ(Contents(original), "tuned");
    EXPECT_EQ(Contents(inTheWay), "in the way");
}

INSTANTIATE_TEST_SUITE_P(
    Trash, RefusedTest,
    testing::Values(RefusedCase{"TrashIsAFile", "Trash", "<data>/Trash: Not a directory"},
                    RefusedCase{"FilesIsAFile", "Trash/files",
                                "<data>/Trash/files: Not a directory"},
                    RefusedCase{"InfoIsAFile", "Trash/info", "<data>/Trash/info: Not a directory"}),
    ByLabel());

// Nothing is written at the path, so the reason is the plain system text for a missing file, with
// no path in front of it.
TEST_F(HomeTrashTest, MissingFileIsNotTaken) {
    EXPECT_EQ(trash.take((setups / "XRT_race.set").string()).reason(), "No such file or directory");
}

}  // namespace
