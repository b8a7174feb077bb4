#pragma once
// Reads inside one folder tree that somebody else filled (a user, a download): nothing reached
// through a link may lie outside the tree, only folders and regular files are seen, and every
// read is capped before it starts. Special files (FIFOs, devices, sockets) are never read.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace kestrune::plat {

class FileTree {
public:
    // `root` is the tree's top folder; it may be missing (every operation then fails).
    explicit FileTree(std::string root);

    const std::string& root() const { return root_; }

    // The whole regular file at `path` (a path at or below the root), or why not.
    Result<std::string> Read(const std::string& path, size_t limit) const;
    // Whether anything (a link included, wherever it points) lies at `path`.
    bool Exists(const std::string& path) const;
    // Names of the folders (or of the regular files) directly inside `dir`, sorted by name;
    // links count as what they point to and only when that lies inside the tree. A missing
    // folder fails.
    Result<std::vector<std::string>> ListFolders(const std::string& dir) const;
    Result<std::vector<std::string>> ListFiles(const std::string& dir) const;

    // One path component: not empty, not "." or "..", no '/', '\\' or NUL.
    static bool IsOneComponent(const std::string& name);

private:
    // The canonical form of `path` when it exists and lies inside the tree.
    Result<std::string> Inside(const std::string& path) const;
    Result<std::vector<std::string>> List(const std::string& dir, bool folders) const;

    std::string root_;
};

}  // namespace kestrune::plat
