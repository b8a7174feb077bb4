#pragma once
// A dressed match scene for the drawing tests and the frame benchmark: the players' scene (22
// players of two built-in teams lined up for a run play), the ball, the match camera, the field
// markers and the whole presentation, in the chosen time of day and weather. Before the snap
// the ball rests on the line; after Snap() the runner carries it in his hand.
#include <memory>

#include "match/BallScript.h"
#include "match/FieldObjectsManager.h"
#include "match/MatchSetUpManager.h"
#include "platform/render/RenderSystem.h"
#include "match/players/PlayersFixture.h"
#include "ui/CameraMovement.h"
#include "ui/MatchPresentation.h"

namespace kestrune::test {

class MatchScene {
public:
    MatchScene(int timeOfDay, int weather, uint64_t seed = 1) : s(seed, 0) {
        plat::Engine& e = *s.t;
        s.record->timeOfDay = timeOfDay;
        s.record->weather = weather;
        plat::Object* m = s.match->object();
        field = m->AddComponent<FieldObjectsManager>();
        ball = e.CreateObject("Ball")->AddComponent<BallScript>();
        s.match->ballScript = ball;
        camera = e.CreateObject("Main Camera")->AddComponent<CameraMovement>();
        s.match->cameraScript = camera;
        setup = MatchPresentation::Build(e, {s.match, s.players, field});
        s.CreateTeams(0, 1);
        for (int i = 0; i < PlayersManager::kSlots; ++i) {
            MatchPresentation::DressPlayer(s.User(i).object());
            MatchPresentation::DressPlayer(s.Comp(i).object());
        }
        field->Init();
        s.match->soundOn = false;
        s.match->ballOn = 20.0f;
        s.SetUpPlay(s.plays->ifo_RBLead, s.plays->fourThree_baseMan, true, false);
        ball->Transform()->SetPosition({s.match->ballOnHash, 0.1f, s.match->ballOn});
        camera->SetCameraType(CameraType::Normal);
        e.RunFrames(150);  // the lighting scene is active and the camera has settled
    }

    // The runner takes the ball and the play goes on for `frames`.
    void Snap(int frames) {
        s.Snap();
        runner = &s.User(1);
        s.players->ballHolder = runner->object();
        s.players->ballHolderScript = runner;
        s.players->convergeOnBall = true;
        s.play->handOffTarget = runner;
        Run(frames);
    }

    // Frames with the ball held in the carrier's hand.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (runner) {
                runner->velocity = 1.0f;
                runner->target = runner->trans->position() + plat::Vector3{0.3f, 0.0f, 5.0f};
                ball->Transform()->SetPosition(runner->rightHand->position());
            }
            s.t->RunFrame();
        }
    }

    plat::Engine& engine() { return *s.t; }
    const plat::DrawList& Frame() { return s.t->Use<plat::RenderSystem>().BuildDrawList(); }

    PlayersScene s;
    FieldObjectsManager* field = nullptr;
    BallScript* ball = nullptr;
    CameraMovement* camera = nullptr;
    MatchSetUpManager* setup = nullptr;
    PlayerAI* runner = nullptr;
};

}  // namespace kestrune::test
