/*
 * Turns whole-file operations into POSIX and std::filesystem calls and reports failures as
 * messages or as plain false or empty results. Configure settles the data and application folders,
 * and ContentFolder builds on the latter, so Configure has to run before it. Read checks a file by
 * name, opens it, checks it again through the descriptor and then drains it up to the limit.
 * WriteFileAtomic fills a temporary file and renames it into place, with the beforeRename hook
 * between the two steps.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace kestrune::plat {

std::string Excerpt(std::string_view text, size_t max) {
    std::string out;
    const bool cut = text.size() > max;
    const size_t n = cut ? (max > 3 ? max - 3 : 0) : text.size();
    out.reserve(n + 3);
    for (size_t i = 0; i < n; ++i) {
        const auto u = static_cast<unsigned char>(text[i]);
        out += (u >= 32 && u < 127) ? static_cast<char>(u) : '?';
    }
    if (cut) out += "...";
    return out;
}

namespace {

// On Linux /proc/self/exe links to the running program's file. When it cannot be read, the working
// directory stands in.
std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

// A variable that is set but empty counts as unset and the next one is tried. The last resort is
// relative to the working directory.
std::string DefaultDataFolder() {
    if (const char* d = std::getenv("KESTRUNE_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/kestrune";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/kestrune";
    return ".kestrune";
}

// The operating system's reason, in the words the game's messages use.
std::string Reason(int error) {
    // Takes the error number as an argument because errno may be overwritten by a close or another
    // call before the message is built.
    switch (error) {
        case ENOENT: return "not found";
        case EACCES:
        case EPERM: return "permission denied";
        case ELOOP: return "too many levels of links";
        case EISDIR: return "a folder, not a file";
        case ENOTDIR: return "a part of the path is not a folder";
        case ENAMETOOLONG: return "the name is too long";
        case ENOSPC: return "the disk is full";
        case EROFS: return "the file system is read-only";
        case EDQUOT: return "the disk quota is used up";
        default: return std::strerror(error);
    }
}

std::string CannotRead(const std::string& path, const std::string& why) {
    return "Cannot read " + Excerpt(path, 300) + ": " + why;
}

// write may accept fewer bytes than offered, so the loop goes on from `done`: if 6 of 10 bytes are
// taken, the next call offers 4 from offset 6. On false, errno still holds the reason for the
// caller.
bool WriteFd(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Creates `path` for writing, exclusively: an existing file, link or FIFO there is not
// opened but removed (a link itself, never its target) and the create tried again.
int CreateExclusive(const std::string& path) {
    // The attempts are bounded so that another process recreating the name over and over cannot
    // hold the loop.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // With O_CREAT, O_EXCL fails with EEXIST for whatever holds the name, a dangling link
        // included; other errors go straight back to the caller.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) continue;  // gone meanwhile
        if (S_ISDIR(st.st_mode)) {
            // rmdir removes only an empty folder. Its failure is reported as EEXIST, the value on
            // which WriteFileAtomic switches to a fresh temporary name.
            if (::rmdir(path.c_str()) != 0) {
                errno = EEXIST;
                return -1;
            }
        } else if (::unlink(path.c_str()) != 0) {
            return -1;
        }
    }
    // Set again because the lstat or unlink above may have changed errno; running out of attempts
    // also sends WriteFileAtomic to its fresh name.
    errno = EEXIST;
    return -1;
}

}  // namespace

// Only the strings are stored: neither folder is checked or created here.
void Files::Configure(const std::string& dataDir, const std::string& appDir) {
    dataPath_ = dataDir.empty() ? DefaultDataFolder() : dataDir;
    appPath_ = appDir.empty() ? ExecutableFolder() : appDir;
}

// The variable's value is returned without a check, and the folder beside the executable is also
// the answer when the whole search fails, so the returned path need not exist.
std::string Files::ContentFolder() const {
    if (const char* dir = std::getenv(kContentEnv); dir && *dir) return dir;
    const std::string beside = appPath_ + "/content";
    if (IsDirectory(beside)) return beside;
    // A build run from its build folder: the nearest CMakeCache.txt above the executable
    // names the source tree.
    constexpr std::string_view kHome = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    std::error_code ec;
    // Starts at the real executable, not at appPath_, so a configured appDir does not shift this
    // search.
    for (fs::path dir = fs::path(ExecutableFolder()); !dir.empty(); dir = dir.parent_path()) {
        auto cache = Read((dir / "CMakeCache.txt").string(), kTextLimit);
        if (cache) {
            const std::string& text = *cache;
            const size_t at = text.find(kHome);
            if (at != std::string::npos) {
                const size_t from = at + kHome.size();
                // The value runs to the line end: "CMAKE_HOME_DIRECTORY:INTERNAL=/src/game" gives
                // "/src/game". Without a line end, `end` is npos and substr takes the rest of the
                // text.
                const size_t end = text.find_first_of("\r\n", from);
                const std::string source = text.substr(from, end == std::string::npos ? end : end - from);
                if (IsDirectory(source + "/content")) return source + "/content";
            }
            // The first cache that can be read ends the climb, even when it leads to no content
            // folder.
            break;
        }
        // The parent of "/" is "/" itself, so without this test the loop would never end there.
        if (dir == dir.parent_path()) break;
    }
    return beside;
}

Result<std::string> Files::Read(const std::string& path, size_t limit, bool followLinks) const {
    auto notRegular = [&](mode_t mode) {
        return Fail(CannotRead(path, S_ISDIR(mode) ? "a folder, not a file" : "not a regular file"));
    };
    // Devices and FIFOs are refused before they are opened (opening some has effects); the
    // check is repeated on what was opened, in case the name changed in between.
    struct stat st;
    // A failure here is not reported; the open below meets the name again and supplies the reason.
    // lstat describes the link itself, so the link branch is reached only without `followLinks`.
    const int looked = followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (looked == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISLNK(st.st_mode)) return Fail(CannotRead(path, "a link"));
        return notRegular(st.st_mode);
    }
    // Non-blocking, so that opening a FIFO put there meanwhile returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY |
                                            (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        // Saved before the message is built, since string work may change errno.
        const int error = errno;
        if (error == ENOENT) return Fail("File not found: " + Excerpt(path, 300));
        return Fail(CannotRead(path, Reason(error)));
    }
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return Fail(CannotRead(path, Reason(error)));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular(st.st_mode);
    }
    auto tooLarge = [&] {
        return Fail(CannotRead(path, "too large (over " + std::to_string(limit) + " bytes)"));
    };
    // Refuses by the reported size before allocating memory for it.
    if (static_cast<uintmax_t>(st.st_size) > limit) {
        ::close(fd);
        return tooLarge();
    }
    // The reported size is only a first guess: it may be 0 for files under /proc, and the loop
    // then grows the buffer.
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    // The file may grow while it is read: read on to the limit and one byte more.
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > limit) break;
            // A 1000-byte file fills its buffer, which grows to 4096; the next read returns 0 and
            // the resize at the end trims back to 1000. The cap of limit + 1 leaves room for the
            // one byte that proves the file is over the limit.
            bytes.resize(std::min(limit + 1, std::max<size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return Fail(CannotRead(path, Reason(error)));
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    // Reached with more than `limit` bytes only when the file held more than fstat reported, for
    // instance because it grew.
    if (done > limit) return tooLarge();
    bytes.resize(done);
    return bytes;
}

std::optional<std::string> Files::ReadAll(const std::string& path) const {
    auto r = Read(path, kMediaLimit);
    if (!r) return std::nullopt;
    return std::move(r).value();
}

bool Files::WriteAll(const std::string& path, const std::string& bytes) const {
    return WriteFileAtomic(path, bytes).ok();
}

// The order carries the guarantee: the bytes are synced before the rename, or a crash could leave
// the final name on a file whose data never reached the disk. The temporary shares the target's
// folder because rename cannot cross file systems.
Status Files::WriteFileAtomic(const std::string& path, const std::string& bytes) const {
    const std::string shown = Excerpt(path, 300);
    fs::path p(path);
    std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
    // The result is not needed: if the folder is still missing, creating the temporary fails and
    // gives the reason.
    CreateDirectory(folder);
    std::string temp = path + ".tmp";
    int fd = CreateExclusive(temp);
    if (fd < 0 && errno == EEXIST) {
        // A stale folder with something in it holds the usual name: write beside it under a
        // fresh name instead of touching what the folder holds.
        temp = path + ".tmp-XXXXXX";
        // mkostemp replaces the X's inside `temp`, so the later rename and unlink use the real
        // name. It creates the file with mode 0600, hence the fchmod.
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd >= 0) ::fchmod(fd, 0644);
    }
    if (fd < 0) return Fail("Cannot write " + shown + ": " + Reason(errno));
    bool ok = WriteFd(fd, bytes) && ::fsync(fd) == 0;
    // Taken before close can overwrite it; it means something only when `ok` is false.
    int error = errno;
    // close can report a late write error. It counts only when nothing failed earlier, so the
    // first reason is the one shown.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return Fail("Cannot write " + shown + ": " + Reason(error));
    }
    // The temporary stays behind on purpose here, as it would after a crash; CreateExclusive
    // clears the usual name on the next write.
    if (beforeRename && !beforeRename(temp)) return Fail("Cannot write " + shown + ": stopped before the rename");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return Fail("Cannot write " + shown + ": " + Reason(error));
    }
    // Make the rename itself durable.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures are ignored from here on, because the new file already has its final name.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return Ok();
}

int Files::OpenForAppend(const std::string& path) {
    // For a FIFO without a reader, a non-blocking write-only open fails at once instead of waiting
    // for one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0644);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // Set after the close, which may change errno; a file of the wrong kind has no error of
        // its own.
        errno = EINVAL;
        return -1;
    }
    // Blocking writes from here on: only the open had to return at once.
    ::fcntl(fd, F_SETFL, O_APPEND);
    return fd;
}

// Follows links, so a dangling link counts as missing. An error gives false instead of an
// exception.
bool Files::Exists(const std::string& path) const {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// True only when something was removed: a missing path gives false, and a folder goes only when it
// is empty.
bool Files::Delete(const std::string& path) const {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Files::Rename(const std::string& from, const std::string& to) const { return Move(from, to).ok(); }

// An existing file at `to` is replaced, and a move to another file system fails, as rename does
// not copy.
Status Files::Move(const std::string& from, const std::string& to) const {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return Fail("Cannot move " + Excerpt(from, 300) + ": " + Reason(errno));
    return Ok();
}

bool Files::CreateDirectory(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so the outcome is tested
    // instead of its return value.
    return !ec && fs::is_directory(path, ec);
}

// Links are judged by their target, and without `wantDirs` everything that is not a folder is
// listed, special files included.
static std::vector<std::string> List(const std::string& dir, bool wantDirs) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        bool isDir = it->is_directory(ec);
        if (isDir == wantDirs) out.push_back(it->path().filename().string());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Files::ListFiles(const std::string& dir) const { return List(dir, false); }
std::vector<std::string> Files::ListDirectories(const std::string& dir) const { return List(dir, true); }

}  // namespace kestrune::plat
