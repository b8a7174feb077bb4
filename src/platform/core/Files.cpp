#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace kestrune::plat {

namespace {
std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

std::string DefaultDataFolder() {
    if (const char* d = std::getenv("KESTRUNE_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/kestrune";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/kestrune";
    return ".kestrune";
}

bool WriteFd(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

void Files::Configure(const std::string& dataDir, const std::string& appDir) {
    dataPath_ = dataDir.empty() ? DefaultDataFolder() : dataDir;
    appPath_ = appDir.empty() ? ExecutableFolder() : appDir;
}

std::optional<std::string> Files::ReadAll(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Files::WriteAll(const std::string& path, const std::string& bytes) const {
    fs::path p(path);
    if (p.has_parent_path()) CreateDirectory(p.parent_path().string());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool Files::WriteAtomic(const std::string& path, const std::string& bytes) const {
    fs::path p(path);
    std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
    CreateDirectory(folder);
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteFd(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (beforeRename && !beforeRename(temp)) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::Exists(const std::string& path) const {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::Delete(const std::string& path) const {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Files::Rename(const std::string& from, const std::string& to) const {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool Files::CreateDirectory(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    return !ec && fs::is_directory(path, ec);
}

static std::vector<std::string> List(const std::string& dir, bool wantDirs) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        bool isDir = it->is_directory(ec);
        if (isDir == wantDirs) out.push_back(it->path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> Files::ListFiles(const std::string& dir) const { return List(dir, false); }
std::vector<std::string> Files::ListDirectories(const std::string& dir) const { return List(dir, true); }

}  // namespace kestrune::plat
