#pragma once
// Files a hostile user or a broken disk could leave where the game reads: FIFOs, links to
// endless devices, link loops, folders, unreadable and oversized files. Each maker puts one
// at `path` (its parent folder must exist) and returns false when this machine cannot make it.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace kestrune::test {

enum class Hostile { Fifo, EndlessDevice, LinkLoop, Folder, Unreadable, Huge, DanglingLink };

inline const char* HostileName(Hostile h) {
    switch (h) {
        case Hostile::Fifo: return "Fifo";
        case Hostile::EndlessDevice: return "EndlessDevice";
        case Hostile::LinkLoop: return "LinkLoop";
        case Hostile::Folder: return "Folder";
        case Hostile::Unreadable: return "Unreadable";
        case Hostile::Huge: return "Huge";
        case Hostile::DanglingLink: return "DanglingLink";
    }
    return "?";
}

// `hugeSize`: the size of the Huge file (sparse, so it costs no disk).
inline bool MakeHostile(Hostile h, const std::string& path, off_t hugeSize = 64 << 20) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    switch (h) {
        case Hostile::Fifo: return ::mkfifo(path.c_str(), 0644) == 0;
        case Hostile::EndlessDevice: return ::symlink("/dev/zero", path.c_str()) == 0;
        case Hostile::LinkLoop:
            return ::symlink((path + ".loop").c_str(), path.c_str()) == 0 &&
                   ::symlink(path.c_str(), (path + ".loop").c_str()) == 0;
        case Hostile::Folder: return std::filesystem::create_directory(path, ec);
        case Hostile::Unreadable: {
            // The superuser reads any file its mode forbids, but not a write-only kernel
            // setting (only ever opened for reading here).
            if (::geteuid() == 0) return ::symlink("/proc/sys/vm/drop_caches", path.c_str()) == 0;
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0000);
            return fd >= 0 && ::close(fd) == 0;
        }
        case Hostile::Huge: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0) return false;
            const bool ok = ::ftruncate(fd, hugeSize) == 0;
            return ::close(fd) == 0 && ok;
        }
        case Hostile::DanglingLink: return ::symlink((path + ".nowhere").c_str(), path.c_str()) == 0;
    }
    return false;
}

// Ends the test program (SIGALRM) if the scope has not finished within `seconds`: a read that
// blocks fails the run instead of hanging it. A hang guard, not a speed check.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 20) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

// Makes a folder unwritable for this process, the superuser included (the immutable flag);
// `ok()` is false where neither works, and the case should be skipped.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
        ::chmod(path_.c_str(), 0555);
        if (::geteuid() == 0) SetImmutable(true);
        const std::string probe = path_ + "/.probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ok_ = fd < 0;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    ~ReadOnlyFolder() {
        if (::geteuid() == 0) SetImmutable(false);
        ::chmod(path_.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool ok() const { return ok_; }

private:
    void SetImmutable(bool on) {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    std::string path_;
    bool ok_ = false;
};

}  // namespace kestrune::test
