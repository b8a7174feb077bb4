#pragma once
// Stored settings: a typed key-value store kept in memory and written on Save to one file,
// atomically. Each save first keeps the file it replaces as a backup (path + ".bak"), which is
// loaded when the main file is missing or unreadable. A line that cannot be read costs that key
// only: the rest loads, a copy of the damaged bytes is set aside (path + ".damaged", then
// ".damaged-N") and logged, and the good keys are written over the damaged file, so a whole
// settings file exists at every moment. A damaged file that cannot be set aside is never
// overwritten. At most kSetAsideKept set-aside files are kept, the oldest dropped. A start that
// finds neither the file nor its backup recovers what it can from an unfinished save
// (path + ".tmp") or the newest set-aside file, and says so.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kestrune::plat {

class Files;

class Settings {
public:
    // In memory only until Open is called.
    Settings() = default;
    // Loads the store from `path`; later saves write there.
    void Open(const Files& files, const std::string& path);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value) { values_[key] = value; }
    // A NaN or an infinity is refused (logged; the stored value stays).
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value) { values_[key] = value; }
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }
    // Writes the file; false (and a log line saying why) when it could not be written. In
    // memory: true.
    bool Save();

    static constexpr size_t kSetAsideKept = 8;

    const std::string& path() const { return path_; }
    std::string backupPath() const { return path_ + ".bak"; }
    size_t size() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;
    struct Parsed {
        bool header = false;
        std::map<std::string, Value> values;
        size_t badLines = 0;           // lines left out
        std::vector<std::string> bad;  // descriptions of the first few
    };
    static Parsed Parse(const std::string& text);
    std::string Serialise() const;
    // Keeps the damaged file's bytes as the next set-aside file, or (when they could not be
    // read) renames it there; false (logged) when neither worked.
    bool SetAside(const std::string& why, const std::string* bytes);
    // The set-aside files present, oldest first.
    std::vector<std::string> SetAsideFiles() const;
    std::string NextSetAsideName(const std::vector<std::string>& present) const;
    void DropOldestSetAside(std::vector<std::string>& present) const;
    bool LoadBackup();
    // Missing file and backup: the keys of an unfinished save or of the newest set-aside file.
    bool Recover();

    std::map<std::string, Value> values_;
    const Files* files_ = nullptr;
    std::string path_;
    bool damagedInPlace_ = false;  // a damaged file could not be set aside
};

}  // namespace kestrune::plat
