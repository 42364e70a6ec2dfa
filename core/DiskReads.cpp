// SPDX-License-Identifier: MIT
#include "DiskReads.h"

#include <fcntl.h>
#include <linux/io_uring.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>

#include "PosixFiles.h"

namespace parvane {

namespace {

// Where the reads put their bytes, which nobody looks at. It lasts as long as the process, so
// that a read the system ends late never writes into memory given back.
constexpr std::size_t kSinkSize = std::size_t{64} * 1024;
alignas(4096) std::array<std::byte, kSinkSize> g_sink;

// Asks that wait to go together. The run asks 64 files ahead, so a batch still reaches the disk
// long before its first file is compared.
constexpr unsigned kBatch = 16;
constexpr unsigned kEntries = 64;

// A part of the ring that the system shares with this process.
class Mapping {
public:
    Mapping(int ring, std::size_t size, off_t offset)
        : m_size(size),
          m_address(::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, ring,
                           offset)) {}
    ~Mapping() {
        if (isMapped()) {
            ::munmap(m_address, m_size);
        }
    }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    bool isMapped() const { return m_address != MAP_FAILED; }
    template <typename T>
    T* at(std::uint32_t offset) const {
        return reinterpret_cast<T*>(static_cast<char*>(m_address) + offset);
    }

private:
    std::size_t m_size;
    void* m_address;
};

long EnterRing(int ring, unsigned toSubmit, unsigned toWaitFor) {
    return ::syscall(__NR_io_uring_enter, ring, toSubmit, toWaitFor,
                     toWaitFor > 0 ? IORING_ENTER_GETEVENTS : 0U, nullptr, 0);
}

}  // namespace

class DiskReads::Ring {
public:
    // Null where the system refuses io_uring, or is older than its plain reads.
    static std::unique_ptr<Ring> Open() {
        io_uring_params parameters{};
        Descriptor ring(static_cast<int>(::syscall(__NR_io_uring_setup, kEntries, &parameters)));
        // Plain reads came into io_uring with reads at the file's own position.
        if (!ring.isOpen() || (parameters.features & IORING_FEAT_RW_CUR_POS) == 0) {
            return nullptr;
        }
        auto opened = std::unique_ptr<Ring>(new Ring(std::move(ring), parameters));
        return opened->isMapped() ? std::move(opened) : nullptr;
    }

    void queue(int file, std::size_t size) {
        const unsigned tail = *m_submitTail;
        io_uring_sqe& entry = m_submitEntries[tail & m_submitMask];
        entry = io_uring_sqe{};
        entry.opcode = IORING_OP_READ;
        entry.fd = file;
        entry.addr = reinterpret_cast<std::uintptr_t>(g_sink.data());
        entry.len = static_cast<std::uint32_t>(std::min(size, kSinkSize));
        std::atomic_ref(*m_submitTail).store(tail + 1, std::memory_order_release);
        ++m_waiting;
    }

    // False where the system refused the batch: the ring is then of no more use.
    bool submit() {
        while (m_waiting > 0) {
            const long sent = EnterRing(m_ring.get(), m_waiting, 0);
            if (sent < 0 && errno == EINTR) {
                continue;
            }
            if (sent <= 0) {
                return false;
            }
            m_waiting -= static_cast<unsigned>(sent);
            m_underWay += static_cast<unsigned>(sent);
        }
        takeCompletions();
        return true;
    }

    bool settle() {
        if (!submit()) {
            return false;
        }
        while (m_underWay > 0) {
            if (EnterRing(m_ring.get(), 0, m_underWay) < 0 && errno != EINTR) {
                return false;
            }
            takeCompletions();
        }
        return true;
    }

private:
    Ring(Descriptor ring, const io_uring_params& parameters)
        : m_ring(std::move(ring)),
          m_submissions(m_ring.get(),
                        parameters.sq_off.array + parameters.sq_entries * sizeof(std::uint32_t),
                        IORING_OFF_SQ_RING),
          m_completions(m_ring.get(),
                        parameters.cq_off.cqes + parameters.cq_entries * sizeof(io_uring_cqe),
                        IORING_OFF_CQ_RING),
          m_entries(m_ring.get(), parameters.sq_entries * sizeof(io_uring_sqe), IORING_OFF_SQES) {
        if (!isMapped()) {
            return;
        }
        m_submitTail = m_submissions.at<std::uint32_t>(parameters.sq_off.tail);
        m_submitMask = *m_submissions.at<std::uint32_t>(parameters.sq_off.ring_mask);
        m_submitEntries = m_entries.at<io_uring_sqe>(0);
        // Each slot of the queue always names its own entry.
        std::uint32_t* const slots = m_submissions.at<std::uint32_t>(parameters.sq_off.array);
        for (std::uint32_t slot = 0; slot < parameters.sq_entries; ++slot) {
            slots[slot] = slot;
        }
        m_completionHead = m_completions.at<std::uint32_t>(parameters.cq_off.head);
        m_completionTail = m_completions.at<std::uint32_t>(parameters.cq_off.tail);
    }

    bool isMapped() const {
        return m_submissions.isMapped() && m_completions.isMapped() && m_entries.isMapped();
    }

    // Nothing is learnt from an ended read: what matters is only that it has ended.
    void takeCompletions() {
        const std::uint32_t head = *m_completionHead;
        const std::uint32_t tail =
            std::atomic_ref(*m_completionTail).load(std::memory_order_acquire);
        m_underWay -= tail - head;
        std::atomic_ref(*m_completionHead).store(tail, std::memory_order_release);
    }

    Descriptor m_ring;
    Mapping m_submissions;
    Mapping m_completions;
    Mapping m_entries;
    std::uint32_t* m_submitTail = nullptr;
    std::uint32_t m_submitMask = 0;
    io_uring_sqe* m_submitEntries = nullptr;
    std::uint32_t* m_completionHead = nullptr;
    std::uint32_t* m_completionTail = nullptr;
    unsigned m_waiting = 0;
    unsigned m_underWay = 0;
};

DiskReads::DiskReads() : m_ring(Ring::Open()) {}

// Reads still under way need no waiting for: they write into the sink, which stays.
DiskReads::~DiskReads() = default;

DiskReads::Ask DiskReads::ask(int file, std::size_t size) {
    const Ask number = m_asked++;
    if (!m_ring) {
        ::posix_fadvise(file, 0, 0, POSIX_FADV_WILLNEED);
        m_sent = m_asked;
        return number;
    }
    m_ring->queue(file, size);
    if (m_asked - m_sent >= kBatch) {
        sendWaiting();
    }
    return number;
}

void DiskReads::send(Ask ask) {
    if (ask >= m_sent) {
        sendWaiting();
    }
}

void DiskReads::settle() {
    if (m_ring && !m_ring->settle()) {
        m_ring.reset();
    }
    m_sent = m_asked;
}

void DiskReads::sendWaiting() {
    // A ring that refuses a batch is given up: the files after it are asked for one by one, and
    // those of the batch are read when they are compared.
    if (m_ring && !m_ring->submit()) {
        m_ring.reset();
    }
    m_sent = m_asked;
}

}  // namespace parvane
