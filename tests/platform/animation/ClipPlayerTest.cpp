// The simple player of one-off clips (the pass marker's flash and the like).
#include <gtest/gtest.h>

#include "platform/animation/ClipPlayer.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest() {
        t->SetClock(std::make_unique<VirtualClock>(0.02));
        player = t->CreateObject("marker")->AddComponent<ClipPlayer>();
        player->AddClip("TLA", 0.5f);
        player->AddClip("Pulse", 0.2f, true);
    }
    test::TestEngine t;
    ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, PlaysForItsLengthOnGameTime) {
    EXPECT_FALSE(player->isPlaying());
    ASSERT_TRUE(player->Play());  // the first clip is the default
    EXPECT_TRUE(player->IsPlaying("TLA"));
    EXPECT_FALSE(player->IsPlaying("Pulse"));
    // 20 frames make 0.4 s of the 0.5 s clip. The 100 frames at time scale 0 add nothing, and 6
    // more reach 0.52 s, just past the end.
    t->RunFrames(20);
    EXPECT_TRUE(player->IsPlaying("TLA"));
    t->time.timeScale = 0.0f;
    t->RunFrames(100);
    EXPECT_TRUE(player->IsPlaying("TLA")) << "paused with the game";
    t->time.timeScale = 1.0f;
    t->RunFrames(6);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->clipName(), "");
}

TEST_F(ClipPlayerTest, PlayingAgainStartsOverAndLoopsKeepPlaying) {
    player->Play("TLA");
    t->RunFrames(20);
    player->Play("TLA");
    EXPECT_FLOAT_EQ(player->time(), 0.0f);
    // Without the restart this would be 0.8 s into a 0.5 s clip; with it, 0.4 s.
    t->RunFrames(20);
    EXPECT_TRUE(player->IsPlaying("TLA")) << "restarted, so not over yet";
    player->Play("Pulse");
    EXPECT_FALSE(player->IsPlaying("TLA"));
    t->RunFrames(100);
    EXPECT_TRUE(player->IsPlaying("Pulse"));
    // After 2 s the loop has wrapped, so the time stays inside one 0.2 s pass.
    EXPECT_LT(player->time(), 0.2f);
}

TEST_F(ClipPlayerTest, StopAndDeactivationEndIt) {
    player->Play("TLA");
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    player->Play("Pulse");
    player->object()->SetActive(false);
    player->object()->SetActive(true);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, AnUnknownClipIsRefusedAndLogged) {
    player->Play("TLA");
    EXPECT_FALSE(player->Play("Fade"));
    EXPECT_TRUE(t->log.Contains("no clip named Fade"));
    EXPECT_TRUE(player->IsPlaying("TLA")) << "the playing clip goes on";
}

}  // namespace
