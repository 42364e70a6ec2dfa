// SPDX-License-Identifier: MIT
// Thousands of seeded random runs over random old folders, with the file system failing listing,
// copy, rename, write-back, flush and delete steps at random, other programs saving over
// originals between their copy and their delete, another writer replacing copies with copies not
// yet on disk, and sometimes the run dying in the middle or the power failing. Some old folders
// are one folder with the setups folder; some hold links to the only copy of a setup; some new
// folders fold letter case (saying so or not; some, as exFAT may, beyond Unicode's folding, with
// a file id per spelling), and names hold letters of many scripts in either case; some old
// folders keep coarse times. After each run no original is lost, no new file holds anything but
// a whole copy, and the list and the report tell exactly what happened. A failing seed is
// printed; PARVANE_SEED=<seed> replays it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "CarCodes.h"
#include "Expect.h"
#include "InMemorySimulator.h"
#include "Migration.h"
#include "RecordingView.h"
#include "Text.h"

using namespace parvane;

namespace {

using Step = InMemoryFileSystem::Step;

constexpr int kSeeds = 4000;

// An exFAT whose upcase table maps the dotless ı to I takes ı, I and i for one letter.
const InMemoryFileSystem::WiderFolding kDotlessIAsI{{"I", "\xc4\xb1"}};

// Thrown by the file system to end the run the way a killed process would.
struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

// A plain setup or other file, a subfolder or pipe named like a setup, or a link to a new file.
enum class Kind { Setup, Other, Folder, Pipe, Link };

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
        AddRootAndOldFolder(m_fs);
        m_oneFolder = chance(0.15);
        if (m_oneFolder) {
            m_fs.linkFolder(kSetupsFolder, kOldFolder);
        } else {
            m_fs.addFolder(kSetupsFolder);
        }
        m_coloursExist = chance(0.85);
        if (m_coloursExist) {
            m_fs.addFolder(kColoursFolder);
        }
        for (const std::string& folder : {kSetupsFolder, kColoursFolder}) {
            if (!(m_oneFolder && folder == kSetupsFolder) && chance(0.25)) {
                const bool wider = chance(0.3);
                m_fs.setFoldsCase(folder, chance(0.5),
                                  wider ? kDotlessIAsI : InMemoryFileSystem::WiderFolding{});
                ++foldingFolders;
                widerFoldingFolders += wider ? 1 : 0;
            }
        }
        if (chance(0.2)) {
            m_fs.setCoarseTimes(kOldFolder);
        }
        if (chance(0.15)) {
            m_fs.setNoTrash(kSetupsFolder);
            m_foldersWithoutTrash.insert(kSetups);
        }
        const int count = pick(0, 14);
        for (int i = 0; i < count; ++i) {
            addEntry(i);
        }
        autoDelete = chance(0.5);
        m_faultChance = std::array{0.0, 0.05, 0.2, 0.5}[static_cast<std::size_t>(pick(0, 3))];
        m_killChance = chance(0.2) ? 0.05 : 0.0;
        m_powerCutChance = chance(0.15) ? 0.1 : 0.0;
        m_saveOverChance = chance(0.2) ? 0.3 : 0.0;
        m_saveAtTargetChance = chance(0.15) ? 0.3 : 0.0;
        m_replaceCopiesChance = chance(0.15) ? 0.3 : 0.0;
        if (chance(0.2)) {
            m_listingStop = static_cast<std::size_t>(pick(0, count + 2));
            m_fs.failListingAfter(*m_listingStop, "injected listing failure");
        }
        m_fs.setFaultHook([this](Step step, const std::string& path) -> std::optional<std::string> {
            if (chance(m_killChance)) {
                throw Killed();
            }
            if (chance(m_powerCutChance)) {
                m_fs.cutPower();
                ++powerCuts;
                throw Killed();
            }
            // Another program saves over an original as the run looks at it, or in the moment
            // before it is set aside to be deleted.
            if ((step == Step::Delete || step == Step::SetAside) && chance(m_saveOverChance)) {
                saveOver(path);
            }
            // Or it saves at a new path in the moment before the copy takes its place.
            if (step == Step::Rename && chance(m_saveAtTargetChance)) {
                saveAtTarget(path);
            }
            if (step == Step::Delete && chance(m_replaceCopiesChance)) {
                replaceCopies(path);
            }
            if (!chance(m_faultChance)) {
                return std::nullopt;
            }
            ++faultsInjected;
            switch (step) {
                case Step::Write:
                    return "injected write failure";
                case Step::Trash:
                    return "injected trash failure";
                case Step::Rename:
                    return "injected rename failure";
                case Step::WriteBack:
                    m_damaged.insert(key(path));
                    return "injected write-back failure";
                case Step::Flush:
                    return "injected flush failure";
                case Step::Delete:
                case Step::SetAside:
                    break;
            }
            return "injected delete failure";
        });
        faultsInjected += m_listingStop ? 1 : 0;
    }

    // Runs the migration; false when the run died in the middle.
    bool run(RecordingView& view) {
        m_trashedBefore = m_fs.trashed().size();
        try {
            RunMigration(view, m_fs);
            return true;
        } catch (const Killed&) {
            ++faultsInjected;
            return false;
        }
    }

    // Takes back the faults, and notes what stands in the new folders before the next run.
    void heal() {
        m_fs.clearFaults();
        m_standingBeforeRun.clear();
        for (const std::string& folder : {kSetupsFolder, kColoursFolder}) {
            for (const auto& path : m_fs.filesUnder(folder)) {
                m_standingBeforeRun[key(path)] = *m_fs.file(path);
            }
        }
    }

    // Every original's bytes stand at its old path or, whole, at its new path; an original that
    // another program saved over during the run keeps its newer bytes at the old path. The only
    // copy that an old entry links to is never replaced.
    void expectNothingLost() const {
        for (const auto& entry : m_entries) {
            if (entry.kind == Kind::Folder || entry.kind == Kind::Pipe) {
                continue;
            }
            const bool atOld = m_fs.file(kOld + entry.name) == entry.bytes;
            const bool atNew = !entry.newPath.empty() && m_fs.file(entry.newPath) == entry.bytes;
            EXPECT_TRUE(atOld || atNew) << "lost: " << entry.name;
        }
        for (const auto& [path, linked] : m_linkedCopies) {
            // Once its link is migrated and gone, it is a new file like any other.
            if (m_fs.hasEntry(linked.linkPath)) {
                EXPECT_EQ(m_fs.file(path), linked.bytes) << "replaced: " << path;
            }
        }
        // A file that stood at a new path, such as a setup the user tuned there or one another
        // program saved there during a run, stays there or goes to the trash.
        std::vector<std::pair<std::string, std::string>> atNewPaths(m_earlierFiles.begin(),
                                                                    m_earlierFiles.end());
        atNewPaths.insert(atNewPaths.end(), m_savedAtTargets.begin(), m_savedAtTargets.end());
        for (const auto& [newKey, earlier] : atNewPaths) {
            const auto kept = [&](const std::pair<std::string, std::string>& file) {
                return key(file.first) == newKey && file.second == earlier;
            };
            std::vector<std::pair<std::string, std::string>> standing;
            for (const std::string& folder : {kSetupsFolder, kColoursFolder}) {
                for (const auto& path : m_fs.filesUnder(folder)) {
                    standing.emplace_back(path, *m_fs.file(path));
                }
            }
            EXPECT_TRUE(std::ranges::any_of(standing, kept) ||
                        std::ranges::any_of(m_fs.trashed(), kept))
                << "lost the earlier file at " << newKey;
        }
    }

    // Each file in the new folders is an earlier run's copy, the only copy an old entry links to,
    // or a whole copy of an original that goes there; nothing else, no partial or temporary file.
    // Where the setups folder is the old folder, only the colours folder can be told apart.
    void expectOnlyWholeCopies() const {
        std::map<std::string, std::set<std::string>> allowed = m_earlierCopies;
        for (const auto& entry : m_entries) {
            if (!entry.newPath.empty()) {
                allowed[key(entry.newPath)].insert(entry.bytes);
            }
        }
        for (const auto& [path, linked] : m_linkedCopies) {
            allowed[key(path)].insert(linked.bytes);
        }
        for (const auto& [path, bytes] : m_savedOver) {
            allowed[key(path)].insert(bytes);
        }
        for (const auto& [newKey, bytes] : m_savedAtTargets) {
            allowed[newKey].insert(bytes);
        }
        // A copy whose bytes the disk refused is empty; its line says so, and its original stays.
        for (const auto& path : m_damaged) {
            allowed[path].insert("");
        }
        for (const std::string& folder : {kSetupsFolder, kColoursFolder}) {
            if (m_oneFolder && folder == kSetupsFolder) {
                continue;
            }
            for (const auto& path : m_fs.filesUnder(folder)) {
                const auto bytes = allowed.find(key(path));
                ASSERT_NE(bytes, allowed.end()) << "unexpected file: " << path;
                EXPECT_TRUE(bytes->second.contains(*m_fs.file(path))) << "damaged: " << path;
            }
        }
        EXPECT_EQ(m_fs.deletesBeforeDurable(), 0);
    }

    // One record per setup or colour entry the listing gave, in its order; the summary counts
    // what the file system did, and the files the run did not copy.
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
        ASSERT_LE(view.records.size(), listed.size());
        if (finished) {
            ASSERT_EQ(view.records.size(), listed.size());
        }
        std::uint64_t updated = 0;
        std::uint64_t deleted = 0;
        std::uint64_t skipped = 0;
        std::uint64_t notFlushed = 0;
        std::uint64_t trashed = 0;
        for (std::size_t i = 0; i < view.records.size(); ++i) {
            const FileRecord& record = view.records[i];
            EXPECT_EQ(record.oldPath, listed[i]);
            trashed += record.earlierFileTrashed ? 1 : 0;
            notFlushed += record.outcome == FileOutcome::CopyNotFlushed ? 1 : 0;
            if (!WasCopied(record.outcome)) {
                ++skipped;
            } else {
                ++updated;
                deleted += record.outcome == FileOutcome::CopiedAndDeleted ? 1 : 0;
            }
        }
        const auto copies = static_cast<std::uint64_t>(m_fs.copiesMade());
        const auto deletes = static_cast<std::uint64_t>(m_fs.deletesMade());
        const auto trashedNow = m_fs.trashed().size() - m_trashedBefore;
        if (!finished) {
            // A run may die between a copy and its record.
            EXPECT_LE(copies, updated + 1);
            EXPECT_EQ(view.listingStops, std::vector<std::string>{});
            // The report, where the run got as far as giving one, says that it stopped.
            EXPECT_LE(view.summaries.size(), 1U);
            for (const RunSummary& summary : view.summaries) {
                EXPECT_TRUE(summary.stoppedByFailure);
                EXPECT_EQ(summary.updated, updated);
            }
            EXPECT_EQ(std::ranges::count(view.calls, "end"), 1) << "the list update never ended";
            return;
        }
        // A copy that could not be flushed was made but does not count as made.
        EXPECT_EQ(updated + notFlushed, copies);
        EXPECT_EQ(deleted, deletes);
        EXPECT_EQ(trashed, trashedNow);
        const std::string listingFailure = listingStopped ? "injected listing failure" : "";
        EXPECT_EQ(view.listingStops,
                  listingStopped ? std::vector{listingFailure} : std::vector<std::string>{});
        EXPECT_EQ(view.summaries, OneReport({.updated = updated,
                                             .deleted = deletes,
                                             .skipped = skipped,
                                             .trashed = trashed,
                                             .listingFailure = listingFailure}));
    }

    // After a run without faults every setup that can go is at its new path, unless another
    // entry of the folder has the same new path, or the new path holds a file the run must not
    // replace (a read-only one, or one an old entry links to), or old and new are one folder.
    void expectComplete() const {
        std::map<std::string, int> sharers;
        for (const auto& entry : m_entries) {
            if (!entry.newPath.empty()) {
                ++sharers[key(entry.newPath)];
            }
        }
        for (const auto& entry : m_entries) {
            const std::string newKey = entry.newPath.empty() ? "" : key(entry.newPath);
            if (entry.kind == Kind::Setup && !entry.newPath.empty() && sharers[newKey] == 1 &&
                canReach(entry.newPath) && !m_untouchable.contains(newKey) &&
                !isProtected(newKey, entry.bytes) && !staysForWantOfTrash(newKey, entry) &&
                !(m_oneFolder && entry.newPath.starts_with(kSetups))) {
                EXPECT_EQ(m_fs.file(entry.newPath), entry.bytes) << "not migrated: " << entry.name;
                EXPECT_EQ(m_fs.file(kOld + entry.name).has_value(), !autoDelete) << entry.name;
            }
        }
    }

    bool oneFolder() const { return m_oneFolder; }
    int linkedCopies() const { return static_cast<int>(m_linkedCopies.size()); }
    int trashedFiles() const { return static_cast<int>(m_fs.trashed().size()); }

    bool autoDelete = false;
    int faultsInjected = 0;
    int powerCuts = 0;
    int savesOver = 0;
    int savesAtTargets = 0;
    int copiesReplaced = 0;
    int foldingFolders = 0;
    int widerFoldingFolders = 0;

private:
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    template <typename T>
    const T& oneOf(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(pick(0, static_cast<int>(values.size()) - 1))];
    }

    // A capital or a small letter of a script beyond ASCII, Latin-1 and basic Greek and
    // Cyrillic; or the capital I or the Turkish dotless ı, which `FoldCase` keeps apart and
    // some exFAT disks take for one.
    std::string letterInEitherCase() {
        static const std::vector<std::pair<std::string, std::string>> kLetters{
            {"\xce\x86", "\xce\xac"},          // Greek with tonos: Ά ά
            {"\xe1\xba\xa0", "\xe1\xba\xa1"},  // Vietnamese: Ạ ạ
            {"\xc7\x8d", "\xc7\x8e"},          // Latin Extended-B: Ǎ ǎ
            {"\xef\xbc\xa1", "\xef\xbd\x81"},  // fullwidth: Ａ ａ
            {"\xe2\x85\xa0", "\xe2\x85\xb0"},  // Roman numeral: Ⅰ ⅰ
            {"\xe2\x92\xb6", "\xe2\x93\x90"},  // circled: Ⓐ ⓐ
            {"\xd1\xa0", "\xd1\xa1"},          // Cyrillic extended: Ѡ ѡ
            {"\xd4\xb1", "\xd5\xa1"},          // Armenian: Ա ա
            {"\xe2\xb0\x80", "\xe2\xb0\xb0"},  // Glagolitic: Ⰰ ⰰ
            {"\xe2\xb2\x80", "\xe2\xb2\x81"},  // Coptic: Ⲁ ⲁ
            {"I", "\xc4\xb1"},                 // I ı
        };
        const auto& [capital, small] = oneOf(kLetters);
        return chance(0.5) ? capital : small;
    }

    // Another program saves a newer setup over a plain original, in place or as a new file,
    // just before the run deletes it.
    void saveAtTarget(const std::string& newPath) {
        const std::string bytes =
            "saved at the new path by another program " + std::to_string(++savesAtTargets);
        m_fs.addFile(newPath, bytes);
        m_savedAtTargets.emplace_back(key(newPath), bytes);
    }

    void saveOver(const std::string& oldPath) {
        const auto entry = std::ranges::find_if(m_entries, [&](const Entry& candidate) {
            return kOld + candidate.name == oldPath && candidate.kind == Kind::Setup;
        });
        if (entry == m_entries.end()) {
            return;
        }
        // The copy already made holds the bytes as they were.
        m_savedOver.emplace_back(entry->newPath, entry->bytes);
        // Longer, or rewritten with the same size, which only the bytes can tell on coarse times.
        if (chance(0.5)) {
            entry->bytes = "newer " + entry->bytes;
        } else {
            entry->bytes.front() = entry->bytes.front() == 'N' ? 'n' : 'N';
        }
        if (chance(0.5)) {
            m_fs.changeFile(oldPath, entry->bytes);
        } else {
            m_fs.addFile(oldPath, entry->bytes);
        }
        ++savesOver;
    }

    // Another run, or another program, replaces the copies of originals not yet deleted with
    // copies of its own, which are not yet on disk.
    void replaceCopies(const std::string& deletingPath) {
        for (const auto& entry : m_entries) {
            if (entry.kind == Kind::Setup && !entry.newPath.empty() &&
                kOld + entry.name != deletingPath && m_fs.file(kOld + entry.name) &&
                m_fs.file(entry.newPath) == entry.bytes && chance(0.5)) {
                m_fs.addUnflushedFile(entry.newPath, entry.bytes);
                ++copiesReplaced;
            }
        }
    }

    // A read-only file at the new path is the user's, unless it already holds the setup's bytes.
    bool isProtected(const std::string& newKey, const std::string& bytes) const {
        const auto readOnly = m_readOnlyCopies.find(newKey);
        return readOnly != m_readOnlyCopies.end() && readOnly->second != bytes;
    }

    // The key of a new path: equal for the paths that reach one file.
    std::string key(const std::string& path) const { return m_fs.entryKey(path); }

    // A file with other bytes stood at the new path before the last run, in a folder whose files
    // no trash takes.
    bool staysForWantOfTrash(const std::string& newKey, const Entry& entry) const {
        const auto standing = m_standingBeforeRun.find(newKey);
        // A copy whose bytes the disk refused holds other bytes there, whatever memory shows.
        return standing != m_standingBeforeRun.end() && !standing->second.empty() &&
               (standing->second != entry.bytes || m_damaged.contains(newKey)) &&
               std::ranges::any_of(m_foldersWithoutTrash, [&entry](const std::string& folder) {
                   return entry.newPath.starts_with(folder);
               });
    }

    bool canReach(const std::string& newPath) const {
        return m_coloursExist || !newPath.starts_with(kColours);
    }

    void addEntry(int index) {
        static const std::vector<std::string> kKnown{
            "XR GT", "xr gt", "XR GT TURBO", "RA", "ra", "FZ50", "LX4", "UF 1000", "BMW SAUBER"};
        // "XRG" is a code, not a name: such a file holds the new name of an XR GT setup.
        static const std::vector<std::string> kUnknown{"NOPE", "", "XR  GT", "Formula", "XRG"};
        // "_xrg" and "_XRG" give new names that differ only in case from "XR GT" setups; the
        // Turkish "red" in small letters and in capitals differs beyond Unicode's folding.
        static const std::vector<std::string> kSuffixes{
            "_race",   "_quali", "_a",
            "_race 2", "_xrg",   "_XRG",
            "_Ra",     "_RA",    "_k\xc4\xb1rm\xc4\xb1z\xc4\xb1",
            "_KIRMIZI"};
        static const std::vector<std::string> kExtensions{".set", ".col", ".SET", ".Col"};
        const auto suffix = [this] {
            return chance(0.6) ? oneOf(kSuffixes) : "_" + letterInEitherCase();
        };

        Entry entry{.name = {}, .kind = Kind::Setup, .bytes = {}, .newPath = {}};
        const int shape = pick(0, 10);
        std::string carName = oneOf(kKnown);
        if (shape <= 5 || (shape == 10 && m_oneFolder)) {
            entry.name = carName + suffix() + oneOf(kExtensions);
        } else if (shape == 6) {
            carName.clear();
            entry.name = oneOf(kUnknown) + suffix() + oneOf(kExtensions);
        } else if (shape == 7) {
            carName.clear();
            entry.kind = Kind::Other;
            entry.name = carName + "notes " + std::to_string(index) + ".txt";
        } else if (shape == 10) {
            entry.kind = Kind::Link;
            entry.name = carName + suffix() + ".set";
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
        if (!carName.empty()) {
            const std::string extension = UpperCase(ExtensionOf(entry.name));
            entry.newPath = (extension == ".SET" ? kSetups : kColours) +
                            ReplaceAll(entry.name, carName, GetCarCode(carName));
        }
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
            case Kind::Link: {
                // A link to the only copy of a setup in the new folder: its own new path, or
                // the new path of another setup.
                const std::string linked =
                    chance(0.5) ? entry.newPath
                                : kSetups + GetCarCode(oneOf(kKnown)) + suffix() + ".set";
                if (m_fs.file(linked) || m_fs.isFolder(linked)) {
                    return;
                }
                entry.bytes = "only copy at " + linked;
                m_fs.addFile(linked, entry.bytes);
                m_fs.addLink(path, linked);
                m_linkedCopies[linked] = {.bytes = entry.bytes, .linkPath = path};
                m_untouchable.insert(key(linked));
                break;
            }
        }
        // Sometimes an earlier run left a copy there already, which the user may have made
        // read-only.
        if (!entry.newPath.empty() && canReach(entry.newPath) && !m_fs.file(entry.newPath) &&
            !(m_oneFolder && entry.newPath.starts_with(kSetups)) && chance(0.3)) {
            // An earlier copy, or one that already holds exactly this setup.
            const std::string earlier = chance(0.7) ? "earlier copy of " + entry.name : entry.bytes;
            m_fs.addFile(entry.newPath, earlier);
            m_earlierCopies[key(entry.newPath)].insert(earlier);
            m_earlierFiles[key(entry.newPath)] = earlier;
            if (chance(0.2)) {
                m_fs.setReadOnly(entry.newPath);
                m_readOnlyCopies[key(entry.newPath)] = earlier;
            }
        }
        m_entries.push_back(std::move(entry));
    }

    std::mt19937 m_random;
    InMemoryFileSystem m_fs;
    bool m_oneFolder = false;
    bool m_coloursExist = true;
    double m_faultChance = 0;
    double m_killChance = 0;
    double m_powerCutChance = 0;
    double m_saveOverChance = 0;
    double m_saveAtTargetChance = 0;
    double m_replaceCopiesChance = 0;
    std::optional<std::size_t> m_listingStop;
    std::vector<Entry> m_entries;
    std::map<std::string, std::set<std::string>> m_earlierCopies;
    // The file that stood at each new path (key) before the first run.
    std::map<std::string, std::string> m_earlierFiles;
    // The new folders, with their separator, whose files no trash takes.
    std::set<std::string> m_foldersWithoutTrash;
    std::size_t m_trashedBefore = 0;
    // The files in the new folders (keys) when the faults were taken back, and their bytes.
    std::map<std::string, std::string> m_standingBeforeRun;
    // The only copies of setups that old entries link to, by path.
    struct LinkedCopy {
        std::string bytes;
        std::string linkPath;
    };
    std::map<std::string, LinkedCopy> m_linkedCopies;
    // The bytes an original had when it was copied, before another program saved over it.
    std::vector<std::pair<std::string, std::string>> m_savedOver;
    // What another program saved at new paths (keys) during a run.
    std::vector<std::pair<std::string, std::string>> m_savedAtTargets;
    // New paths (keys) that hold a file the run must not replace.
    std::set<std::string> m_untouchable;
    // The read-only files at new paths (keys), and their bytes.
    std::map<std::string, std::string> m_readOnlyCopies;
    // Copies (keys) whose bytes the disk refused at write-back.
    std::set<std::string> m_damaged;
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
    int powerCuts = 0;
    int savesOver = 0;
    int savesAtTargets = 0;
    int oneFolder = 0;
    int linkedCopies = 0;
    int foldingFolders = 0;
    int widerFoldingFolders = 0;
    int copiesReplaced = 0;
    int trashed = 0;
    for (const unsigned seed : Seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed) +
                     " (replay with PARVANE_SEED=" + std::to_string(seed) + ")");
        Scenario scenario(seed);
        RecordingView view(kRoot, scenario.autoDelete);
        const bool finished = scenario.run(view);
        killedRuns += finished ? 0 : 1;
        scenario.expectNothingLost();
        // A power cut leaves copies that were not yet on disk empty; the next run replaces them.
        if (scenario.powerCuts == 0) {
            scenario.expectOnlyWholeCopies();
        }
        scenario.expectTruthfulReport(view, finished);

        // Then the user runs it again on a sound file system, and it finishes the job.
        scenario.heal();
        RecordingView again(kRoot, scenario.autoDelete);
        ASSERT_TRUE(scenario.run(again));
        scenario.expectNothingLost();
        scenario.expectOnlyWholeCopies();
        scenario.expectComplete();
        faults += scenario.faultsInjected;
        powerCuts += scenario.powerCuts;
        savesOver += scenario.savesOver;
        savesAtTargets += scenario.savesAtTargets;
        oneFolder += scenario.oneFolder() ? 1 : 0;
        linkedCopies += scenario.linkedCopies();
        foldingFolders += scenario.foldingFolders;
        widerFoldingFolders += scenario.widerFoldingFolders;
        copiesReplaced += scenario.copiesReplaced;
        trashed += scenario.trashedFiles();
        if (HasFailure()) {
            return;
        }
    }
    std::printf(
        "[ figures  ] %zu seeds, %d faults injected, %d runs killed (%d by a power cut), %d "
        "originals saved over between copy and delete, %d files saved at a new path just before "
        "the copy took its place, %d old folders that are the setups folder, "
        "%d links to the only copy of a setup, %d new folders that fold case (%d of them beyond "
        "Unicode's folding), %d copies replaced by another writer, %d files with other bytes at a "
        "new path sent to the trash, 0 files lost\n",
        Seeds().size(), faults, killedRuns, powerCuts, savesOver, savesAtTargets, oneFolder,
        linkedCopies, foldingFolders, widerFoldingFolders, copiesReplaced, trashed);
}

}  // namespace
