// The built-in sounds: every clip list the game plays from holds enough clips, every clip
// decodes to sound of a positive length (the lengths-only decode agrees with the full one), and
// the loader reports a broken index or file and keeps the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "data/AudioContent.h"
#include "data/AudioPool.h"
#include "data/ContentBootstrap.h"
#include "data/ContentLoader.h"
#include "data/AssetManager.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

std::string ContentRoot(const plat::Files& files) { return ContentLoader::ResolveRoot(files); }

// How many clips a list needs. A random pick from a range wants three to vary at all; lists
// whose pick never takes the last clip (field sounds) want one more, and `tackle` also keeps
// its first clip for the big hit. Lists played once or looped need one.
int MinimumClips(const std::string& list) {
    // Lists are keyed by the name AudioPool::Lists() gives them; a name not found here falls back
    // to three.
    static const std::map<std::string, int> kSpecial = {
        {"wonVornBowl", 1},         {"ambience", 1},        {"enterTheChampionsTheme", 1},
        {"sportCompetitionTheme", 1}, {"tackle", 5},        {"block", 4},
        {"runWithBall", 4},         {"ballCaught", 4},      {"ballHitsGround", 4},
        {"ballKicked", 4},
    };
    const auto it = kSpecial.find(list);
    return it == kSpecial.end() ? 3 : it->second;
}

// Decodes the whole built-in set with samples before each test, so a test can compare against full
// or walk it without loading again.
class BuiltInAudio : public ::testing::Test {
protected:
    void SetUp() override {
        root = ContentRoot(engine->files);
        errors = AudioContent::Load(engine->files, root, full, AudioContent::Decode::Samples);
    }
    test::TestEngine engine;
    std::string root;
    AudioPool full;
    std::vector<std::string> errors;
};

TEST_F(BuiltInAudio, EveryListHoldsEnoughClips) {
    // The loader keeps going after a bad line, so its errors are checked first; otherwise a broken
    // file would only show up as a list that is too short. The message is evaluated only on
    // failure, so front() is not called on an empty vector.
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (int i = 0; i < AudioPool::kListCount; ++i) {
        const AudioPool::NamedList& l = AudioPool::Lists()[i];
        // Each table entry pairs a name with a pointer to member, so a list added to the table is
        // covered here without a change to the loop.
        EXPECT_GE(static_cast<int>((full.*l.list).size()), MinimumClips(l.name)) << l.name;
    }
}

TEST_F(BuiltInAudio, EveryClipIsAudibleMonoSoundOfPositiveLength) {
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (int i = 0; i < AudioPool::kListCount; ++i) {
        const AudioPool::NamedList& l = AudioPool::Lists()[i];
        for (const auto& clip : full.*l.list) {
            // Fatal, because the following checks dereference the clip.
            ASSERT_NE(clip, nullptr) << l.name;
            EXPECT_GT(clip->length(), 0.1) << clip->name;
            EXPECT_EQ(clip->channels(), 1) << clip->name;
            // With a single channel the buffer holds exactly one float per sample, so the two
            // counts must agree.
            EXPECT_EQ(static_cast<int64_t>(clip->data().size()), clip->samples()) << clip->name;
            double sum = 0.0;
            float peak = 0.0f;
            for (float s : clip->data()) {
                sum += static_cast<double>(s) * s;
                peak = std::max(peak, std::fabs(s));
            }
            // RMS catches what a peak test would miss: one full-scale click in 22050 otherwise
            // silent samples peaks at 1.0 but has an RMS of about 0.007 and fails. The max keeps
            // an empty buffer from dividing by zero; it then yields 0 and fails as well.
            const double rms = std::sqrt(sum / std::max<size_t>(1, clip->data().size()));
            EXPECT_GT(rms, 0.01) << clip->name << " is silent";
            EXPECT_LE(peak, 1.0f) << clip->name << " clips";
        }
    }
}

TEST_F(BuiltInAudio, LengthsOnlyDecodeAgreesWithTheFullDecode) {
    AudioPool lengths;
    ASSERT_TRUE(AudioContent::Load(engine->files, root, lengths, AudioContent::Decode::Lengths)
                    .empty());
    for (int i = 0; i < AudioPool::kListCount; ++i) {
        const AudioPool::NamedList& l = AudioPool::Lists()[i];
        const auto& a = lengths.*l.list;
        const auto& b = full.*l.list;
        // Both lists are indexed with the same k below, so unequal sizes have to stop the test.
        ASSERT_EQ(a.size(), b.size()) << l.name;
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k]->name, b[k]->name);
            // The cheap mode must leave the samples out yet still report the same count and rate,
            // since a clip's length follows from those two.
            EXPECT_TRUE(a[k]->data().empty()) << a[k]->name;
            EXPECT_EQ(a[k]->samples(), b[k]->samples()) << a[k]->name;
            EXPECT_EQ(a[k]->frequency(), b[k]->frequency()) << a[k]->name;
        }
    }
}

TEST(AudioBootstrap, HeadlessRegistryHoldsTimedClipsInEveryList) {
    test::TestEngine engine;
    ContentBootstrap* boot = ContentBootstrap::Ensure(*engine);
    // Checked before the pool is used, so a failed load shows its own message and not an empty
    // list.
    ASSERT_TRUE(boot->errors.empty()) << boot->errors.front();
    AudioPool* pool = AssetManager::instance->GetAudioPool();
    ASSERT_NE(pool, nullptr);
    for (int i = 0; i < AudioPool::kListCount; ++i) {
        const AudioPool::NamedList& l = AudioPool::Lists()[i];
        ASSERT_FALSE((pool->*l.list).empty()) << l.name;
        EXPECT_GT((pool->*l.list).front()->length(), 0.0) << l.name;
    }
}

// A content folder of our own with one good clip and an index with broken lines.
class AudioIndexTest : public ::testing::Test {
protected:
    // Uses a real built-in clip as the good file, then puts damaged files beside it. A fatal
    // failure here keeps the test body from running.
    void SetUp() override {
        root = engine.dir.path + "/content";
        std::filesystem::create_directories(root + "/audio/sub");
        const std::string good = ContentRoot(engine->files) + "/audio/field/whistle_1.ogg";
        std::filesystem::copy_file(good, root + "/audio/sub/good.ogg");
        Write("audio/notsound.ogg", "RIFF this is no vorbis stream at all");
        Write("audio/empty.ogg", "");
        const std::optional<std::string> bytes = engine->files.ReadAll(good);
        ASSERT_TRUE(bytes);
        Write("audio/cut.ogg", bytes->substr(0, 60));  // only part of the headers
        // A playable clip just outside the audio folder: the lines that climb out with ".." point
        // at a file that exists and decodes, so only the path check can reject them.
        Write("secret.ogg", *bytes);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        std::ofstream(root + "/" + relative, std::ios::binary) << bytes;
    }
    test::TestEngine engine;
    std::string root;
};

TEST_F(AudioIndexTest, BrokenLinesAreReportedAndTheRestLoads) {
    const struct {
        const char* line;
        const char* reported;  // part of the report; null: loads
    } cases[] = {
        {"whistle*sub/good.ogg", nullptr},
        {"# a comment", nullptr},
        {"", nullptr},
        {"  touchdown * sub/good.ogg  ", nullptr},
        {"whistle", "expected \"list*file\""},
        {"whistle*sub/good.ogg*extra", "expected \"list*file\""},
        {"whistle*sub/good.ogg*100*22050", "expected \"list*file\""},
        {"whistle*sub/good.ogg*0*22050*1", "whole numbers above 0"},
        {"whistle*sub/good.ogg*100*-5*1", "whole numbers above 0"},
        {"whistle*sub/good.ogg*1.5*22050*1", "whole numbers above 0"},
        {"nosuchList*sub/good.ogg", "no clip list is called \"nosuchList\""},
        {"whistle*../secret.ogg", "outside the audio folder"},
        {"whistle*sub/../../secret.ogg", "outside the audio folder"},
        {"whistle*/etc/passwd", "outside the audio folder"},
        {"whistle*sub\\good.ogg", "outside the audio folder"},
        {"whistle*sub//good.ogg", "outside the audio folder"},
        {"whistle*missing.ogg", "file not found"},
        {"whistle*notsound.ogg", "not an Ogg Vorbis stream"},
        {"whistle*empty.ogg", "not an Ogg Vorbis stream"},
        {"whistle*cut.ogg", "not an Ogg Vorbis stream"},
    };
    std::string index;
    for (const auto& c : cases) index += std::string(c.line) + "\n";
    Write("audio/Clips.txt", index);

    // No accepted line here carries lengths, so even the lengths-only mode has to read the files,
    // and both modes owe the same reports.
    for (AudioContent::Decode mode : {AudioContent::Decode::Lengths, AudioContent::Decode::Samples}) {
        AudioPool pool;
        const std::vector<std::string> errors = AudioContent::Load(engine->files, root, pool, mode);
        // Walks the errors in step with the cases that expect one, which also proves that reports
        // come in index order.
        size_t next = 0;
        for (size_t n = 0; n < std::size(cases); ++n) {
            if (!cases[n].reported) continue;
            ASSERT_LT(next, errors.size()) << cases[n].line;
            EXPECT_NE(errors[next].find("line " + std::to_string(n + 1) + ":"), std::string::npos)
                << errors[next];
            EXPECT_NE(errors[next].find(cases[n].reported), std::string::npos) << errors[next];
            ++next;
        }
        // Catches surplus reports, such as one for a comment or for a line that should load.
        EXPECT_EQ(next, errors.size());
        ASSERT_EQ(pool.whistle.size(), 1u);
        ASSERT_EQ(pool.touchdown.size(), 1u);
        EXPECT_EQ(pool.whistle[0], pool.touchdown[0]);  // one file, decoded once
        EXPECT_EQ(pool.whistle[0]->name, "good");
        EXPECT_GT(pool.whistle[0]->length(), 0.1);
    }
}

// A run that hears nothing takes the index's length and opens no file; a run with sound
// decodes the file and reports an index that disagrees with it.
TEST_F(AudioIndexTest, IndexedLengthsOpenNoFileWhenNothingIsHeard) {
    // The first line names a file that does not exist, and the second gives false figures for a
    // real one, so the results show whether the index or the file was used.
    Write("audio/Clips.txt",
          "whistle*missing.ogg*44100*22050*1\n"
          "touchdown*sub/good.ogg*12*11025*2\n");
    AudioPool silent;
    ASSERT_TRUE(AudioContent::Load(engine->files, root, silent, AudioContent::Decode::Lengths).empty());
    ASSERT_EQ(silent.whistle.size(), 1u);
    EXPECT_EQ(silent.whistle[0]->name, "missing");
    // 44100 samples at 22050 per second make two seconds.
    EXPECT_DOUBLE_EQ(silent.whistle[0]->length(), 2.0);
    ASSERT_EQ(silent.touchdown.size(), 1u);
    EXPECT_EQ(silent.touchdown[0]->samples(), 12);
    EXPECT_EQ(silent.touchdown[0]->channels(), 2);

    AudioPool heard;
    const std::vector<std::string> errors =
        AudioContent::Load(engine->files, root, heard, AudioContent::Decode::Samples);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("file not found"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("does not match its index length"), std::string::npos) << errors[1];
    EXPECT_TRUE(heard.whistle.empty());
    // A mismatch is reported but the clip stays, with the values decoded from the file; only the
    // clip whose file is missing is dropped.
    ASSERT_EQ(heard.touchdown.size(), 1u);
    EXPECT_EQ(heard.touchdown[0]->channels(), 1);  // the file's own length
    EXPECT_GT(heard.touchdown[0]->samples(), 12);
}

TEST_F(AudioIndexTest, MissingIndexIsReportedAndLeavesThePoolEmpty) {
    AudioPool pool;
    const std::vector<std::string> errors =
        AudioContent::Load(engine->files, root, pool, AudioContent::Decode::Lengths);
    ASSERT_EQ(errors.size(), 1u);
    // The report must carry the full path, and the same text must reach the engine's log as well
    // as the returned errors.
    EXPECT_NE(errors[0].find("File not found: " + root + "/audio/Clips.txt"), std::string::npos);
    EXPECT_TRUE(engine->log.Contains("File not found: " + root + "/audio/Clips.txt"));
    for (int i = 0; i < AudioPool::kListCount; ++i)
        EXPECT_TRUE((pool.*AudioPool::Lists()[i].list).empty());
}

}  // namespace
}  // namespace kestrune
