// Thousands of seeded random runs over random old folders, with the file system failing listing,
// copy, rename and delete steps at random, and sometimes the run dying in the middle. After each
// run no original is lost, no new file holds anything but a whole copy, and the list and the
// report tell exactly what happened. A failing seed is printed; PARVANE_SEED=<seed> replays it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "CarCodes.h"
#include "InMemoryFileSystem.h"
#include "Migration.h"
#include "RecordingView.h"
#include "Text.h"

namespace {

using Step = InMemoryFileSystem::Step;

const std::string kRoot = "C:\\Sim";
const std::string kOld = "C:\\Sim\\data\\settings\\";
const std::string kSetups = "C:\\Sim\\data\\setups\\";
const std::string kColours = "C:\\Sim\\data\\colours\\";

constexpr int kSeeds = 4000;

// Thrown by the file system to end the run the way a killed process would.
struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

enum class Kind { Setup, Other, Folder, Pipe };

struct Entry {
    std::string name;
    Kind kind;
    std::string bytes;
    // Where a setup or colour scheme of a known car goes; empty otherwise.
    std::string newPath;
};

// One random old folder, the faults that hit it, and what the file system did.
class Scenario {
public:
    explicit Scenario(unsigned seed) : m_random(seed), m_fs('\\', chance(0.5)) {
        for (const char* folder : {"C:", "C:\\Sim", "C:\\Sim\\data", "C:\\Sim\\data\\settings",
                                   "C:\\Sim\\data\\setups"}) {
            m_fs.addFolder(folder);
        }
        m_coloursExist = chance(0.85);
        if (m_coloursExist) {
            m_fs.addFolder("C:\\Sim\\data\\colours");
        }
        const int count = pick(0, 14);
        for (int i = 0; i < count; ++i) {
            addEntry(i);
        }
        autoDelete = chance(0.5);
        m_faultChance = std::array{0.0, 0.05, 0.2, 0.5}[pick(0, 3)];
        m_killChance = chance(0.2) ? 0.05 : 0.0;
        if (chance(0.2)) {
            m_listingStop = static_cast<std::size_t>(pick(0, count + 2));
            m_fs.failListingAfter(*m_listingStop, "injected listing failure");
        }
        m_fs.setFaultHook([this](Step step, const std::string&) -> std::optional<std::string> {
            if (chance(m_killChance)) {
                throw Killed();
            }
            if (!chance(m_faultChance)) {
                return std::nullopt;
            }
            ++faultsInjected;
            switch (step) {
                case Step::Write:
                    return "injected write failure";
                case Step::Rename:
                    return "injected rename failure";
                case Step::Flush:
                    return "injected flush failure";
                case Step::Delete:
                    break;
            }
            return "injected delete failure";
        });
        faultsInjected += m_listingStop ? 1 : 0;
    }

    // Runs the migration; false when the run died in the middle.
    bool run(RecordingView& view) {
        try {
            RunMigration(view, m_fs);
            return true;
        } catch (const Killed&) {
            ++faultsInjected;
            return false;
        }
    }

    void heal() { m_fs.clearFaults(); }

    // Every original's bytes stand at its old path or, whole, at its new path.
    void expectNothingLost() const {
        for (const auto& entry : m_entries) {
            if (entry.kind != Kind::Setup && entry.kind != Kind::Other) {
                continue;
            }
            const bool atOld = m_fs.file(kOld + entry.name) == entry.bytes;
            const bool atNew = !entry.newPath.empty() && m_fs.file(entry.newPath) == entry.bytes;
            EXPECT_TRUE(atOld || atNew) << "lost: " << entry.name;
        }
    }

    // Each file in the new folders is an earlier run's copy or a whole copy of an original that
    // goes there; nothing else, no partial or temporary file.
    void expectOnlyWholeCopies() const {
        std::map<std::string, std::set<std::string>> allowed = m_earlierCopies;
        for (const auto& entry : m_entries) {
            if (!entry.newPath.empty()) {
                allowed[m_fs.pathKey(entry.newPath)].insert(entry.bytes);
            }
        }
        for (const char* folder : {"C:\\Sim\\data\\setups", "C:\\Sim\\data\\colours"}) {
            for (const auto& path : m_fs.filesUnder(folder)) {
                const auto bytes = allowed.find(m_fs.pathKey(path));
                ASSERT_NE(bytes, allowed.end()) << "unexpected file: " << path;
                EXPECT_TRUE(bytes->second.contains(*m_fs.file(path))) << "damaged: " << path;
            }
        }
    }

    // One line per setup or colour entry the listing gave, in its order, each carrying its
    // reason when the entry was not migrated; the report counts what the file system did.
    void expectTruthfulReport(const RecordingView& view, bool finished) const {
        std::vector<std::string> listed;
        std::vector<std::string> names{".", ".."};
        for (const auto& entry : m_entries) {
            names.push_back(entry.name);
        }
        const bool listingStopped = m_listingStop && *m_listingStop < names.size();
        if (listingStopped) {
            names.resize(*m_listingStop);
        }
        for (const auto& name : names) {
            const std::string extension = UpperCase(ExtensionOf(name));
            if (!name.starts_with('.') && (extension == ".SET" || extension == ".COL")) {
                listed.push_back(kOld + name);
            }
        }
        std::vector<std::string> lines = view.lines;
        if (finished && listingStopped) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), "[listing stopped early: injected listing failure]");
            lines.pop_back();
        }
        ASSERT_LE(lines.size(), listed.size());
        if (finished) {
            ASSERT_EQ(lines.size(), listed.size());
        }
        int updated = 0;
        int skipped = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            EXPECT_TRUE(line.starts_with(listed[i] + "->") || line.starts_with(listed[i] + " ["))
                << line;
            const bool notMigrated = line.find("[not migrated: ") != std::string::npos ||
                                     line.find("[copy failed: ") != std::string::npos;
            (notMigrated ? skipped : updated) += 1;
        }
        if (!finished) {
            // A run may die between a copy and its line.
            EXPECT_LE(m_fs.copiesMade() - updated, 1);
            EXPECT_EQ(view.information, std::vector<std::string>{});
            EXPECT_EQ(std::ranges::count(view.calls, "end"), 1) << "the list update never ended";
            return;
        }
        EXPECT_EQ(updated, m_fs.copiesMade());
        std::string report = "Files updated: " + std::to_string(m_fs.copiesMade()) +
                             "\nFiles deleted: " + std::to_string(m_fs.deletesMade());
        if (skipped > 0) {
            report += "\nFiles skipped: " + std::to_string(skipped);
        }
        if (listingStopped) {
            report += "\nThe listing of the old folder stopped early: injected listing failure";
        }
        EXPECT_EQ(view.information, std::vector{report});
    }

    // After a run without faults every setup that can go is at its new path, unless another
    // entry of the folder has the same new path.
    void expectComplete() const {
        std::map<std::string, int> sharers;
        for (const auto& entry : m_entries) {
            if (!entry.newPath.empty()) {
                ++sharers[m_fs.pathKey(entry.newPath)];
            }
        }
        for (const auto& entry : m_entries) {
            if (entry.kind == Kind::Setup && !entry.newPath.empty() &&
                sharers[m_fs.pathKey(entry.newPath)] == 1 && canReach(entry.newPath)) {
                EXPECT_EQ(m_fs.file(entry.newPath), entry.bytes) << "not migrated: " << entry.name;
                EXPECT_EQ(m_fs.file(kOld + entry.name).has_value(), !autoDelete) << entry.name;
            }
        }
    }

    bool autoDelete = false;
    int faultsInjected = 0;

private:
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    template <typename T>
    const T& oneOf(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(pick(0, static_cast<int>(values.size()) - 1))];
    }

    bool canReach(const std::string& newPath) const {
        return m_coloursExist || !newPath.starts_with(kColours);
    }

    void addEntry(int index) {
        static const std::vector<std::string> kKnown{"XR GT", "xr gt", "XR GT TURBO", "RA",
                                                     "ra",    "FZ50",  "UF 1000",     "BMW SAUBER"};
        static const std::vector<std::string> kUnknown{"NOPE", "", "XR  GT", "Formula"};
        static const std::vector<std::string> kSuffixes{"_race", "_quali", "_a", "_race 2"};
        static const std::vector<std::string> kExtensions{".set", ".col", ".SET", ".Col"};

        Entry entry{.name = {}, .kind = Kind::Setup, .bytes = {}, .newPath = {}};
        const int shape = pick(0, 9);
        std::string carName = oneOf(kKnown);
        if (shape <= 5) {
            entry.name = carName + oneOf(kSuffixes) + oneOf(kExtensions);
        } else if (shape == 6) {
            carName.clear();
            entry.name = oneOf(kUnknown) + oneOf(kSuffixes) + oneOf(kExtensions);
        } else if (shape == 7) {
            carName.clear();
            entry.kind = Kind::Other;
            entry.name = carName + "notes " + std::to_string(index) + ".txt";
        } else {
            entry.kind = shape == 8 ? Kind::Folder : Kind::Pipe;
            entry.name = carName + "_odd " + std::to_string(index) + oneOf(kExtensions);
            carName.clear();
        }
        // A name the folder already holds (in the file system's own sense of case) is not made.
        for (const auto& other : m_entries) {
            if (m_fs.pathKey(other.name) == m_fs.pathKey(entry.name)) {
                return;
            }
        }
        const std::string path = kOld + entry.name;
        entry.bytes = "bytes of " + entry.name + " #" + std::to_string(index);
        switch (entry.kind) {
            case Kind::Setup:
            case Kind::Other:
                m_fs.addFile(path, entry.bytes);
                break;
            case Kind::Folder:
                m_fs.addFolder(path);
                break;
            case Kind::Pipe:
                m_fs.addPipe(path);
                break;
        }
        if (!carName.empty()) {
            const std::string extension = UpperCase(ExtensionOf(entry.name));
            entry.newPath = (extension == ".SET" ? kSetups : kColours) +
                            ReplaceAll(entry.name, carName, GetCarCode(carName));
            // Sometimes an earlier run left a copy there already.
            if (canReach(entry.newPath) && !m_fs.file(entry.newPath) && chance(0.3)) {
                const std::string earlier = "earlier copy of " + entry.name;
                m_fs.addFile(entry.newPath, earlier);
                m_earlierCopies[m_fs.pathKey(entry.newPath)].insert(earlier);
            }
        }
        m_entries.push_back(std::move(entry));
    }

    std::mt19937 m_random;
    InMemoryFileSystem m_fs;
    bool m_coloursExist = true;
    double m_faultChance = 0;
    double m_killChance = 0;
    std::optional<std::size_t> m_listingStop;
    std::vector<Entry> m_entries;
    std::map<std::string, std::set<std::string>> m_earlierCopies;
};

std::vector<unsigned> Seeds() {
    if (const char* replay = std::getenv("PARVANE_SEED")) {
        return {static_cast<unsigned>(std::strtoul(replay, nullptr, 10))};
    }
    std::vector<unsigned> seeds(kSeeds);
    for (unsigned i = 0; i < kSeeds; ++i) {
        seeds[i] = i + 1;
    }
    return seeds;
}

TEST(FaultPropertyTest, NoOriginalLostAndTheReportTellsTheTruth) {
    int faults = 0;
    int killedRuns = 0;
    for (const unsigned seed : Seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed) +
                     " (replay with PARVANE_SEED=" + std::to_string(seed) + ")");
        Scenario scenario(seed);
        RecordingView view(kRoot, scenario.autoDelete);
        const bool finished = scenario.run(view);
        killedRuns += finished ? 0 : 1;
        scenario.expectNothingLost();
        scenario.expectOnlyWholeCopies();
        scenario.expectTruthfulReport(view, finished);

        // Then the user runs it again on a sound file system, and it finishes the job.
        scenario.heal();
        RecordingView again(kRoot, scenario.autoDelete);
        ASSERT_TRUE(scenario.run(again));
        scenario.expectNothingLost();
        scenario.expectOnlyWholeCopies();
        scenario.expectComplete();
        faults += scenario.faultsInjected;
        if (HasFailure()) {
            return;
        }
    }
    std::printf("[ figures  ] %zu seeds, %d faults injected, %d runs killed, 0 files lost\n",
                Seeds().size(), faults, killedRuns);
}

}  // namespace
