// Stored settings read back from damaged bytes: no crash or hang, only finite floats, and
// whatever was loaded is saved and read back exactly, quietly.
#include <gtest/gtest.h>

#include <cmath>

#include "support/Mutate.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

TEST(SettingsFuzz, DamagedFilesLoadWhatIsReadableAndSaveItBackExactly) {
    test::TempDir dir;
    Files files;
    files.Configure(dir.path, dir.path);
    const std::string path = dir.path + "/settings.txt";
    std::string good;
    std::vector<std::string> keys;
    {
        Settings s;
        s.Open(files, path);
        s.SetInt("s1-week", 7);
        s.SetInt("Screenmanager Resolution Width", 1280);
        s.SetFloat("AimSlider", 0.37f);
        s.SetFloat("Volume", 1e-3f);
        s.SetString("s1-teamsPlaying", "0102*03");
        s.SetString("odd\tkey", "line\nbreak\\");
        ASSERT_TRUE(s.Save());
        good = files.Read(path).value_or("");
        keys = {"s1-week", "Screenmanager Resolution Width", "AimSlider", "Volume", "s1-teamsPlaying", "odd\tkey"};
    }
    const std::vector<std::string> pieces = {"i\t", "f\t", "s\t", "\\t", "\\n", "\\q", "kestrune-settings 1\n"};
    Random rng(test::FuzzSeed(20261229));
    const int iterations = test::FuzzIterations(200);
    for (int i = 0; i < iterations; ++i) {
        const std::string text = test::Mutate(good, rng, pieces);
        for (const std::string& n : files.ListFiles(dir.path)) files.Delete(dir.path + "/" + n);
        ASSERT_TRUE(files.WriteAll(path, text));
        Settings s;
        s.Open(files, path);
        for (const std::string& k : keys) ASSERT_TRUE(std::isfinite(s.GetFloat(k)));
        // What loaded is now on disk (written back, or the file was clean): read it again.
        if (!files.Exists(path)) {
            ASSERT_TRUE(s.Save());
        }
        Settings again;
        again.Open(files, path);
        ASSERT_EQ(again.size(), s.size()) << text;
        for (const std::string& k : keys) {
            ASSERT_EQ(again.HasKey(k), s.HasKey(k)) << k;
            ASSERT_EQ(again.GetInt(k, -99), s.GetInt(k, -99)) << k;
            ASSERT_EQ(again.GetFloat(k, -99.0f), s.GetFloat(k, -99.0f)) << k;
            ASSERT_EQ(again.GetString(k, "-"), s.GetString(k, "-")) << k;
        }
    }
}

}  // namespace
