/*
 * Keeps typed key and value settings in memory and stores them as a text file with a header line
 * and one tab-separated, escaped item per line. Open parses the file, moves a damaged one aside
 * and falls back to the backup when the main file is missing or unusable as a whole. Save turns a
 * good current file into the backup before replacing it. The damagedInPlace_ flag links the two:
 * while a damaged file could not be moved away, Save will not overwrite it.
 */
#include "platform/core/Settings.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace kestrune::plat {

namespace {
constexpr std::string_view kHeader = "kestrune-settings 1";
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Bad lines named one by one in the log; the rest are counted.
constexpr size_t kBadLinesLogged = 3;

// Tabs and line ends separate fields and items, so they must not appear raw in a key or string.
// Escaping the carriage return also protects a value that ends in one, since Parse strips a
// trailing one from each line.
std::string Escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // A lone backslash at the end has nothing to escape and fails the whole text.
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// What is wrong with one item line, or empty when it was read into `key` and `value`.
template <class Value>
std::string ReadLine(std::string_view line, std::string& key, Value& value) {
    const size_t t1 = line.find('\t');
    // The first tab must be at index 1, which forces a one-character type and makes reading
    // line[0] valid. Later tabs stay in the value.
    const size_t t2 = t1 == 1 ? line.find('\t', t1 + 1) : std::string_view::npos;
    if (t2 == std::string_view::npos) return "not TYPE, KEY and VALUE separated by tabs";
    std::string text;
    if (!Unescape(line.substr(t1 + 1, t2 - t1 - 1), key)) return "a bad escape in the key";
    if (!Unescape(line.substr(t2 + 1), text)) return "a bad escape in the value";
    const char* b = text.data();
    const char* e = b + text.size();
    switch (line[0]) {
        case 'i': {
            int v = 0;
            auto r = std::from_chars(b, e, v);
            // The whole text must be consumed: "12x" stops at the x and is refused, as are an
            // empty value and a number too large for int.
            if (r.ec != std::errc() || r.ptr != e) return "not a whole number in range";
            value = v;
            return {};
        }
        case 'f': {
            float v = 0;
            auto r = std::from_chars(b, e, v);
            if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return "not a finite number";
            value = v;
            return {};
        }
        case 's': value = std::move(text); return {};
        default: return "unknown type";
    }
}
}  // namespace

// Reads the text line by line. A wrong first line ends the parse with no values, whereas a bad
// item line is only counted and skipped. When a key occurs twice, the later line wins.
Settings::Parsed Settings::Parse(const std::string& text) {
    Parsed out;
    std::string_view rest(text);
    if (rest.substr(0, kBom.size()) == kBom) rest.remove_prefix(kBom.size());
    size_t number = 0;
    while (!rest.empty()) {
        const size_t lf = rest.find('\n');
        const bool cut = lf == std::string_view::npos;
        std::string_view line = rest.substr(0, lf);
        rest.remove_prefix(cut ? rest.size() : lf + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;
        if (number == 1) {
            out.header = line == kHeader;
            if (!out.header) return out;
            continue;
        }
        if (line.empty()) continue;
        std::string key;
        Value value;
        // A last line without a line end is refused even if it looks well formed: a stored 123 cut
        // short to 12 would otherwise be read as a valid number.
        std::string why = cut ? "cut off (no line end)" : ReadLine(line, key, value);
        if (why.empty()) {
            out.values[key] = std::move(value);
        } else if (++out.badLines <= kBadLinesLogged) {
            out.bad.push_back("line " + std::to_string(number) + " \"" + Excerpt(line) + "\": " + why);
        }
    }
    return out;
}

// Moves the file to the first free name, trying ".damaged", then ".damaged-1" and so on, so
// earlier damaged copies are kept. The flag records a failed move for Save to act on.
bool Settings::SetAside(const std::string& why) {
    std::string aside = path_ + ".damaged";
    for (int n = 1; files_->Exists(aside) && n < 1000; ++n) aside = path_ + ".damaged-" + std::to_string(n);
    const Status moved = files_->Move(path_, aside);
    damagedInPlace_ = !moved.ok();
    if (moved) {
        LogError("Settings file " + path_ + " " + why + "; set it aside as " + aside);
        return true;
    }
    LogError("Settings file " + path_ + " " + why + "; could not set it aside (" + moved.error() +
        "), so it is left in place and not overwritten");
    return false;
}

// Replaces values_ only when the backup has a valid header. Its bad item lines are dropped without
// being reported here.
bool Settings::LoadBackup() {
    const std::string backup = backupPath();
    if (!files_->Exists(backup)) return false;
    auto text = files_->Read(backup);
    if (!text) {
        Log("Settings backup unusable: " + text.error());
        return false;
    }
    Parsed p = Parse(*text);
    if (!p.header) {
        Log("Settings backup " + backup + " is damaged; started empty");
        return false;
    }
    values_ = std::move(p.values);
    Log("Settings loaded from the backup " + backup);
    return true;
}

void Settings::Open(const Files& files, const std::string& path) {
    files_ = &files;
    path_ = path;
    values_.clear();
    damagedInPlace_ = false;
    if (!files.Exists(path)) {
        // First run, or a save that was cut short after the backup was made.
        LoadBackup();
        return;
    }
    auto text = files.Read(path);
    if (!text) {
        SetAside("cannot be read (" + text.error() + ")");
        LoadBackup();
        return;
    }
    Parsed p = Parse(*text);
    if (!p.header) {
        SetAside("is damaged (no settings header)");
        LoadBackup();
        return;
    }
    // With a good header the readable keys are used, not the backup, even if some lines were bad.
    values_ = std::move(p.values);
    if (p.badLines == 0) return;
    std::string why = "has " + std::to_string(p.badLines) + " unreadable line" +
                      (p.badLines == 1 ? "" : "s") + " (";
    for (size_t i = 0; i < p.bad.size(); ++i) why += (i ? "; " : "") + p.bad[i];
    if (p.badLines > p.bad.size()) why += "; ...";
    why += "), their keys were left out";
    // The good keys are written back at once, so the next start reads a clean file.
    if (SetAside(why)) Save();
}

void Settings::SetFloat(const std::string& key, float value) {
    // ReadLine rejects such numbers, so storing one would make the saved file count as damaged on
    // the next start. The key keeps its earlier value.
    if (!std::isfinite(value)) {
        Log("Settings: refused a value that is not a finite number for \"" + Excerpt(key) + "\"");
        return;
    }
    values_[key] = value;
}

std::string Settings::Serialise() const {
    std::string out = std::string(kHeader) + "\n";
    char buf[64];
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) {
            out += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
        } else if (auto* f = std::get_if<float>(&value)) {
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // float, and it adds no terminating zero, hence the length taken from r.ptr.
            auto r = std::to_chars(buf, buf + sizeof buf, *f);
            out += "f\t" + Escape(key) + "\t" + std::string(buf, r.ptr) + "\n";
        } else {
            out += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
        }
    }
    return out;
}

bool Settings::Save() {
    // Before Open there is no file to write to, so the values stay in memory and this counts as
    // success.
    if (!files_) return true;
    // Tries again to move the damaged file away, as the cause may have passed. If someone has
    // removed the file in the meantime, the flag is simply cleared.
    if (damagedInPlace_) {
        if (!files_->Exists(path_)) {
            damagedInPlace_ = false;
        } else if (!SetAside("is damaged")) {
            LogError("Could not save settings to " + path_ + ": the damaged file there is kept");
            return false;
        }
    }
    // The file about to be replaced becomes the backup, when it is a good one.
    if (files_->Exists(path_)) {
        auto current = files_->Read(path_);
        if (current) {
            const Parsed p = Parse(*current);
            // Copying a damaged file over the backup would lose the last good copy. A failed
            // backup is logged but does not stop the save.
            if (p.header && p.badLines == 0) {
                if (Status b = files_->WriteFileAtomic(backupPath(), *current); !b)
                    LogError("Could not keep a settings backup: " + b.error());
            }
        }
    }
    if (Status s = files_->WriteFileAtomic(path_, Serialise()); !s) {
        LogError("Could not save settings: " + s.error());
        return false;
    }
    return true;
}

// The stored type must match: a key held as the float 2 gives the default here, not 2. GetFloat
// and GetString work the same way, without converting.
int Settings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

}  // namespace kestrune::plat
