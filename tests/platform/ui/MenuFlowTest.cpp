// Widget flows the game's menus lean on: option rows coloured by swapping colour blocks, a
// first control selected after a real-time wait in a paused match, pad focus that scrolls a
// list, the resolution list picked by pointer and toggles that keep each other in step.
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"
#include "UiFixture.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

class MenuFlow : public test::UiFixture {};

TEST_F(MenuFlow, SwappedColourBlockShowsTheChosenButtonPressedEvenWhilePaused) {
    std::vector<Button*> row;
    for (int i = 0; i < 4; ++i)
        row.push_back(MakeButton("difficulty" + std::to_string(i), nullptr, {-300.0f + 200.0f * i, 0}));
    // Starts from a button's own block, so that the fields not set here keep the values the button
    // came with.
    ColorBlock normal = row[0]->colors;
    normal.normalColor = Color(1, 1, 1);
    normal.pressedColor = Color(0.2f, 0.4f, 0.9f);
    normal.fadeDuration = 0.1f;
    ColorBlock chosen = normal;
    chosen.normalColor = normal.pressedColor;
    t->RunFrame();

    t->time.timeScale = 0.0f;
    // The second round also checks the way back: button 2 has to fade to normal while button 0
    // takes the chosen colour.
    for (int pick : {2, 0}) {
        for (Button* b : row) b->colors = normal;
        row[static_cast<size_t>(pick)]->colors = chosen;
        // 10 frames are 0.167 s against a fade of 0.1 s. A fade on scaled time would stand still
        // at a time scale of 0 and leave the old tint.
        t->RunFrames(10);  // past the fade, counted on the real clock
        for (int i = 0; i < 4; ++i) {
            const Color want = i == pick ? normal.pressedColor : normal.normalColor;
            EXPECT_EQ(row[static_cast<size_t>(i)]->GetComponent<Image>()->tint(), want)
                << "pick " << pick << ", button " << i;
        }
    }
}

// Moves a list's scroll bar so that its button comes into view when pad focus lands on it.
struct ScrollIntoView : Component, SelectHandler {
    Ref<Scrollbar> bar;
    float height = 0.0f;
    float scrollHeight = 1100.0f;
    // 1 is the top of the list and 0 its end. A height of 550 gives 1 - 550/1100 = 0.5, and the
    // sign of the height doesn't count. 2200 gives -1, which the test expects the bar to hold at
    // 0.
    void OnSelect(const UiEventData&) override { bar->SetValue(1.0f - std::abs(height) / scrollHeight); }
    // Losing focus leaves the list where it was scrolled to.
    void OnDeselect(const UiEventData&) override {}
};

struct DelayedSelect : Component {
    // The target is taken by value because the coroutine runs on after the call: its parameters
    // are copied into the coroutine frame, whereas a reference could point at something already
    // gone. The Ref is read after the wait, as the target may have gone in the meantime.
    Routine After(double seconds, Ref<Selectable> target) {
        co_await WaitRealSeconds(seconds);
        if (Selectable* s = target.get()) s->Select();
    }
};

TEST_F(MenuFlow, FirstControlChosenAfterARealTimeWaitWhilePausedScrollsItsListIntoView) {
    Object* list = Panel("credits", nullptr, {400, 0}, {30, 600});
    auto* bar = list->AddComponent<Scrollbar>();
    const struct {
        float height;
        float value;
    } cases[] = {{0.0f, 1.0f}, {550.0f, 0.5f}, {-1100.0f, 0.0f}, {2200.0f, 0.0f}};
    std::vector<Button*> buttons;
    for (const auto& c : cases) {
        Button* b = MakeButton("team" + std::to_string(buttons.size()), nullptr, {0, 0});
        auto* s = b->object()->AddComponent<ScrollIntoView>();
        s->bar = bar;
        s->height = c.height;
        buttons.push_back(b);
    }
    auto* opener = t->CreateObject("titleMenu")->AddComponent<DelayedSelect>();
    t->RunFrame();
    t->time.timeScale = 0.0f;

    for (size_t i = 0; i < buttons.size(); ++i) {
        // A value that no case expects, so the final one has to come from OnSelect.
        bar->SetValue(0.3f);
        opener->StartRoutine(opener->After(0.2, Ref<Selectable>(buttons[i])));
        t->RunFrames(11);  // 0.183 s at 60 frames a second
        EXPECT_FALSE(buttons[i]->IsSelected()) << "case " << i;
        // 13 frames are 0.217 s, just past the wait of 0.2 s.
        t->RunFrames(2);
        EXPECT_TRUE(buttons[i]->IsSelected()) << "case " << i;
        EXPECT_FLOAT_EQ(bar->value(), cases[i].value) << "case " << i;
    }
}

TEST_F(MenuFlow, ResolutionListShowsTheCurrentSizeAndPicksItsLastMatch) {
    const struct {
        int width, height;
        int value;
        const char* caption;
    } cases[] = {
        {1920, 1080, 3, "1920x1080"},  // two refresh rates: the later entry wins
        {1280, 720, 0, "1280x720"},
        {1024, 768, 0, "1024x768"},    // no such mode: nothing chosen, caption still right
    };
    Object* o = Panel("opt_resolutions", nullptr, {0, 0}, {200, 30});
    o->AddComponent<Image>();
    auto* dropdown = o->AddComponent<Dropdown>();
    Object* caption = Panel("label", o, {0, 0}, {200, 30});
    dropdown->captionText = caption->AddComponent<Text>();
    int calls = 0;
    dropdown->onValueChanged.AddListener([&](int) { ++calls; });
    Screen& screen = t->Use<Screen>();
    // Indices 2 and 3 differ only in refresh rate, so matching by width and height finds both.
    screen.SetAvailableResolutions({{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}, {1920, 1080, 144}});

    for (const auto& c : cases) {
        screen.SetSize(c.width, c.height);
        // Set without notice, so it doesn't add to calls. ClearOptions has to drop the 2 again, or
        // the size without a match would still show it as the choice.
        dropdown->SetValueWithoutNotify(2);  // an earlier choice
        dropdown->ClearOptions();
        const std::string current =
            std::to_string(screen.currentResolution().width) + "x" + std::to_string(screen.currentResolution().height);
        // Written by hand because the 1024x768 case makes no selection that could set the caption.
        // The text also has to survive AddOptions.
        dropdown->captionText->text = current;
        std::vector<std::string> texts;
        for (const Resolution& r : screen.resolutions())
            texts.push_back(std::to_string(r.width) + "x" + std::to_string(r.height));
        dropdown->AddOptions(texts);
        // No early exit: for 1920x1080 the loop sets 2 and then 3, which raises two events. For
        // 1280x720 it sets the 0 already there, which raises none.
        for (size_t i = 0; i < screen.resolutions().size(); ++i)
            if (screen.resolutions()[i].width == c.width && screen.resolutions()[i].height == c.height)
                dropdown->SetValue(static_cast<int>(i));
        EXPECT_EQ(dropdown->value(), c.value) << c.caption;
        EXPECT_EQ(dropdown->captionText->text, c.caption);
        EXPECT_EQ(dropdown->options().size(), 4u);
    }
    EXPECT_EQ(calls, 2) << "0 to 2 to 3 in the first case; the others stay at 0";
}

TEST_F(MenuFlow, OpenDropdownListTakesTheNextPressAndPicksTheRowUnderIt) {
    Object* panel = Panel("options", nullptr, {0, 0}, {1280, 720});
    Object* o = Panel("opt_resolutions", panel, {0, 200}, {200, 40});  // 540..740 x, 540..580 y
    o->AddComponent<Image>();
    auto* dropdown = o->AddComponent<Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"1280x720", "1600x900", "1920x1080", "2560x1440"});
    std::vector<int> picked;
    dropdown->onValueChanged.AddListener([&](int v) { picked.push_back(v); });
    // A button under the second row: a press meant for the list must not reach it.
    Button* below = MakeButton("fullScreenToggle", panel, {0, 120}, {200, 40});
    below->onClick.AddListener([&] { ops->calls.emplace_back("ToggleFullScreen", 0); });
    t->RunFrame();

    // The cases share one dropdown and run in order, so a value carries into the next case. Rows
    // are 40 high and hang below the dropdown's lower edge at y 180, so row n is centred at 160 -
    // 40n: y 81 falls in row 2 (60 to 100) and y 41 in row 3 (20 to 60).
    const struct {
        const char* name;
        Vector2 press;  // canvas units
        int value;
        // False leaves the list closed, so the press goes to whatever lies at that place.
        bool clicksTheDropdownFirst;
    } cases[] = {
        {"first_row", {0, 160}, 0, true},
        {"third_row", {-90, 81}, 2, true},
        {"last_row", {99, 41}, 3, true},
        {"second_row_over_the_button", {0, 120}, 1, true},
        {"beside_the_list", {300, 120}, 1, true},   // closes, keeps the value
        {"on_the_dropdown", {0, 200}, 1, true},     // closes again
        {"closed_list_lets_the_button_be", {0, 120}, 1, false},
    };
    for (const auto& c : cases) {
        if (c.clicksTheDropdownFirst) {
            EXPECT_TRUE(events().Click(At({0, 200}))) << c.name;
            EXPECT_TRUE(dropdown->expanded()) << c.name;
        }
        events().Click(At(c.press));
        EXPECT_FALSE(dropdown->expanded()) << c.name;
        EXPECT_EQ(dropdown->value(), c.value) << c.name;
        // While the list is open the button under row 1 must not fire; its single call comes from
        // the last case.
        EXPECT_EQ(ops->calls.size(), c.clicksTheDropdownFirst ? 0u : 1u) << c.name;
    }
    EXPECT_EQ(picked, (std::vector<int>{2, 3, 1})) << "row 0 was the value already";

    // Rows follow the dropdown on the screen.
    dropdown->Show();
    Rect row;
    ASSERT_TRUE(dropdown->ItemScreenRect(1, row));
    // Row 1 is centred at (0, 120) in canvas units, (640, 480) on the screen, so its lower left
    // corner is (540, 460).
    EXPECT_EQ(row, Rect(540, 460, 200, 40));
    // Four options make rows 0 to 3, so row 4 reports failure.
    EXPECT_FALSE(dropdown->ItemScreenRect(4, row));
    // Hiding the panel closes the list, and the next press is an ordinary one.
    panel->SetActive(false);
    // Checked without a frame in between: hiding a parent has to close the list at once and clear
    // it from the event system.
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(events().openDropdown(), nullptr);
}

TEST_F(MenuFlow, OpeningADropdownClosesTheOtherOnesList) {
    Dropdown* d[2];
    for (int i = 0; i < 2; ++i) {
        Object* o = Panel("dropdown" + std::to_string(i), nullptr, {-300.0f + 600.0f * i, 0}, {200, 40});
        o->AddComponent<Image>();
        d[i] = o->AddComponent<Dropdown>();
        d[i]->AddOptions(std::vector<std::string>{"LOW", "HIGH"});
    }
    t->RunFrame();
    d[0]->Show();
    // The first list isn't hidden by hand. The event system names one open dropdown, so opening
    // the second has to close the first.
    d[1]->Show();
    EXPECT_FALSE(d[0]->expanded());
    EXPECT_EQ(events().openDropdown(), d[1]);
    d[1]->Hide();
    EXPECT_EQ(events().openDropdown(), nullptr);
}

TEST_F(MenuFlow, TogglesThatSetEachOtherSettleInOneCall) {
    // Each tutorial toggle tells the manager, which sets every toggle to the new state.
    std::vector<Toggle*> toggles;
    int told = 0;
    for (int i = 0; i < 3; ++i) {
        Object* o = Panel("tutorial" + std::to_string(i), nullptr, {-200.0f + 200.0f * i, 0}, {40, 40});
        o->AddComponent<Image>();
        toggles.push_back(o->AddComponent<Toggle>());
    }
    for (Toggle* tg : toggles)
        tg->onValueChanged.AddListener([&](bool on) {
            ++told;
            // This reaches back into the toggle that is telling, and ends because SetIsOn tells
            // only on a real change. A click turns tutorial1 off (1), its loop turns tutorial0 off
            // (2), whose own loop turns tutorial2 off (3), and the remaining calls find nothing to
            // change. The new state has to be stored before the listeners run, or the calls would
            // never end.
            for (Toggle* other : toggles) other->SetIsOn(on);
        });
    t->RunFrame();
    // The toggles start on, so this one click has to turn all three off.
    EXPECT_EQ(UiTest::Click(*t, "tutorial1"), ClickResult::Clicked);
    for (Toggle* tg : toggles) EXPECT_FALSE(tg->isOn());
    EXPECT_EQ(told, 3) << "each toggle tells once, when it changes";
}

}  // namespace
