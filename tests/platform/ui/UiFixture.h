#pragma once
// A headless engine on a 1280x720 screen with one overlay canvas, and helpers that build the
// widgets the cases need.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SelectHandler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiTest.h"
#include "support/TestEngine.h"

namespace kestrune::test {

// Stands in for a game component whose public operations scene data binds to controls.
struct Operations : plat::Component {
    std::vector<std::pair<std::string, int>> calls;
    bool OnEvent(const std::string& name, int arg) override {
        calls.emplace_back(name, arg);
        return true;
    }
};

// Records the selection events of its object into a shared list.
struct SelectSpy : plat::Component, plat::SelectHandler {
    std::vector<std::string>* log = nullptr;
    explicit SelectSpy(std::vector<std::string>* l) : log(l) {}
    void OnSelect(const plat::UiEventData&) override { log->push_back(object()->name + ":select"); }
    void OnDeselect(const plat::UiEventData&) override { log->push_back(object()->name + ":deselect"); }
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        t->Use<plat::Screen>().SetSize(1280, 720);
        canvasObject = t->CreateObject("Canvas");
        plat::RectTransform::Of(canvasObject);
        canvas = canvasObject->AddComponent<plat::Canvas>();
        ops = t->CreateObject("menu")->AddComponent<Operations>();
    }

    // A rectangle centred at `centre` (canvas units from the canvas centre).
    plat::Object* Panel(const std::string& name, plat::Object* parent, plat::Vector2 centre,
                        plat::Vector2 size) {
        plat::Object* o = t->CreateObject(name, parent ? parent : canvasObject);
        auto* rt = plat::RectTransform::Of(o);
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(centre);
        return o;
    }

    plat::Button* MakeButton(const std::string& name, plat::Object* parent, plat::Vector2 centre,
                             plat::Vector2 size = {100, 40}) {
        plat::Object* o = Panel(name, parent, centre, size);
        o->AddComponent<plat::Image>();
        auto* b = o->AddComponent<plat::Button>();
        plat::Object* label = t->CreateObject("label", o);
        plat::RectTransform::Of(label)->sizeDelta = size;
        label->AddComponent<plat::Text>(name + " label");  // takes the pointer for its button
        return b;
    }

    plat::EventSystem& events() { return t->Use<plat::EventSystem>(); }
    // Canvas units to screen pixels (the canvas here is 1:1, centred).
    static plat::Vector2 At(plat::Vector2 centre) { return {640 + centre.x, 360 + centre.y}; }

    TestEngine t;
    plat::Object* canvasObject = nullptr;
    plat::Canvas* canvas = nullptr;
    Operations* ops = nullptr;
};

}  // namespace kestrune::test
