/*
 * Exercises toggles, sliders, dropdowns, scroll views, image fades and button tints through both
 * code and simulated input. The tests build a widget on the fixture's canvas, change it, and
 * compare its value, its look and the listener calls it made. Steps build on the state left by
 * earlier ones, so their order counts. Frames are run where a result depends on elapsed time or on
 * one widget catching up with another.
 */
#include <string>
#include <vector>

#include "platform/ui/Dropdown.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "UiFixture.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

class Widgets : public test::UiFixture {};

TEST_F(Widgets, ToggleSetFromCodeCanSkipItsListeners) {
    Object* o = Panel("soundToggle", nullptr, {0, 0}, {40, 40});
    o->AddComponent<Image>();
    auto* toggle = o->AddComponent<Toggle>();
    Object* check = Panel("check", o, {0, 0}, {30, 30});
    toggle->graphic = check->AddComponent<Image>();
    toggle->onValueChanged.AddValueListener(Ref<Component>(ops), "showTutorial");
    t->RunFrame();

    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggle->graphic->GetAlpha(), 0.0f) << "the checkmark follows even without listeners";
    EXPECT_TRUE(ops->calls.empty());
    toggle->SetIsOn(false);
    EXPECT_TRUE(ops->calls.empty()) << "no change, no call";
    // Turning it on reports 1, and the click then flips it off and reports 0, which gives the two
    // calls expected below.
    toggle->SetIsOn(true);
    EXPECT_EQ(UiTest::Click(*t, "soundToggle"), ClickResult::Clicked);
    EXPECT_EQ(ops->calls, (std::vector<std::pair<std::string, int>>{{"showTutorial", 1}, {"showTutorial", 0}}));
    EXPECT_EQ(toggle->graphic->GetAlpha(), 0.0f);
}

TEST_F(Widgets, SliderKeepsItsValueInRangeAndTellsChanges) {
    Object* o = Panel("announcerSlider", nullptr, {0, 0}, {200, 20});
    auto* slider = o->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The starting range is 0 to 1, so 1.5 is stored as 1 and -3 as 0. Listeners receive the
    // clamped value, and the last row repeats 0 and so adds nothing to `seen`.
    const struct {
        float set;
        float value;
    } sets[] = {{0.7f, 0.7f}, {1.5f, 1.0f}, {-3.0f, 0.0f}, {0.0f, 0.0f}};
    for (const auto& s : sets) {
        slider->SetValue(s.set);
        EXPECT_FLOAT_EQ(slider->value(), s.value);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.7f, 1.0f, 0.0f})) << "setting the same value again is silent";

    // The maximum goes up first so that the new minimum of 2 never exceeds it; the old maximum was
    // 1.
    slider->SetMaxValue(10);
    slider->SetMinValue(2);
    EXPECT_FLOAT_EQ(slider->value(), 2.0f) << "a new minimum pulls the value up";
    EXPECT_EQ(seen.size(), 3u) << "a range set from code tells no listener";
    slider->wholeNumbers = true;
    slider->SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
    // 6.6 was rounded to 7, which lies (7 - 2) / (10 - 2) = 5/8 along the range.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 5.0f / 8.0f);
}

TEST_F(Widgets, SliderMovesWithThePadWhenNoNeighbourIsThatWay) {
    Object* o = Panel("cameraHeightSlider", nullptr, {0, 0}, {200, 20});
    auto* slider = o->AddComponent<Slider>();
    Button* zoom = MakeButton("cameraZoomSlider", nullptr, {0, 100});
    // Only up has a neighbour, so left and right are free to change the value while up moves the
    // selection.
    slider->SetExplicitNavigation(zoom, nullptr, nullptr, nullptr);
    slider->SetValue(0.5f);
    t->RunFrame();
    slider->Select();
    // One move shifts the value by 0.1: 0.5 to 0.6, then two moves left bring it to 0.4.
    events().Navigate(MoveDirection::Right);
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
    events().Navigate(MoveDirection::Left);
    events().Navigate(MoveDirection::Left);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    events().Navigate(MoveDirection::Up);
    EXPECT_EQ(events().selected(), zoom->object());

    // Dragging along it sets the value from the pointer.
    events().SetPointer(At({-50, 0}), true);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    events().SetPointer(At({90, 0}), true);
    EXPECT_NEAR(slider->value(), 0.95f, 1e-4f);
    events().SetPointer(At({500, 0}), false);
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f) << "the drag is clamped at the end";
}

TEST_F(Widgets, DropdownCaptionFollowsTheValueNotTheOptions) {
    Object* o = Panel("opt_resolutions", nullptr, {0, 0}, {200, 30});
    auto* dd = o->AddComponent<Dropdown>();
    dd->captionText = Panel("caption", o, {0, 0}, {200, 30})->AddComponent<Text>();
    dd->onValueChanged.AddValueListener(Ref<Component>(ops), "SelectResolution");

    dd->ClearOptions();
    dd->captionText->text = "1920x1080";
    // The first option differs from the caption, so a caption refreshed from the options would
    // show up here. The repeated text also means entries can be told apart only by index.
    dd->AddOptions({"1280x720", "1920x1080", "1920x1080"});
    EXPECT_EQ(dd->captionText->text, "1920x1080") << "adding options leaves the caption";
    dd->SetValueWithoutNotify(2);
    EXPECT_EQ(dd->value(), 2);
    EXPECT_TRUE(ops->calls.empty());
    // 9 is clamped to 2, the value already held, so no listener is called; the single call
    // expected below comes from SetValue(0).
    dd->SetValue(9);
    EXPECT_EQ(dd->value(), 2) << "kept within the options";
    dd->SetValue(0);
    EXPECT_EQ(dd->captionText->text, "1280x720");
    EXPECT_EQ(ops->calls, (std::vector<std::pair<std::string, int>>{{"SelectResolution", 0}}));

    // With a pad: submit opens the list, down walks it, submit picks.
    t->RunFrame();
    dd->Select();
    events().Submit();
    EXPECT_TRUE(dd->expanded());
    // With three options, three moves down must end on the last one, index 2, and not run past it.
    events().Navigate(MoveDirection::Down);
    events().Navigate(MoveDirection::Down);
    events().Navigate(MoveDirection::Down);
    events().Submit();
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(dd->value(), 2);
    // A submit followed by a cancel must leave the list closed and the earlier pick in place.
    events().Submit();
    events().Cancel();
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(dd->value(), 2);
}

TEST_F(Widgets, ScrollbarAndScrollViewStayInStep) {
    // A 300-tall list in a 100-tall viewport.
    Object* view = Panel("credits", nullptr, {0, 0}, {200, 100});
    auto* sv = view->AddComponent<ScrollView>();
    Object* content = Panel("content", view, {0, 0}, {200, 300});
    auto* crt = content->GetComponent<RectTransform>();
    // Anchors and pivot at the top centre make an anchored position of 0 line up the content's top
    // with the viewport's. The position is set again afterwards because Panel placed the content
    // under the previous anchors.
    crt->anchorMin = crt->anchorMax = crt->pivot = {0.5f, 1};
    crt->SetAnchoredPosition({0, 0});
    sv->content = crt;
    Object* barObject = Panel("bar", nullptr, {150, 0}, {20, 100});
    auto* bar = barObject->AddComponent<Scrollbar>();
    sv->verticalScrollbar = bar;
    t->RunFrame();

    EXPECT_NEAR(sv->verticalNormalizedPosition(), 1.0f, 1e-4f) << "the top shows first";
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-4f);

    // 300 of content in a viewport of 100 leaves 200 to scroll. The top rests at y = 50, half the
    // viewport's height, so position 0 gives 50 + 200 and position 0.5 gives 50 + 100.
    sv->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->localPosition.y, 50 + 200, 1e-3f) << "the bottom edge meets the viewport's";
    t->RunFrame();
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);

    bar->SetValue(0.5f);  // as a scrolling button does when a pad selects it
    // The frame lets the view pick up the bar's new value before it is read.
    t->RunFrame();
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(content->localPosition.y, 50 + 100, 1e-3f);

    // The wheel away from the user shows what lies above; it stops at the top.
    content->AddComponent<Image>();
    // One wheel unit moves the content by 20, from 150 to 130. The 50 units that follow would go
    // far beyond the top, so the position stops at 1.
    EXPECT_TRUE(events().Scroll(At({0, 0}), {0, 1}));
    EXPECT_NEAR(content->localPosition.y, 50 + 80, 1e-3f);
    events().Scroll(At({0, 0}), {0, 50});
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 1.0f, 1e-4f);

    bar->numberOfSteps = 5;
    // Five steps over 0 to 1 allow 0, 0.25, 0.5, 0.75 and 1; 0.3 snaps to the nearest, 0.25.
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST_F(Widgets, FadesRunOnGameTimeUnlessToldOtherwise) {
    Object* curtain = Panel("background", nullptr, {0, 0}, {1280, 720});
    auto* img = curtain->AddComponent<Image>();
    img->color = Color::black();
    img->SetAlpha(1.0f);
    img->CrossFadeAlpha(0.0f, 1.0f, false);
    t->RunFrames(30);  // 0.5 s at 60 frames a second
    EXPECT_NEAR(img->GetAlpha(), 0.5f, 0.02f);
    // 61 frames in all, one more than the second the fade lasts, so the exact comparison with 0 is
    // made after the fade has ended.
    t->RunFrames(31);
    EXPECT_EQ(img->GetAlpha(), 0.0f);
    EXPECT_FALSE(img->fading());

    t->time.timeScale = 0.0f;  // a paused match
    img->CrossFadeAlpha(1.0f, 1.0f, false);
    t->RunFrames(30);
    EXPECT_EQ(img->GetAlpha(), 0.0f) << "game-time fades stand still while paused";
    // The last argument makes the fade ignore the time scale. It takes over from the stalled fade,
    // and 31 frames cover its half second with one to spare.
    img->CrossFadeAlpha(1.0f, 0.5f, true);
    t->RunFrames(31);
    EXPECT_EQ(img->GetAlpha(), 1.0f);

    // A fade group multiplies what is drawn below it.
    auto* group = curtain->AddComponent<FadeGroup>();
    group->SetAlpha(0.25f);
    // The image's own alpha is 1 here, so the drawn alpha is 1 × 0.25. The group's own alpha is
    // clamped, which turns 7 into 1.
    EXPECT_NEAR(img->DisplayColor().a, 0.25f, 1e-6f);
    group->SetAlpha(7.0f);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(Widgets, ButtonTintFollowsItsState) {
    Button* b = MakeButton("kickButton", nullptr, {0, 0});
    // With no fade time the tint takes its new colour at once, so it can be read right after
    // Select or a pointer change without running frames.
    b->colors.fadeDuration = 0.0f;
    b->colors.normalColor = Color(1, 1, 1);
    b->colors.selectedColor = Color(0, 1, 0);
    b->colors.pressedColor = Color(1, 0, 0);
    b->colors.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
    auto* img = b->object()->GetComponent<Image>();
    t->RunFrame();
    EXPECT_EQ(img->tint(), Color(1, 1, 1));
    b->Select();
    EXPECT_EQ(img->tint(), Color(0, 1, 0));
    // The button is still selected while pressed, so this also shows that the pressed colour wins
    // over the selected one.
    events().SetPointer(At({0, 0}), true);
    EXPECT_EQ(img->tint(), Color(1, 0, 0));
    events().SetPointer(At({0, 0}), false);
    // The pointer is released first so that the press does not overlap the disabled state; the
    // disabled tint is read after a frame has run.
    b->interactable = false;
    t->RunFrame();
    EXPECT_EQ(img->tint(), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
