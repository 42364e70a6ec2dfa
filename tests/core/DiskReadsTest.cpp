// SPDX-License-Identifier: MIT
// Reads asked for ahead: after they settle, each file's first bytes are in memory, read from the
// disk, with io_uring and where the system refuses it.
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "DiskReads.h"
#include "PosixFiles.h"
#include "TableRow.h"

using namespace parvane;
namespace fs = std::filesystem;

namespace {

// How much of the file's first page-sized parts memory holds, in bytes of the file.
std::size_t BytesInMemory(int file, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* const mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0);
    if (mapped == MAP_FAILED) {
        return 0;
    }
    std::vector<unsigned char> resident((size + page - 1) / page);
    std::size_t bytes = 0;
    if (::mincore(mapped, size, resident.data()) == 0) {
        for (std::size_t index = 0; index < resident.size() && (resident[index] & 1) != 0;
             ++index) {
            bytes = std::min(size, (index + 1) * page);
        }
    }
    ::munmap(mapped, size);
    return bytes;
}

// Makes io_uring unknown to this process, as some sandboxes and kernels do.
bool RefuseIoUring() {
    std::array filter{
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_io_uring_setup, 0, 1),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = filter.size(), .filter = filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

struct Files : TableRow<Files> {
    std::size_t count;
    std::size_t size;
    // Of each file, what memory holds after its read settled.
    std::size_t bytesRead;
};

class FilesOnDisk : public testing::Test {
protected:
    FilesOnDisk()
        : m_folder(fs::temp_directory_path() /
                   ("parvane-reads-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_folder);
    }
    ~FilesOnDisk() override { fs::remove_all(m_folder); }

    // Files on the disk and nowhere in memory, open for reading; empty where the file system
    // keeps its files in memory (tmpfs), with the reason in `m_cannot`.
    std::vector<Descriptor> filesOnlyOnDisk(std::size_t count, std::size_t size) {
        std::vector<Descriptor> files;
        for (std::size_t index = 0; index < count; ++index) {
            const fs::path path = m_folder / ("file " + std::to_string(index));
            std::ofstream(path, std::ios::binary)
                << std::string(size, static_cast<char>('a' + index % 26));
            Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
            ::fdatasync(file.get());
            ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_DONTNEED);
            if (BytesInMemory(file.get(), size) != 0) {
                m_cannot = "memory keeps the files of " + m_folder.string() + " (a tmpfs?)";
                return {};
            }
            files.push_back(std::move(file));
        }
        return files;
    }

    // Whether every file's asked-for bytes are in memory once the reads settled, or at the latest
    // after `patience`: a read asked for with posix_fadvise ends when the disk is done with it.
    bool allArrive(const Files& shape, std::chrono::seconds patience = {}) {
        const std::vector<Descriptor> files = filesOnlyOnDisk(shape.count, shape.size);
        DiskReads reads;
        for (const Descriptor& file : files) {
            reads.ask(file.get(), shape.size);
        }
        reads.settle();
        const auto inMemory = [&shape](const Descriptor& file) {
            return BytesInMemory(file.get(), shape.size) >= shape.bytesRead;
        };
        const auto giveUp = std::chrono::steady_clock::now() + patience;
        while (!std::ranges::all_of(files, inMemory)) {
            if (std::chrono::steady_clock::now() >= giveUp) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return files.size() == shape.count;
    }

    fs::path m_folder;
    std::string m_cannot;
};

class DiskReadsTest : public FilesOnDisk, public testing::WithParamInterface<Files> {};

// One ask, fewer than a batch, a batch, one more, and many batches; an empty file, and one
// larger than what is asked ahead.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DiskReadsTest,
    testing::Values(Files{{"One"}, 1, 1500, 1500}, Files{{"LessThanABatch"}, 15, 1500, 1500},
                    Files{{"ABatch"}, 16, 1500, 1500}, Files{{"ABatchAndOne"}, 17, 1500, 1500},
                    Files{{"ManyBatches"}, 100, 1500, 1500}, Files{{"Empty"}, 1, 0, 0},
                    Files{{"Large"}, 3, 300 * 1024, 64 * 1024}),
    ByLabel());

TEST_P(DiskReadsTest, EveryAskedFileIsInMemoryOnceTheReadsSettle) {
    const bool arrived = allArrive(GetParam());
    if (!m_cannot.empty()) {
        GTEST_SKIP() << m_cannot;
    }
    EXPECT_TRUE(arrived);
}

TEST_P(DiskReadsTest, EveryAskedFileIsInMemoryWhereTheSystemRefusesIoUring) {
    if (filesOnlyOnDisk(1, 1).empty()) {
        GTEST_SKIP() << m_cannot;
    }
    // In a process of its own, which the refusal does not outlive.
    EXPECT_EXIT(
        std::exit(RefuseIoUring() && allArrive(GetParam(), std::chrono::seconds(30)) ? 0 : 1),
        testing::ExitedWithCode(0), "");
}

// A file is closed as soon as its read has been sent, and its number given to the next file
// opened: the read must still be of the file it was asked for.
TEST_F(FilesOnDisk, AReadSentBeforeItsFileClosesReadsThatFile) {
    std::vector<Descriptor> files = filesOnlyOnDisk(2, 1500);
    if (files.empty()) {
        GTEST_SKIP() << m_cannot;
    }
    const fs::path asked = m_folder / "file 0";
    const fs::path next = m_folder / "file 1";
    files.clear();
    DiskReads reads;
    {
        const Descriptor file(::open(asked.c_str(), O_RDONLY | O_CLOEXEC));
        reads.send(reads.ask(file.get(), 1500));
    }
    const Descriptor nextFile(::open(next.c_str(), O_RDONLY | O_CLOEXEC));
    reads.settle();
    const Descriptor askedFile(::open(asked.c_str(), O_RDONLY | O_CLOEXEC));
    EXPECT_EQ(BytesInMemory(askedFile.get(), 1500), 1500U);
    EXPECT_EQ(BytesInMemory(nextFile.get(), 1500), 0U);
}

}  // namespace
