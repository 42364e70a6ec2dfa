#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "SimulatorFolder.h"

namespace {

using NativeMigrationTest = SimulatorFolder;

TEST_F(NativeMigrationTest, CopiesRenamesAndDeletesOriginals) {
    const std::string setupBytes(1500, 's');
    write(old / "XR GT TURBO_race.set", setupBytes);
    write(old / "RA_RACE.col", "colours");
    write(old / "LX4_notes.txt", "notes");

    const RecordingView view = run(true);

    EXPECT_EQ(read(setups / "XRT_race.set"), setupBytes);
    EXPECT_EQ(read(colours / "RAC_RACCE.col"), "colours");
    EXPECT_EQ(namesIn(old), std::vector<std::string>{"LX4_notes.txt"});
    EXPECT_EQ(view.information, std::vector<std::string>{"Files updated: 2\nFiles deleted: 2"});
    EXPECT_EQ(
        sorted(view.lines),
        (std::vector{shown(old / "RA_RACE.col") + "->" + shown(colours / "RAC_RACCE.col"),
                     shown(old / "XR GT TURBO_race.set") + "->" + shown(setups / "XRT_race.set")}));
}

TEST_F(NativeMigrationTest, ReplacesACopyOfAnEarlierRunAndLeavesNoTemporaryFile) {
    write(setups / "LX6_a.set", "earlier copy, longer than the new one");
    write(old / "LX6_a.set", "new");
    run(false);
    EXPECT_EQ(read(setups / "LX6_a.set"), "new");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX6_a.set"});
}

TEST_F(NativeMigrationTest, FailedCopyKeepsOriginalAndWhatStoodAtTheTarget) {
    fs::create_directory(setups / "LX6_a.set");
    write(setups / "LX6_a.set" / "inside", "kept");
    write(old / "LX6_a.set", "mine");

    const RecordingView view = run(true);

    EXPECT_EQ(read(old / "LX6_a.set"), "mine");
    EXPECT_EQ(read(setups / "LX6_a.set" / "inside"), "kept");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX6_a.set"});
    ASSERT_EQ(view.lines.size(), 1U);
    EXPECT_NE(view.lines[0].find(" [copy failed: "), std::string::npos) << view.lines[0];
    EXPECT_EQ(view.information.back(), "Files updated: 0\nFiles deleted: 0\nFiles skipped: 1");
}

TEST_F(NativeMigrationTest, MissingDestinationFolderKeepsOriginal) {
    fs::remove(colours);
    write(old / "LX4_a.col", "mine");
    const RecordingView view = run(true);
    EXPECT_EQ(read(old / "LX4_a.col"), "mine");
    ASSERT_EQ(view.lines.size(), 1U);
    EXPECT_NE(view.lines[0].find(" [copy failed: "), std::string::npos) << view.lines[0];
}

TEST_F(NativeMigrationTest, MissingOldFolderShowsTheError) {
    fs::remove(old);
    const RecordingView view = run(false);
    EXPECT_EQ(view.errors, std::vector{"Could not open " + shown(old) + fileSystem.separator() +
                                       " for reading."});
}

TEST_F(NativeMigrationTest, SubfolderNamedLikeASetupIsPassedOver) {
    fs::create_directory(old / "LX4_folder.set");
    write(old / "LX4_real.set", "real");
    const RecordingView view = run(true);
    EXPECT_EQ(read(setups / "LX4_real.set"), "real");
    EXPECT_TRUE(fs::is_directory(old / "LX4_folder.set"));
    EXPECT_EQ(sorted(view.lines),
              (std::vector{shown(old / "LX4_folder.set") + "->" + shown(setups / "LX4_folder.set") +
                               " [copy failed: is a folder]",
                           shown(old / "LX4_real.set") + "->" + shown(setups / "LX4_real.set")}));
}

#ifndef _WIN32
TEST_F(NativeMigrationTest, NewPathThatIsTheOldFileItselfKeepsIt) {
    // A user who linked the new folder to the old one: LX4's code is its name, so the copy would
    // land on the original and deleting the original would lose it.
    fs::remove(setups);
    fs::create_directory_symlink(old, setups);
    write(old / "LX4_race.set", "mine");

    const RecordingView view = run(true);

    EXPECT_EQ(read(old / "LX4_race.set"), "mine");
    EXPECT_EQ(view.lines,
              std::vector{shown(old / "LX4_race.set") + "->" + shown(setups / "LX4_race.set") +
                          " [copy failed: the new path names the old file itself]"});
    EXPECT_EQ(view.information.back(), "Files updated: 0\nFiles deleted: 0\nFiles skipped: 1");
}

TEST_F(NativeMigrationTest, PipeNamedLikeASetupDoesNotBlockTheRun) {
    ASSERT_EQ(::mkfifo((old / "LX4_pipe.set").c_str(), 0600), 0);
    write(old / "LX4_real.set", "real");
    const RecordingView view = run(true);
    EXPECT_EQ(read(setups / "LX4_real.set"), "real");
    EXPECT_TRUE(fs::is_fifo(old / "LX4_pipe.set"));
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX4_real.set"});
    EXPECT_EQ(view.information.back(), "Files updated: 1\nFiles deleted: 1\nFiles skipped: 1");
}

TEST_F(NativeMigrationTest, LinkToARegularFileIsCopiedAsTheFile) {
    write(root / "elsewhere.set", "linked");
    fs::create_symlink(root / "elsewhere.set", old / "LX4_link.set");
    run(false);
    EXPECT_FALSE(fs::is_symlink(setups / "LX4_link.set"));
    EXPECT_EQ(read(setups / "LX4_link.set"), "linked");
}

TEST_F(NativeMigrationTest, NamesThatAreNotUtf8PassThroughUntouched) {
    write(old / "XR GT_\xff\xfe.set", "bytes");
    run(true);
    EXPECT_EQ(read(setups / "XRG_\xff\xfe.set"), "bytes");
    EXPECT_EQ(namesIn(old), std::vector<std::string>{});
}
#endif

}  // namespace
