/*
 * Reads and lists what lies under one root folder, refusing paths that resolve to somewhere
 * outside it. Read and List first pass through Inside, which resolves links and dots, and then
 * work on the resolved path. Failures come back as results with a message.
 */
#include "platform/core/FileTree.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/Files.h"

namespace fs = std::filesystem;

namespace kestrune::plat {

namespace {

bool Within(const std::string& path, const std::string& root) {
    if (path == root) return true;
    // The general test would fail here: in "/etc" the character after the root is "e", not a
    // slash.
    if (root == "/") return true;
    // The slash after the prefix matters: "/data" holds "/data/a" but not "/database".
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
           path[root.size()] == '/';
}

}  // namespace

FileTree::FileTree(std::string root) : root_(std::move(root)) {}

bool FileTree::IsOneComponent(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the null character in the set; without it the literal would end
    // there.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

Result<std::string> FileTree::Inside(const std::string& path) const {
    std::error_code ec;
    const fs::path root = fs::canonical(root_, ec);
    if (ec) return Fail("Folder not found: " + Excerpt(root_, 300));
    const fs::path real = fs::canonical(path, ec);
    // Read and List compare against this exact text to choose their message, so the three must
    // change together.
    if (ec) return Fail("not found");
    std::string out = real.string();
    if (!Within(out, root.string())) return Fail("leads outside " + Excerpt(root_, 300));
    return out;
}

Result<std::string> FileTree::Read(const std::string& path, size_t limit) const {
    auto real = Inside(path);
    if (!real) {
        if (real.error() == "not found") return Fail("File not found: " + Excerpt(path, 300));
        return Fail("Cannot read " + Excerpt(path, 300) + ": " + real.error());
    }
    // The canonical path holds no link; one put there since is refused, not followed.
    return Files{}.Read(*real, limit, false);
}

bool FileTree::Exists(const std::string& path) const {
    std::error_code ec;
    // The link itself is examined, so a link with a missing target counts as existing. An error
    // gives false.
    return fs::exists(fs::symlink_status(path, ec));
}

Result<std::vector<std::string>> FileTree::List(const std::string& dir, bool folders) const {
    auto real = Inside(dir);
    std::error_code ec;
    if (!real) {
        if (real.error() == "not found") return Fail("Folder not found: " + Excerpt(dir, 300));
        return Fail("Cannot list " + Excerpt(dir, 300) + ": " + real.error());
    }
    if (!fs::is_directory(fs::symlink_status(*real, ec)))
        return Fail("Not a folder: " + Excerpt(dir, 300));
    std::vector<std::string> out;
    fs::directory_iterator it(*real, ec);
    if (ec) return Fail("Cannot list " + Excerpt(dir, 300) + ": " + ec.message());
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        fs::file_status st = it->symlink_status(entryError);
        if (entryError) continue;
        // A link is listed under its own name but judged by its target. Broken links and those
        // leading outside the root are left out.
        if (fs::is_symlink(st)) {
            auto target = Inside(it->path().string());
            if (!target) continue;
            st = fs::symlink_status(*target, entryError);
            if (entryError) continue;
        }
        if (folders ? fs::is_directory(st) : fs::is_regular_file(st))
            out.push_back(it->path().filename().string());
    }
    if (ec) return Fail("Cannot list " + Excerpt(dir, 300) + ": " + ec.message());
    // Directory iteration has no set order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

Result<std::vector<std::string>> FileTree::ListFolders(const std::string& dir) const {
    return List(dir, true);
}

Result<std::vector<std::string>> FileTree::ListFiles(const std::string& dir) const {
    return List(dir, false);
}

}  // namespace kestrune::plat
