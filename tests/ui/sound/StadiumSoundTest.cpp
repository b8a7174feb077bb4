// The stadium's ambience: a looped murmur under the match, faded in from silence, on the source
// the match's sound switch reaches (StadiumManager.audioSrc).
#include <gtest/gtest.h>

#include "data/AssetManager.h"
#include "data/AudioPool.h"
#include "data/StadiumManager.h"
#include "platform/audio/AudioSource.h"
#include "support/TestEngine.h"
#include "ui/AudioFadeScript.h"
#include "ui/StadiumSound.h"

namespace kestrune {
namespace {

// Each pass builds its own engine, so the case without a clip cannot find a source left by the
// other.
TEST(StadiumSound, LoopsTheAmbienceFadedInOrIsLeftOutWithoutAClip) {
    for (const bool haveClip : {true, false}) {
        SCOPED_TRACE(haveClip ? "with an ambience clip" : "with none");
        test::TestEngine t;
        auto* assets = t->CreateObject("Assets")->AddComponent<AssetManager>();
        auto* pool = assets->object()->AddComponent<AudioPool>();
        assets->audioPool = pool;
        // Two clips with different names show that the first entry of the list is the one played.
        if (haveClip) pool->ambience = {plat::AudioClip::OfLength("ambience_1", 20.0), plat::AudioClip::OfLength("other", 5.0)};
        plat::Object* stadium = t->CreateObject("Stadium");
        auto* sm = stadium->AddComponent<StadiumManager>();
        plat::AudioSource* source = StadiumSound::Build(*t, stadium, *sm);
        // With nothing to play, Build returns null and leaves the manager's source unset, so users
        // of audioSrc must allow for that.
        if (!haveClip) {
            EXPECT_EQ(source, nullptr);
            EXPECT_FALSE(sm->audioSrc);
            continue;
        }
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(sm->audioSrc.get(), source);
        EXPECT_EQ(source->clip->name, "ambience_1");
        EXPECT_TRUE(source->loop());
        EXPECT_TRUE(source->isPlaying());
        // Checked before any frame has run, since the fade needs frames to raise the volume.
        EXPECT_FLOAT_EQ(source->volume(), 0.0f) << "it starts silent";
        // At 60 frames a second this is about 21.7 s, longer than the 20 s clip.
        for (int frame = 0; frame < 1300; ++frame) t->RunFrame();  // past one pass of the clip
        // The volume moves in steps, so it may settle up to one step away from its target.
        EXPECT_NEAR(source->volume(), StadiumSound::kVolume, AudioFadeScript::kStep + 1e-4f);
        EXPECT_TRUE(source->isPlaying()) << "it loops";
    }
}

}  // namespace
}  // namespace kestrune
