// The title menu's frame, built in code: the logo, the status line, the main menu, the back
// and quit buttons, the quit confirmation and the area the pages fill.
#include <functional>
#include <iterator>

#include "controls/ControllerManagerTitle.h"
#include "data/ProceduralArt.h"
#include "title/TitleLinks.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"

namespace kestrune {

namespace {

constexpr int kMenuSortingOrder = 10;
constexpr plat::Vector2 kMenuButton{340.0f, 46.0f};
constexpr float kMenuTop = 150.0f;
constexpr float kMenuGap = 58.0f;

// `open` is a plain function pointer, so the lambdas in the table can capture nothing; the script
// comes in as their argument.
struct MenuEntry {
    const char* name;
    const char* label;
    void (*open)(TitleScreenScript&);
};

// Rows run from top to bottom: row i sits at y = 150 - 58 * i, so the sixth is at -140. The row
// count is taken from the table, and whichever entry comes first also becomes the pad's first
// control.
constexpr MenuEntry kMainMenu[] = {
    {"quickMatchButton", "QUICK MATCH", [](TitleScreenScript& t) { t.ShowQuickMatchTypes(); }},
    {"seasonButton", "SEASON", [](TitleScreenScript& t) { t.ShowFranchiseFileSelect(); }},
    {"optionsButton", "OPTIONS", [](TitleScreenScript& t) { t.ShowOptions(); }},
    {"creditsButton", "CREDITS", [](TitleScreenScript& t) { t.ShowCredits(); }},
    {"modsButton", "MODS CENTER", [](TitleScreenScript& t) { t.ShowMods(); }},
    {"manualButton", "MANUAL", [](TitleScreenScript& t) { TitleLinks::Open(t.engine(), "LinkToManual"); }},
};

}  // namespace

// A menu that is already set makes this a no-op, so a second call adds no second frame.
// `controller` has to be set beforehand for the button map to be wired at the end. The quit
// confirmation is not hidden here; OnStart does that.
void TitleScreenScript::BuildDefaultWidgets() {
    if (mainMenu) return;
    plat::Object* root = object();
    style::MakeCanvas(root, kMenuSortingOrder);
    const plat::Ref<TitleScreenScript> self(this);
    // Wraps a member operation as a click listener. The Ref is tested at each click, so a click
    // that finds it empty does nothing.
    const auto call = [self](void (TitleScreenScript::*op)()) {
        return [self, op] {
            if (self) (self.get()->*op)();
        };
    };

    plat::Object* logo = style::Node(root, "logo", {0.0f, 300.0f}, {400.0f, 100.0f});
    auto* logoImage = logo->AddComponent<plat::Image>(ProceduralArt::Wordmark("KESTRUNE", 240, 60, {255, 200, 46})->Sprite());
    logoImage->raycastTarget = false;
    statusText = style::Label(root, "statusText", kWelcome, {0.0f, 236.0f}, {900.0f, 40.0f}, 24, plat::TextAnchor::MiddleCenter);

    // NewPage puts pages under this object; while it is unset they go directly under the script's
    // own object.
    pageRoot = style::Fill(root, "pages");

    plat::Object* menu = style::Fill(root, "mainMenu");
    mainMenu = menu;
    plat::Selectable* column[std::size(kMainMenu)] = {};
    for (size_t i = 0; i < std::size(kMainMenu); ++i) {
        const MenuEntry& m = kMainMenu[i];
        plat::Button* b = style::MakeButton(menu, m.name, m.label, {0.0f, kMenuTop - kMenuGap * static_cast<float>(i)},
                                            kMenuButton, 20);
        auto* open = m.open;
        b->onClick.AddListener([self, open] {
            if (self) open(*self.get());
        });
        column[i] = b;
    }
    title::LinkColumn(column, static_cast<int>(std::size(column)));

    plat::Button* back = style::MakeButton(root, "backButton", "BACK", {-520.0f, -315.0f}, {180.0f, 44.0f});
    back->onClick.AddListener(call(&TitleScreenScript::ReturnToMainMenu));
    backButton = back->object();
    // Back and quit take turns: quit goes with the main menu, back with an open page. OnFrame
    // reads the back button's visibility to decide what Escape does, so the two must be switched
    // together with the menu.
    backButton->SetActive(false);
    plat::Button* quit = style::MakeButton(root, "quitButton", "QUIT", {520.0f, -315.0f}, {180.0f, 44.0f});
    quit->onClick.AddListener(call(&TitleScreenScript::ShowConfirmExit));
    quitButton = quit->object();

    plat::Object* confirm = style::Fill(root, "confirmExitGO");
    style::Rect(confirm, style::kDimmer, true);
    plat::Object* box = style::Panel(confirm, "box", {0.0f, 0.0f}, {520.0f, 220.0f}, style::kPanelStrong);
    style::Label(box, "question", "QUIT KESTRUNE?", {0.0f, 50.0f}, {480.0f, 50.0f}, style::kTitleFont);
    plat::Button* yes = style::MakeButton(box, "yesButton", "YES", {-110.0f, -50.0f}, {180.0f, 46.0f});
    yes->onClick.AddListener(call(&TitleScreenScript::QuitGame));
    plat::Button* no = style::MakeButton(box, "noButton", "NO", {110.0f, -50.0f}, {180.0f, 46.0f});
    no->onClick.AddListener(call(&TitleScreenScript::HideConfirmExit));
    // The arguments are the neighbours up, down, left and right: YES at x = -110 leads right to NO
    // at x = 110, and NO leads left to YES.
    yes->SetExplicitNavigation(nullptr, nullptr, nullptr, no);
    no->SetExplicitNavigation(nullptr, nullptr, yes, nullptr);
    confirmExitGO = confirm;

    if (ControllerManagerTitle* map = controller.get()) {
        // The cast back to Button holds because the loop above stored nothing but MakeButton's
        // results in `column`.
        map->fs_mainMenu = static_cast<plat::Button*>(column[0]);
        // A pad's confirm right after Start must not quit.
        map->fs_confirmExit = no;
    }
}

}  // namespace kestrune
