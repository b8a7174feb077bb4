#pragma once
// Stored settings: a typed key-value store kept in memory and written on Save to one file,
// atomically. A file that cannot be read is set aside (renamed) and logged, never overwritten.
#include <map>
#include <string>
#include <variant>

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
    void SetFloat(const std::string& key, float value) { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) { values_[key] = value; }
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }
    // Writes the file; false (and a log line) when it could not be written. In memory: true.
    bool Save();

    const std::string& path() const { return path_; }
    size_t size() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;
    bool Parse(const std::string& text, std::map<std::string, Value>& out) const;
    std::string Serialise() const;

    std::map<std::string, Value> values_;
    const Files* files_ = nullptr;
    std::string path_;
};

}  // namespace kestrune::plat
