#pragma once
// The game's file roots and whole-file operations. Everything the game reads from outside
// (content, mods, stored data) goes through Read: regular files only, within a size limit,
// with the operating system's reason when it fails.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace kestrune::plat {

// At most `max` characters of outside input for a log line or message: printable ASCII kept,
// other bytes shown as '?', and "..." when cut.
std::string Excerpt(std::string_view text, size_t max = 40);

class Files {
public:
    // Size limits by kind of file.
    static constexpr size_t kTextLimit = 4u << 20;    // content texts, settings, controllers
    static constexpr size_t kMediaLimit = 64u << 20;  // images, sounds, saved records

    // The environment variable that names the content folder.
    static constexpr const char* kContentEnv = "KESTRUNE_CONTENT_DIR";

    // dataDir empty: KESTRUNE_DATA_DIR, else $XDG_DATA_HOME/kestrune, else ~/.local/share/kestrune.
    // appDir empty: the folder of the running executable.
    void Configure(const std::string& dataDir, const std::string& appDir);

    const std::string& persistentDataPath() const { return dataPath_; }
    const std::string& applicationPath() const { return appPath_; }
    // The built-in content folder, looked for in this order: KESTRUNE_CONTENT_DIR; "content"
    // beside the executable; the source tree's "content" when the program runs from its build
    // folder (found through the build folder's CMakeCache.txt, not a path compiled in).
    std::string ContentFolder() const;

    // The whole file, or why not: not found, permission denied, not a regular file (folders,
    // FIFOs, devices), too large (over `limit` bytes). Never blocks on a special file. Without
    // `followLinks`, a link in the last component is refused.
    Result<std::string> Read(const std::string& path, size_t limit = kTextLimit,
                             bool followLinks = true) const;
    // Read with the media limit; nothing on any failure.
    std::optional<std::string> ReadAll(const std::string& path) const;
    // WriteFileAtomic, true when it worked.
    bool WriteAll(const std::string& path, const std::string& bytes) const;
    // Writes a temporary file in the same folder, flushes it to disk and renames it over the
    // old file, so a crash leaves either the old or the new file, never half of one. The
    // temporary is created exclusively and never through a link; a stale one is cleared.
    Status WriteFileAtomic(const std::string& path, const std::string& bytes) const;
    bool WriteAtomic(const std::string& path, const std::string& bytes) const {
        return WriteFileAtomic(path, bytes).ok();
    }
    // A descriptor for appending to the regular file at `path`, created when missing; never
    // through a link and never a FIFO or device. -1 (errno set) when it cannot be opened.
    static int OpenForAppend(const std::string& path);
    bool Exists(const std::string& path) const;
    bool IsDirectory(const std::string& path) const;
    bool Delete(const std::string& path) const;
    bool Rename(const std::string& from, const std::string& to) const;
    // Rename with the reason when it fails.
    Status Move(const std::string& from, const std::string& to) const;
    // Creates the folder and its missing parents.
    bool CreateDirectory(const std::string& path) const;
    // Names (not paths) sorted by name; empty when the folder does not exist.
    std::vector<std::string> ListFiles(const std::string& dir) const;
    std::vector<std::string> ListDirectories(const std::string& dir) const;

    // Test hook: called after the temporary file of WriteAtomic is on disk; returning false
    // stops there, as a crash before the rename would.
    std::function<bool(const std::string& tempPath)> beforeRename;

private:
    std::string dataPath_;
    std::string appPath_;
};

}  // namespace kestrune::plat
