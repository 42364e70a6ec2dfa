// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace parvane {

/// Has the disk read the first bytes of open files ahead of time, so that reading each of them
/// later finds its bytes in memory. The reads go to the disk in batches through io_uring, one
/// notification to the disk per batch: on a virtual disk a notification of its own costs a small
/// file about as much as its read. Where the system refuses io_uring, each file is asked for on
/// its own (`posix_fadvise`). What a read brings back is never looked at: it only fills memory.
class DiskReads {
public:
    /// The number of an ask, to send it on before its file is closed.
    using Ask = std::uint64_t;

    DiskReads();
    ~DiskReads();
    DiskReads(const DiskReads&) = delete;
    DiskReads& operator=(const DiskReads&) = delete;

    /// Asks for the first `size` bytes of `file`, a regular file opened for reading. The ask may
    /// wait for others to make a batch: `send` it before the file is closed.
    Ask ask(int file, std::size_t size);
    /// Makes sure the ask has gone to the system, waiting for no batch: its file is about to be
    /// read or closed.
    void send(Ask ask);
    /// Sends what waits, and waits until every read under way has ended, so that no file stays
    /// in use.
    void settle();

private:
    class Ring;

    void sendWaiting();

    // Null where io_uring is refused.
    std::unique_ptr<Ring> m_ring;
    Ask m_asked = 0;
    // Every ask numbered below this one has gone to the system.
    Ask m_sent = 0;
};

}  // namespace parvane
