#include "platform/core/Settings.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace kestrune::plat {

namespace {
constexpr const char* kHeader = "kestrune-settings 1";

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
}  // namespace

void Settings::Open(const Files& files, const std::string& path) {
    files_ = &files;
    path_ = path;
    values_.clear();
    auto text = files.ReadAll(path);
    if (!text) return;  // first run
    std::map<std::string, Value> parsed;
    if (Parse(*text, parsed)) {
        values_ = std::move(parsed);
        return;
    }
    // Keep the damaged file for inspection rather than overwriting it on the next save.
    std::string aside = path + ".damaged";
    for (int n = 1; files.Exists(aside); ++n) aside = path + ".damaged-" + std::to_string(n);
    files.Rename(path, aside);
    Log("Settings file " + path + " is damaged; moved it to " + aside + " and started empty");
}

bool Settings::Parse(const std::string& text, std::map<std::string, Value>& out) const {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        size_t t1 = line.find('\t');
        if (t1 != 1) return false;
        size_t t2 = line.find('\t', t1 + 1);
        if (t2 == std::string::npos) return false;
        std::string key, value;
        if (!Unescape(std::string_view(line).substr(t1 + 1, t2 - t1 - 1), key)) return false;
        if (!Unescape(std::string_view(line).substr(t2 + 1), value)) return false;
        const char* b = value.data();
        const char* e = b + value.size();
        switch (line[0]) {
            case 'i': {
                int v = 0;
                auto r = std::from_chars(b, e, v);
                if (r.ec != std::errc() || r.ptr != e) return false;
                out[key] = v;
                break;
            }
            case 'f': {
                float v = 0;
                auto r = std::from_chars(b, e, v);
                if (r.ec != std::errc() || r.ptr != e) return false;
                out[key] = v;
                break;
            }
            case 's': out[key] = value; break;
            default: return false;
        }
    }
    return true;
}

std::string Settings::Serialise() const {
    std::string out = std::string(kHeader) + "\n";
    char buf[64];
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) {
            out += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
        } else if (auto* f = std::get_if<float>(&value)) {
            auto r = std::to_chars(buf, buf + sizeof buf, *f);
            out += "f\t" + Escape(key) + "\t" + std::string(buf, r.ptr) + "\n";
        } else {
            out += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
        }
    }
    return out;
}

bool Settings::Save() {
    if (!files_) return true;
    if (files_->WriteAtomic(path_, Serialise())) return true;
    Log("Could not save settings to " + path_);
    return false;
}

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
