// SPDX-License-Identifier: MIT
#pragma once

// File systems of their own for tests that need them: image files on loop devices, mounts, and
// the programs that make them. Most of this needs root; tests skip themselves where the machine
// refuses.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace parvane {

namespace fs = std::filesystem;

// Stops a file system as a power cut would; older kernel headers lack it.
#ifndef FS_IOC_SHUTDOWN
#define FS_IOC_SHUTDOWN _IOR('X', 125, __u32)
#endif
// Drops what the journal has not committed, as a power cut does, instead of writing it first.
#ifndef FS_SHUTDOWN_FLAGS_NOLOGFLUSH
#define FS_SHUTDOWN_FLAGS_NOLOGFLUSH 2
#endif

// Stops the file system under the folder at once, as a power cut does: whatever its journal has
// not committed is lost. Returns 0, or the error number where the file system cannot do that.
inline int CutPower(const fs::path& mountPoint) {
    const int folder = ::open(mountPoint.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::uint32_t flags = FS_SHUTDOWN_FLAGS_NOLOGFLUSH;
    const int error = folder >= 0 && ::ioctl(folder, FS_IOC_SHUTDOWN, &flags) == 0 ? 0 : errno;
    if (folder >= 0) {
        ::close(folder);
    }
    return error;
}

// Mounts for one test and unmounts at its end.
class Mount {
public:
    Mount(const char* source, const fs::path& target, const char* type, unsigned long flags,
          const char* options)
        : m_target(target), m_mounted(::mount(source, target.c_str(), type, flags, options) == 0) {}
    ~Mount() {
        if (m_mounted) {
            ::umount2(m_target.c_str(), MNT_DETACH);
        }
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    bool mounted() const { return m_mounted; }
    // Unmounts now rather than lazily, so that the file system is gone, not merely out of sight,
    // and its device can be mounted afresh.
    bool unmount() {
        m_mounted = m_mounted && ::umount2(m_target.c_str(), 0) != 0;
        return !m_mounted;
    }

private:
    fs::path m_target;
    bool m_mounted;
};

// Runs a program and waits for it: its standard output when it exits with 0, else nothing. Its
// errors go to the test's own output, where the cause of a skip can be read.
inline std::optional<std::string> Output(std::vector<std::string> command) {
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    std::vector<char*> arguments;
    for (auto& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::execvp(arguments[0], arguments.data());
        ::_exit(127);
    }
    ::close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(output[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

// The bytes of a file; empty when it cannot be read.
inline std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A fresh folder for one test, removed with all it holds at the end.
class ScratchFolder {
public:
    ScratchFolder()
        : m_path(fs::temp_directory_path() /
                 ("parvane-disk-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// An image file attached to a free loop device for one test and detached at its end, so that the
// test has a disk of its own to cut the power of.
class LoopDevice {
public:
    explicit LoopDevice(const fs::path& image) {
        if (const auto shown = Output({"losetup", "--find", "--show", image.string()})) {
            m_device = shown->substr(0, shown->find('\n'));
        }
    }
    ~LoopDevice() {
        if (attached()) {
            Output({"losetup", "--detach", m_device});
        }
    }
    LoopDevice(const LoopDevice&) = delete;
    LoopDevice& operator=(const LoopDevice&) = delete;

    bool attached() const { return !m_device.empty(); }
    const std::string& device() const { return m_device; }

private:
    std::string m_device;
};

// A file system of its own kind for one test, on an image file in a scratch folder: made,
// mounted, and taken down again at the end.
class ImageDisk {
public:
    // Makes an image of the given size (none: takes the image as it is) and the file system in it
    // with `make` (the image path is appended), then mounts it with `mount` (the device or image,
    // then the mount point, are appended); a FUSE program mounts and is ended by unmounting.
    // `onLoop` puts the image on a loop device first.
    ImageDisk(const fs::path& image, std::optional<std::uintmax_t> size,
              std::vector<std::string> make, std::vector<std::string> mount, bool onLoop)
        : m_mountPoint(image.parent_path() / "mounted") {
        if (size) {
            std::ofstream(image, std::ios::binary).close();
            fs::resize_file(image, *size);
        }
        fs::create_directories(m_mountPoint);
        m_device = image.string();
        if (onLoop) {
            m_loop.emplace(image);
            if (!m_loop->attached()) {
                m_problem = "cannot attach an image to a loop device here";
                return;
            }
            m_device = m_loop->device();
        }
        make.push_back(m_device);
        if (!Output(make)) {
            m_problem = "cannot make the file system: " + make.front() + " failed or is missing";
            return;
        }
        m_mountCommand = std::move(mount);
        m_mountCommand.push_back(m_device);
        m_mountCommand.push_back(m_mountPoint.string());
        if (!mountAgain()) {
            m_problem = "cannot mount it: " + m_mountCommand.front() + " failed or is missing";
        }
    }
    ~ImageDisk() { unmount(); }
    ImageDisk(const ImageDisk&) = delete;
    ImageDisk& operator=(const ImageDisk&) = delete;

    /// Why the disk could not be had; empty when it is mounted.
    const std::string& problem() const { return m_problem; }
    const fs::path& mountPoint() const { return m_mountPoint; }
    /// The loop device the file system is on, or its image.
    const std::string& device() const { return m_device; }

    bool unmount() {
        m_mounted = m_mounted && !Output({"umount", m_mountPoint.string()});
        return !m_mounted;
    }
    bool mountAgain() {
        m_mounted = Output(m_mountCommand).has_value();
        return m_mounted;
    }

private:
    fs::path m_mountPoint;
    std::optional<LoopDevice> m_loop;
    std::string m_device;
    std::vector<std::string> m_mountCommand;
    bool m_mounted = false;
    std::string m_problem;
};

}  // namespace parvane
