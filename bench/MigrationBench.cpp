// Times the migration run on real folders against the floor: a bare loop over the same folder
// that copies (and deletes) each file with the platform's calls and no name logic at all.
// Usage: migration_bench [work folder [file counts...]]
//        (defaults: ./bench-data, removed at the end; 1000 10000 100000 files)
#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Migration.h"
#include "MigrationView.h"
#include "NativeFileSystem.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileSize = 1500;
constexpr std::array<const char*, 6> kCars{"XR GT TURBO", "RA",      "FZ50",
                                           "BMW SAUBER",  "UF 1000", "LX4"};

class SilentView final : public MigrationView {
public:
    SilentView(std::string root, bool deleteOriginals)
        : m_root(std::move(root)), m_autoDelete(deleteOriginals) {}
    std::string rootText() const override { return m_root; }
    bool autoDelete() const override { return m_autoDelete; }
    void beginListUpdate() override {}
    void clearList() override {}
    void appendRecord(const FileRecord&) override {}
    void appendListingStopped(const std::string&) override {}
    void endListUpdate() override {}
    bool keepGoing(const RunProgress&) override { return true; }
    void showReport(const RunSummary&) override {}
    void showError(const std::string&) override {}

private:
    std::string m_root;
    bool m_autoDelete;
};

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::perror(what.c_str());
        std::exit(1);
    }
}

// A simulator root whose old folder holds `count` setups and colour schemes. The files live in a
// pristine folder and are hard-linked into the old folder before each pass, so resetting is cheap.
class Tree {
public:
    Tree(const fs::path& base, std::size_t count)
        : m_root(base / ("sim-" + std::to_string(count))), m_pristine(m_root / "pristine") {
        for (const char* folder : {"pristine", "data/settings", "data/setups", "data/colours"}) {
            fs::create_directories(m_root / folder);
        }
        const std::string bytes(kFileSize, 's');
        for (std::size_t i = 0; i < count; ++i) {
            const std::string name = std::string(kCars[i % kCars.size()]) + "_lap " +
                                     std::to_string(i) + (i % 4 == 0 ? ".col" : ".set");
            std::ofstream(m_pristine / name, std::ios::binary) << bytes;
            m_names.push_back(name);
        }
    }
    ~Tree() { fs::remove_all(m_root); }

    std::string root() const { return m_root.string(); }
    std::string old() const { return (m_root / "data" / "settings").string() + "/"; }
    std::string setups() const { return (m_root / "data" / "setups").string() + "/"; }

    // Empties the new folders and puts every original back into the old folder.
    void reset() const {
        for (const char* folder : {"data/settings", "data/setups", "data/colours"}) {
            fs::remove_all(m_root / folder);
            fs::create_directories(m_root / folder);
        }
        for (const auto& name : m_names) {
            Check(::link((m_pristine / name).c_str(), (old() + name).c_str()) == 0, "link");
        }
        ::sync();
    }

private:
    fs::path m_root;
    fs::path m_pristine;
    std::vector<std::string> m_names;
};

// The floor: list the folder, copy each file to the same name in one destination folder with
// open, sendfile and close, and unlink it when asked.
void Floor(const Tree& tree, bool deleteOriginals) {
    const std::string old = tree.old();
    const std::string target = tree.setups();
    DIR* folder = ::opendir(old.c_str());
    Check(folder != nullptr, "opendir");
    std::string source = old;
    std::string copy = target;
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        source.resize(old.size());
        source += entry->d_name;
        copy.resize(target.size());
        copy += entry->d_name;
        const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        Check(in >= 0 && out >= 0, "open");
        while (::sendfile(out, in, nullptr, 1 << 20) > 0) {
        }
        ::close(in);
        ::close(out);
        if (deleteOriginals) {
            ::unlink(source.c_str());
        }
    }
    ::closedir(folder);
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path base = fs::absolute(argc > 1 ? argv[1] : "bench-data");
    std::printf("%8s %7s %10s %10s %9s %10s %10s\n", "files", "delete", "run ms", "floor ms",
                "run/floor", "cp ms", "run us/f");
    std::vector<std::size_t> counts{1000, 10000, 100000};
    if (argc > 2) {
        counts.clear();
        for (int i = 2; i < argc; ++i) {
            counts.push_back(std::stoul(argv[i]));
        }
    }
    NativeFileSystem fileSystem;
    for (const std::size_t count : counts) {
        const Tree tree(base, count);
        const int passes = count >= 100000 ? 3 : 9;
        for (const bool deleteOriginals : {false, true}) {
            std::vector<double> runs;
            std::vector<double> floors;
            std::vector<double> copies;
            const auto timeRun = [&] {
                tree.reset();
                SilentView view(tree.root(), deleteOriginals);
                runs.push_back(Seconds([&] { RunMigration(view, fileSystem); }));
            };
            const auto timeFloor = [&] {
                tree.reset();
                floors.push_back(Seconds([&] { Floor(tree, deleteOriginals); }));
            };
            for (int pass = 0; pass < passes; ++pass) {
                // Taking turns to go first keeps the disk's background writing from favouring one.
                if (pass % 2 == 0) {
                    timeRun();
                    timeFloor();
                } else {
                    timeFloor();
                    timeRun();
                }
                tree.reset();
                const std::string cp = "cp -r '" + tree.old() + ".' '" + tree.setups() + "'";
                copies.push_back(Seconds([&] { Check(std::system(cp.c_str()) == 0, "cp"); }));
            }
            const double run = Median(runs);
            const double floor = Median(floors);
            std::printf("%8zu %7s %10.1f %10.1f %9.3f %10.1f %10.2f\n", count,
                        deleteOriginals ? "on" : "off", run * 1e3, floor * 1e3, run / floor,
                        Median(copies) * 1e3, run * 1e6 / static_cast<double>(count));
            std::fflush(stdout);
        }
    }
    fs::remove_all(base);
    return 0;
}
