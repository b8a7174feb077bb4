#pragma once
// A headless engine with its own empty data folder and a quiet, captured log.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"

namespace kestrune::test {

// A broken invariant fails the test where it happened (and lets the others run), instead of
// aborting the whole test program. Installed once for every test program that uses the engine.
inline const bool kAssertsFailTests = [] {
    plat::SetAssertHook([](std::string_view expr, std::string_view message, std::string_view file,
                           int line) {
        ADD_FAILURE_AT(std::string(file).c_str(), line)
            << "assertion failed: " << std::string(expr) << " (" << std::string(message) << ")";
    });
    return true;
}();

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kestrune-test-XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        path = made ? made : tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
};

struct TestEngine {
    explicit TestEngine(uint64_t seed = 1, bool persistentSettings = false)
        : engine(MakeOptions(dir.path, seed, persistentSettings)) {}

    static plat::EngineOptions MakeOptions(const std::string& d, uint64_t seed, bool persist) {
        plat::EngineOptions o;
        o.dataDir = d + "/data";
        o.appDir = d + "/app";
        o.logToStderr = false;
        o.seed = seed;
        o.persistentSettings = persist;
        return o;
    }

    plat::Engine* operator->() { return &engine; }
    plat::Engine& operator*() { return engine; }

    TempDir dir;
    plat::Engine engine;
};

}  // namespace kestrune::test
