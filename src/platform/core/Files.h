#pragma once
// The game's file roots and whole-file operations.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::plat {

class Files {
public:
    // dataDir empty: KESTRUNE_DATA_DIR, else $XDG_DATA_HOME/kestrune, else ~/.local/share/kestrune.
    // appDir empty: the folder of the running executable.
    void Configure(const std::string& dataDir, const std::string& appDir);

    const std::string& persistentDataPath() const { return dataPath_; }
    const std::string& applicationPath() const { return appPath_; }

    std::optional<std::string> ReadAll(const std::string& path) const;
    bool WriteAll(const std::string& path, const std::string& bytes) const;
    // Writes a temporary file in the same folder, flushes it to disk and renames it over the
    // old file, so a crash leaves either the old or the new file, never half of one.
    bool WriteAtomic(const std::string& path, const std::string& bytes) const;
    bool Exists(const std::string& path) const;
    bool IsDirectory(const std::string& path) const;
    bool Delete(const std::string& path) const;
    bool Rename(const std::string& from, const std::string& to) const;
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
