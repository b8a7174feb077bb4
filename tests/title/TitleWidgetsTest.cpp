// The title's widgets: rating dots, lists that scroll to a button the pad selects, the camera's
// path, the menu playlist and the spinning decoration.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "controls/ControllerManagerTitle.h"
#include "data/AudioPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTest.h"
#include "support/TestEngine.h"
#include "title/EndlessRotation.h"
#include "title/ScrollingButton.h"
#include "title/TeamSelectRatings.h"
#include "title/TitleScreenCameraScript.h"
#include "title/TitleScreenMusic.h"
#include "ui/MatchStyle.h"

namespace kestrune {
namespace {

// The table fits (rating - 69) / 5 cut to a whole number: 73 gives 4 / 5 = 0 and 109 gives 40 / 5
// = 8. The result may fall outside the widget's range, so the setters have to cope with both ends:
// -1 lights no dot and 8 lights the six there are.
TEST(TeamSelectRatings, DotsAndNumberFollowTheRating) {
    const struct {
        int16_t rating;
        int dots;  // ConvertToDots
        int shown;  // of the widget's 6 images
    } cases[] = {{64, -1, 0}, {69, 0, 0}, {73, 0, 0}, {74, 1, 1}, {79, 2, 2}, {84, 3, 3},
                 {89, 4, 4},  {94, 5, 5}, {99, 6, 6}, {109, 8, 6}};
    test::TestEngine t;
    plat::Object* o = t->CreateObject("ratings");
    auto* r = o->AddComponent<TeamSelectRatings>();
    // Both sides need their six images before a setter runs, and their order in the vectors is the
    // order of creation.
    for (int i = 0; i < 6; ++i) {
        r->homeRating.emplace_back(t->CreateObject("home" + std::to_string(i), o)->AddComponent<plat::Image>());
        r->awayRating.emplace_back(t->CreateObject("away" + std::to_string(i), o)->AddComponent<plat::Image>());
    }
    r->homeValue = t->CreateObject("homeValue", o)->AddComponent<plat::Text>();
    r->awayValue = t->CreateObject("awayValue", o)->AddComponent<plat::Text>();
    for (const auto& c : cases) {
        EXPECT_EQ(TeamSelectRatings::ConvertToDots(c.rating), c.dots) << c.rating;
        r->SetHomeRating(c.rating);
        // The away side stays at 99 while the home side changes, so a setter that wrote to the
        // other side's text would show up in the rows with another rating.
        r->SetAwayRating(99);
        int shown = 0;
        // enabled() adds as 0 or 1, so the sum is the number of lit dots, whichever ones they are.
        for (const auto& dot : r->homeRating) shown += dot->enabled();
        EXPECT_EQ(shown, c.shown) << c.rating;
        EXPECT_EQ(r->homeValue->text, std::to_string(c.rating));
        EXPECT_EQ(r->awayValue->text, "99");
    }
}

// A list of three buttons, one at the list's top, its middle and its foot, with the title
// button map in controller mode.
struct ScrollingList {
    // The map, the canvas, the bar and the rows are wired inside one batch, and a frame then runs
    // before a test touches them. The bar is set to 0.5 last, after that frame, so each test
    // starts from a known place, whatever the start-up did to the bar.
    ScrollingList() {
        plat::Engine& e = *t;
        e.BeginBatch();
        map = e.CreateObject("map")->AddComponent<ControllerManagerTitle>();
        map->usingController = true;
        plat::Object* canvas = e.CreateObject("Canvas");
        style::MakeCanvas(canvas, 0);
        bar = style::Node(canvas, "bar", {300, 0}, {16, 300})->AddComponent<plat::Scrollbar>();
        plat::Object* content = style::Node(canvas, "content", {0, 0}, {200, 2200});
        // The expected bar values follow from these heights as 1 + y / 1100: 0 gives 1, -550 gives
        // 0.5 and -1100 gives 0.
        const float heights[] = {0.0f, -550.0f, -1100.0f};
        for (int i = 0; i < 3; ++i) {
            plat::Button* b = style::MakeButton(content, "row" + std::to_string(i), "ROW", {0, heights[i] / 10.0f},
                                                {200, 40});
            // MakeButton was handed a tenth of the height, -55 for row1. The full -550 is written
            // here, before ScrollingButton is added and pointed at this object.
            b->object()->localPosition.y = heights[i];
            auto* s = b->object()->AddComponent<ScrollingButton>();
            s->parentTrans = b->object();
            s->scrollArea = bar;
            rows.push_back(b);
        }
        e.EndBatch();
        e.RunFrame();
        bar->SetValue(0.5f);
    }
    test::TestEngine t;
    ControllerManagerTitle* map = nullptr;
    plat::Scrollbar* bar = nullptr;
    std::vector<plat::Button*> rows;
};

// A new list is built for each case, so the bar starts at 0.5 and no earlier selection carries
// over.
TEST(ScrollingButton, ANavigationSelectionScrollsItsListToTheButton) {
    const struct {
        int row;
        float value;
    } cases[] = {{0, 1.0f}, {1, 0.5f}, {2, 0.0f}};
    for (const auto& c : cases) {
        ScrollingList l;
        // No frame runs between the selection and the check, so the scroll has to happen within
        // SetSelected itself.
        l.t->Use<plat::EventSystem>().SetSelected(l.rows[static_cast<size_t>(c.row)]);
        EXPECT_FLOAT_EQ(l.bar->value(), c.value) << c.row;
    }
}

TEST(ScrollingButton, AClickOrNoControllerModeLeavesTheList) {
    ScrollingList l;
    // The pointer presses the foot row: it is selected, the list stays where the player put it.
    l.t->RunFrame();
    // Scrolling to this row would take the bar to 0, so the 0.5 below shows that the tap selected
    // it without scrolling.
    EXPECT_EQ(plat::UiTest::Tap(*l.t, "content/row2"), plat::ClickResult::Clicked);
    EXPECT_EQ(l.t->Use<plat::EventSystem>().selected(), l.rows[2]->object());
    EXPECT_FLOAT_EQ(l.bar->value(), 0.5f);
    // With the mode off, a selection made from code must not scroll either. The selection moves
    // from row2 to row0, a real change that would otherwise bring the bar to 1.
    l.map->usingController = false;
    l.t->Use<plat::EventSystem>().SetSelected(l.rows[0]);
    EXPECT_FLOAT_EQ(l.bar->value(), 0.5f);
}

// A camera with its path points on the x axis, 10 apart from the origin: p0 at 0, p1 at 10, p2 at
// 20. X() is therefore enough to tell where on the path the camera is. Zero points is a valid
// path.
struct CameraPath {
    explicit CameraPath(int points) {
        t->BeginBatch();
        cam = t->CreateObject("cam")->AddComponent<TitleScreenCameraScript>();
        for (int i = 0; i < points; ++i) {
            plat::Object* p = t->CreateObject("p" + std::to_string(i));
            p->SetPosition({10.0f * static_cast<float>(i), 0.0f, 0.0f});
            cam->pathPoints.emplace_back(p);
        }
        t->EndBatch();
    }
    float X() const { return cam->object()->position().x; }
    test::TestEngine t;
    TitleScreenCameraScript* cam = nullptr;
};

TEST(TitleCamera, GlidesFiveSecondsALegAndBackToTheFirstPoint) {
    CameraPath path(3);
    // Five seconds are 300 frames, whatever the length of the leg. Frame 450 is halfway from 10 to
    // 20. The closing leg runs from 20 back to 0 in the same time, so frame 750 is at 10 and frame
    // 900 at 0. Frame 1050 is halfway along the first leg again.
    const struct {
        int frames;  // since the start
        float x;
    } samples[] = {{150, 5.0f}, {300, 10.0f}, {450, 15.0f}, {750, 10.0f}, {900, 0.0f}, {1050, 5.0f}};
    int ran = 0;
    for (const auto& s : samples) {
        // The frame numbers count from the start, so just the difference is run: 150 more to get
        // from 150 to 300.
        path.t->RunFrames(s.frames - ran);
        ran = s.frames;
        EXPECT_NEAR(path.X(), s.x, 0.25f) << s.frames;
    }
}

TEST(TitleCamera, OnePointHoldsAndNoPointsLeaveTheCamera) {
    CameraPath one(1);
    // 400 frames is longer than one leg of 300, so the step to a next point, which here can only
    // be the same one, is covered too.
    one.t->RunFrames(400);
    EXPECT_NEAR(one.X(), 0.0f, 1e-4f);
    CameraPath none(0);
    none.cam->object()->SetPosition({3.0f, 4.0f, 5.0f});
    none.t->RunFrames(10);
    EXPECT_NEAR(none.X(), 3.0f, 1e-4f);
}

// A music player over a pool of half-second clips named menu0, menu1 and so on. The pool is handed
// over after the batch ends but before the first frame, so the tests have to run frames to hear
// anything.
struct Playlist {
    explicit Playlist(int clips) {
        t->BeginBatch();
        pool = t->CreateObject("pool")->AddComponent<AudioPool>();
        for (int i = 0; i < clips; ++i)
            pool->menuClips.push_back(plat::AudioClip::OfLength("menu" + std::to_string(i), 0.5));
        plat::Object* o = t->CreateObject("music");
        source = o->AddComponent<plat::AudioSource>();
        music = o->AddComponent<TitleScreenMusic>();
        music->audioSrc = source;
        t->EndBatch();
        music->audioPool = pool;
    }
    test::TestEngine t;
    AudioPool* pool = nullptr;
    plat::AudioSource* source = nullptr;
    TitleScreenMusic* music = nullptr;
};

TEST(TitleMusic, PlaysTheClipsInOrderOverAndOver) {
    Playlist p(2);
    std::vector<std::string> heard;
    // 180 frames are three seconds, time for about six clips of half a second, and the check needs
    // four.
    for (int i = 0; i < 60 * 3; ++i) {
        p.t->RunFrame();
        const std::string name = p.source->isPlaying() && p.source->clip ? p.source->clip->name : "";
        // A clip plays over many frames, so a name is noted just when it differs from the last one
        // noted. Silent frames between clips are skipped.
        if (!name.empty() && (heard.empty() || heard.back() != name)) heard.push_back(name);
    }
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 4),
              (std::vector<std::string>{"menu0", "menu1", "menu0", "menu1"}));
}

TEST(TitleMusic, NoClipsMeansSilence) {
    Playlist p(0);
    p.t->RunFrames(30);
    EXPECT_FALSE(p.source->isPlaying());
    // With an empty list the track index must stay at 0 rather than move on to a clip that isn't
    // there.
    EXPECT_EQ(p.music->nextTrack, 0);
}

TEST(EndlessRotation, TurnsAboutTheUpDirectionOnly) {
    test::TestEngine t;
    plat::Object* o = t->CreateObject("ball");
    // The tilt in x and z is there to be lost: after the turn both angles must read 0.
    o->localRotation = plat::Quaternion::Euler(10.0f, 0.0f, 5.0f);
    o->AddComponent<EndlessRotation>()->rotationSpeed = 30.0f;
    t->RunFrames(61);  // the first frame starts it
    const plat::Vector3 e = o->localRotation.eulerAngles();
    EXPECT_NEAR(e.x, 0.0f, 0.01f);
    EXPECT_NEAR(e.z, 0.0f, 0.01f);
    // 60 turning frames are one second, so 30 degrees. The turn goes towards negative y, which
    // eulerAngles reports as 360 - 30 = 330. One frame is worth 0.5 degrees, and the tolerance of
    // 0.6 just covers it.
    EXPECT_NEAR(e.y, 330.0f, 0.6f);
}

}  // namespace
}  // namespace kestrune
