// The phone adapters act once at their object's start; the touch tutorial's toggles follow the
// stored "disableTutorial" setting, and switching one switches them all.
#include <gtest/gtest.h>

#include <optional>

#include "input/MobileAdapters.h"
#include "input/MobileTutorialManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

// Three toggles wired to one tutorial manager, with the first frame already run. The setting is
// stored before the manager exists, so its start already sees the row's value.
struct TutorialScene {
    explicit TutorialScene(std::optional<int> stored) {
        // With nullopt the key is left unwritten, so the manager meets a missing setting and not a
        // stored 0.
        if (stored) t->settings.SetInt("disableTutorial", *stored);
        for (auto*& toggle : toggles) toggle = t->CreateObject("Tutorial Toggle")->AddComponent<plat::Toggle>();
        manager = t->CreateObject("Tutorial")->AddComponent<MobileTutorialManager>();
        for (auto* toggle : toggles) manager->AddToggle(*toggle);
        t->RunFrame();
    }
    bool AllAre(bool on) const {
        for (auto* toggle : toggles)
            if (toggle->isOn() != on) return false;
        return true;
    }
    // Declared before the raw pointers that lead into it. Members are initialised before the
    // constructor body runs, so the body can already use the engine.
    test::TestEngine t;
    plat::Toggle* toggles[3] = {};
    MobileTutorialManager* manager = nullptr;
};

TEST(TouchTutorial, TogglesStartFromTheStoredSettingAndMoveTogether) {
    const struct {
        const char* name;
        std::optional<int> stored;
        bool startsOn;
    } cases[] = {{"nothing stored: on", std::nullopt, true}, {"0: on", 0, true}, {"1: off", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row keeps the setting written by one row out of the next.
        TutorialScene s(c.stored);
        EXPECT_EQ(MobileTutorialManager::instance.get(), s.manager);
        EXPECT_TRUE(s.AllAre(c.startsOn));
        // The player flips the middle toggle: the setting follows and so do the others.
        s.toggles[1]->SetIsOn(!c.startsOn);
        // The setting is the inverse of the toggles: a row that starts on is switched off here and
        // stores 1. The fallback of -1 makes a setting that was never written fail the check.
        EXPECT_EQ(s.t->settings.GetInt("disableTutorial", -1), c.startsOn ? 1 : 0);
        EXPECT_TRUE(s.AllAre(!c.startsOn));
        // Flipping back through a different toggle shows that the link does not depend on which
        // one the player touches.
        s.toggles[2]->SetIsOn(c.startsOn);
        EXPECT_EQ(s.t->settings.GetInt("disableTutorial", -1), c.startsOn ? 0 : 1);
        EXPECT_TRUE(s.AllAre(c.startsOn));
    }
}

TEST(PhoneAdapters, RectOverrideReplacesOnlyWhatItsFlagsSay) {
    const struct {
        const char* name;
        // One flag for each value and a single one for the scale. With "height and y", {200, 50}
        // becomes {200, 90} and {30, -40} becomes {30, 75}, while width and x keep their layout
        // values.
        bool w, h, x, y, scale;
        plat::Vector2 size, at;
        plat::Vector3 expectedScale;
    } cases[] = {
        {"no flag: as laid out", false, false, false, false, false, {200, 50}, {30, -40}, {1, 1, 1}},
        {"width", true, false, false, false, false, {320, 50}, {30, -40}, {1, 1, 1}},
        {"height and y", false, true, false, true, false, {200, 90}, {30, 75}, {1, 1, 1}},
        {"x and scale", false, false, true, false, true, {200, 50}, {-12, -40}, {2, 2, 1}},
        {"everything", true, true, true, true, true, {320, 90}, {-12, 75}, {2, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEngine t;
        plat::Object* parent = t->CreateObject("Panel");
        plat::RectTransform::Of(parent)->SetSize({1280, 720});
        plat::Object* element = t->CreateObject("Element", parent);
        plat::RectTransform* rect = plat::RectTransform::Of(element);
        rect->SetSize({200, 50});
        rect->SetAnchoredPosition({30, -40});
        // The replacement values are the same in all rows, so the flags alone decide the outcome.
        // They are filled in before the frame runs, since the adapter reads them once at its
        // start.
        auto* o = element->AddComponent<MobileRectOverride>();
        o->OverrideWidth = c.w;
        o->Width = 320;
        o->OverrideHeight = c.h;
        o->Height = 90;
        o->OverridePosX = c.x;
        o->PosX = -12;
        o->OverridePosY = c.y;
        o->PosY = 75;
        o->OverrideScale = c.scale;
        o->scale = {2, 2, 1};
        t->RunFrame();
        EXPECT_EQ(rect->size(), c.size);
        EXPECT_EQ(rect->anchoredPosition(), c.at);
        EXPECT_EQ(element->localScale, c.expectedScale);
    }
}

TEST(PhoneAdapters, DisablerHidesThenShowsSoAnObjectInBothListsEndsShown) {
    test::TestEngine t;
    plat::Object* hidden = t->CreateObject("Desktop Only");
    plat::Object* both = t->CreateObject("Both");
    plat::Object* shown = t->CreateObject("Phone Only");
    // Starts hidden, so finding it active later proves that the disabler switched it on.
    shown->SetActive(false);
    auto* d = t->CreateObject("Disabler")->AddComponent<MobileDisabler>();
    d->objectsToDisable = {hidden, both};
    // "Both" is switched off through the first list and on again through this one. Working through
    // the lists in the opposite order would leave it hidden.
    d->objectsToEnable = {both, shown};
    t->RunFrame();
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_TRUE(both->activeSelf());
    EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
}  // namespace kestrune
