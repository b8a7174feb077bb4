#pragma once
// Screenshots of the window against the committed pictures in tests/scenes/reference. After a
// deliberate change of look, write new references with
//   KESTRUNE_UPDATE_REFERENCES=1 build/test/tests/test_scenes_window
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "scenes/window/ScreenCompare.h"

namespace kestrune::test {

inline std::string ReferencePath(const std::string& name) {
    return std::string(KESTRUNE_SOURCE_DIR) + "/tests/scenes/reference/" + name + ".png";
}

inline std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("kestrune-" + name + ".png")).string();
}

// The picture against its reference (or, when asked, written as the new reference); it must
// also be told apart from each of `others`.
inline void ExpectMatchesReference(const Picture& shot, const std::string& name,
                                   std::initializer_list<const char*> others) {
    const std::string ref = ReferencePath(name);
    if (std::getenv("KESTRUNE_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(std::filesystem::path(ref).parent_path());
        const plat::Status written = WritePicture(ref, shot);
        EXPECT_TRUE(written) << written.error();
        return;
    }
    const std::string shotPath = TempPath(name);
    (void)WritePicture(shotPath, shot);
    const std::optional<Picture> reference = ReadPicture(ref);
    ASSERT_TRUE(reference) << "no reference picture " << ref << " (screenshot " << shotPath << ")";
    const Difference d = Compare(shot, *reference);
    if (!Within(d, {})) {
        const std::string diffPath = TempPath(name + "-difference");
        (void)WritePicture(diffPath, DifferencePicture(shot, *reference));
        ADD_FAILURE() << name << ": mean difference " << d.mean << ", 99th percentile " << d.p99
                      << (d.sameSize ? "" : " (sizes differ)") << "\n  screenshot " << shotPath << "\n  reference "
                      << ref << "\n  difference " << diffPath;
    }
    for (const char* other : others) {
        if (name == other) continue;
        if (const std::optional<Picture> o = ReadPicture(ReferencePath(other))) {
            EXPECT_FALSE(Within(Compare(shot, *o), {})) << name << " passes for " << other;
        }
    }
}

}  // namespace kestrune::test
