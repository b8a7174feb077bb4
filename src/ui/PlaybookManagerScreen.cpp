// The play-call panel's screen: built in code with stable object names, laid out on a 1280 x 720
// reference canvas. Hierarchy (names as tests find them):
//   playbookBG/playsBG/{offPlayHeader, defPlayHeader, teamLogo, teamName,
//     topSection/{offTabs/offTab0..7, defTabs/defTab0..7, formIndicator},
//     play0..7 (play4..7 are the second row, `playSelectButtons`) with their titles,
//     offPlayGraphic0..8, defPlayGraphic0..8 (one diagram per play),
//     bottomSection/{flipBtns/flipButton (flipPlayIcon)}, audibleBar/{audibleLabel, audibleCancel}}
#include <string>

#include "data/FormationData.h"
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "match/MatchManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "ui/MatchStyle.h"
#include "platform/core/NumberText.h"
#include "ui/PlaybookManager.h"
#include "ui/PlaybookManagerDiagram.h"

namespace kestrune {

namespace {

constexpr plat::Vector2 kTwoPanelReference{1920.0f, 1080.0f};
constexpr float kTwoPanelX = 460.0f;  // mirrors where the match puts player one's panel
constexpr float kTwoPanelY = 65.0f;
constexpr int kCanvasOrder = 8;  // over the on-field buttons, under the match windows
constexpr plat::Vector2 kPanelSize{920.0f, 510.0f};
constexpr plat::Vector2 kPanelCentre{0.0f, -14.0f};
constexpr float kHeaderY = 232.0f;
constexpr float kTabsTop = 206.0f;  // origin of the top section: tabs and marker hang below it
constexpr float kTabY = -30.0f;
constexpr plat::Vector2 kTabSize{84.0f, 40.0f};
constexpr float kFormIndicatorY = -66.0f;
constexpr float kTabOffset = 450.0f;
constexpr plat::Vector2 kCellSize{214.0f, 138.0f};
constexpr float kCellX[4] = {-339.0f, -113.0f, 113.0f, 339.0f};
constexpr float kRowY[2] = {58.0f, -92.0f};
constexpr float kDiagramY = 12.0f;  // the diagram above the title inside a cell
constexpr float kTitleY = -52.0f;
constexpr float kBottomY = -218.0f;

constexpr plat::Color kPanel = style::kWindow;
constexpr plat::Color kText = style::kText;
constexpr plat::Color kDim = style::kTextDim;
constexpr plat::Color kAccent = style::kAccent;

plat::Object* Rect(plat::Object* parent, const std::string& name, plat::Vector2 centre, plat::Vector2 size) {
    plat::Object* o = parent->engine().CreateObject(name, parent);
    auto* rt = plat::RectTransform::Of(o);
    rt->sizeDelta = size;
    o->localPosition = {centre.x, centre.y, 0.0f};
    return o;
}

plat::Text* Label(plat::Object* parent, const std::string& name, const std::string& text, plat::Vector2 centre,
                  plat::Vector2 size, int fontSize, plat::TextAnchor alignment = plat::TextAnchor::MiddleCenter,
                  plat::Color colour = kText) {
    auto* t = Rect(parent, name, centre, size)->AddComponent<plat::Text>(text);
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->color = colour;
    t->raycastTarget = false;
    return t;
}

// A control with hover, pressed and selected states on a dark face and a centred label.
plat::Button* Control(plat::Object* parent, const std::string& name, const std::string& label, plat::Vector2 centre,
                      plat::Vector2 size, int fontSize) {
    plat::Object* o = Rect(parent, name, centre, size);
    auto* face = o->AddComponent<plat::Image>();
    face->color = plat::Color::white();
    auto* b = o->AddComponent<plat::Button>();
    b->targetGraphic = face;
    style::ControlColours(*b);
    if (!label.empty()) Label(o, "label", label, {0.0f, 0.0f}, size, fontSize);
    return b;
}

}  // namespace

void PlaybookManager::BuildDefaultWidgets() {
    if (playbookBG) return;  // wired already
    plat::Engine& e = engine();
    // The panel's object sits in a canvas of its own unless a scene put it in one; the match
    // moves the object inside it (player against player).
    plat::Object* self = object();
    bool inCanvas = false;
    for (plat::Object* p = self; p && !inCanvas; p = p->parent()) inCanvas = p->GetComponent<plat::Canvas>() != nullptr;
    if (!inCanvas) {
        plat::Object* root = e.CreateObject(self->name + "Canvas", self->parent());
        plat::RectTransform::Of(root);
        style::MakeCanvas(root, kCanvasOrder);
        canvasScaler = root->GetComponent<plat::CanvasScaler>();
        self->SetParent(root, false);
    }
    plat::RectTransform::Of(self)->sizeDelta = kPanelSize;

    playbookBG = Rect(self, "playbookBG", kPanelCentre, kPanelSize);
    playbookBG->AddComponent<plat::Image>()->color = kPanel;
    playbookBG->SetActive(false);
    playsBG = Rect(playbookBG.get(), "playsBG", {0.0f, 0.0f}, kPanelSize);

    // Header: the side served, the team's logo and name, on a bar across the top.
    auto* bar = Rect(playsBG.get(), "headerBar", {0.0f, kHeaderY}, {kPanelSize.x, 46.0f})->AddComponent<plat::Image>();
    bar->color = style::kHeaderBar;
    bar->raycastTarget = false;
    const float left = -kPanelSize.x * 0.5f + 20.0f;
    offPlayHeader = Label(playsBG.get(), "offPlayHeader", "OFFENSE", {left + 100.0f, kHeaderY}, {200.0f, 34.0f}, 24,
                          plat::TextAnchor::MiddleLeft, kAccent)
                        ->object();
    defPlayHeader = Label(playsBG.get(), "defPlayHeader", "DEFENSE", {left + 100.0f, kHeaderY}, {200.0f, 34.0f}, 24,
                          plat::TextAnchor::MiddleLeft, kAccent)
                        ->object();
    defPlayHeader->SetActive(false);
    teamLogo = Rect(playsBG.get(), "teamLogo", {kPanelSize.x * 0.5f - 36.0f, kHeaderY}, {36.0f, 36.0f})
                   ->AddComponent<plat::Image>();
    teamLogo->raycastTarget = false;
    teamName = Label(playsBG.get(), "teamName", "", {140.0f, kHeaderY}, {500.0f, 34.0f}, 20,
                     plat::TextAnchor::MiddleRight);

    // Top section: a tab per page 0 to 7 for each side, and the marker under the selected one.
    topSection = Rect(playsBG.get(), "topSection", {0.0f, kTabsTop}, {kPanelSize.x, 80.0f});
    auto tabs = [&](const char* rowName, const char* tabName, const float (&locs)[8], bool offence) {
        plat::Object* row = e.CreateObject(rowName, topSection.get());
        plat::RectTransform::Of(row)->sizeDelta = {kPanelSize.x, 80.0f};
        for (int i = 0; i < kSpecialTeamsPage + 1; ++i) {
            plat::Button* tab = Control(row, TextAndNumber(tabName, i), "", {locs[i] - kTabOffset, kTabY}, kTabSize, 12);
            Label(tab->object(), "label", "", {0.0f, 0.0f}, kTabSize, 12);
            tab->onClick.AddListener([this, i, offence] {
                if (offence) SelectOffFormation(i);
                else SelectDefFormation(i);
            });
        }
        return row;
    };
    offTabs = tabs("offTabs", "offTab", offFormLocs, true);
    defTabs = tabs("defTabs", "defTab", defFormLocs, false);
    defTabs->SetActive(false);
    formIndicator = Rect(topSection.get(), "formIndicator", {offFormLocs[kDefaultPage] - kTabOffset, kFormIndicatorY},
                         {kTabSize.x - 4.0f, 5.0f})
                        ->AddComponent<plat::Image>();
    formIndicator->color = kAccent;
    formIndicator->raycastTarget = false;
    formIndicatorTrans = formIndicator->object();

    // The plays of the page: two rows of four controls, each with its title below the diagram.
    for (int k = 0; k < kPlaysPerPage; ++k) {
        const plat::Vector2 centre{kCellX[k % 4], kRowY[k / 4]};
        plat::Button* b = Control(playsBG.get(), TextAndNumber("play", k), "", centre, kCellSize, 14);
        b->onClick.AddListener([this, k] { SelectPlay(k); });
        playButtons[static_cast<size_t>(k)] = b;
        playTitles[static_cast<size_t>(k)] =
            Label(b->object(), "title", "", {0.0f, kTitleY}, {kCellSize.x - 8.0f, 26.0f}, 15);
        if (k >= 4) playSelectButtons[static_cast<size_t>(k - 4)] = b->object();
    }

    // Page graphics after the controls, so the diagrams lie over the controls' faces.
    auto graphics = [&](std::vector<plat::Ref<plat::Object>>& list, const char* name) {
        list.clear();
        for (int i = 0; i < kPages; ++i) {
            plat::Object* g = Rect(playsBG.get(), TextAndNumber(name, i), {0.0f, 0.0f}, kPanelSize);
            g->SetActive(false);
            list.push_back(g);
        }
    };
    graphics(offPlayGraphics, "offPlayGraphic");
    graphics(defPlayGraphics, "defPlayGraphic");

    // Bottom section: the flip control.
    bottomSection = Rect(playsBG.get(), "bottomSection", {0.0f, kBottomY}, {kPanelSize.x, 50.0f});
    flipBtns = Rect(bottomSection.get(), "flipBtns", {-kPanelSize.x * 0.5f + 100.0f, 0.0f}, {160.0f, 40.0f});
    flipButton = Control(flipBtns.get(), "flipButton", "FLIP", {0.0f, 0.0f}, {160.0f, 40.0f}, 18);
    flipButton->onClick.AddListener([this] { ToggleFlip(); });
    flipPlayIcon = Rect(flipButton->object(), "flipPlayIcon", {-58.0f, 0.0f}, {22.0f, 22.0f})
                       ->AddComponent<plat::Image>();
    flipPlayIcon->color = kDim;
    flipPlayIcon->raycastTarget = false;
    Label(bottomSection.get(), "hint", "PICK A PLAY", {0.0f, 0.0f}, {400.0f, 30.0f}, 16, plat::TextAnchor::MiddleCenter,
          kDim);

    // Audible bar: shown in audible mode only, outside the sections that mode hides.
    audibleBar = Rect(playsBG.get(), "audibleBar", {0.0f, 0.0f}, kPanelSize);
    Label(audibleBar.get(), "audibleLabel", "AUDIBLE", {0.0f, kTabsTop - 20.0f}, {300.0f, 40.0f}, 28,
          plat::TextAnchor::MiddleCenter, kAccent);
    audibleCancelButton = Control(audibleBar.get(), "audibleCancel", "CANCEL",
                                  {kPanelSize.x * 0.5f - 100.0f, kBottomY}, {160.0f, 40.0f}, 18);
    audibleCancelButton->onClick.AddListener([this] { HideAudibles(); });
    audibleBar->SetActive(false);

    WriteTabLabels();
}

void PlaybookManager::ArrangeForTwoPlayers() {
    if (MatchManager::MatchKind() != QuickMatchType::PlayerVsPlayer) return;
    // Side by side: the match puts player one's panel left of the middle; on a canvas half as
    // large again both panels fit, player two's to the right.
    if (canvasScaler) canvasScaler->referenceResolution = kTwoPanelReference;
    if (player != 1) object()->localPosition = {kTwoPanelX, kTwoPanelY, 0.0f};
}

void PlaybookManager::WriteTabLabels() {
    if (!offTabs || !defTabs) return;
    const Plays* plays = Plays::self.get();
    auto write = [&](plat::Object* row, const std::vector<FormationData*>& book, const FormationData* special) {
        for (size_t i = 0; i < row->children().size() && i <= static_cast<size_t>(kSpecialTeamsPage); ++i) {
            plat::Object* label = row->children()[i]->Find("label");
            auto* text = label ? label->GetComponent<plat::Text>() : nullptr;
            if (!text) continue;
            const FormationData* page = i < static_cast<size_t>(kSpecialTeamsPage) ? (i < book.size() ? book[i] : nullptr)
                                                                                    : special;
            text->text = page ? page->GetName() : std::string();
        }
    };
    write(offTabs.get(), offPlaybook, plays ? &plays->specialOffPlays : nullptr);
    write(defTabs.get(), defPlaybook, plays ? &plays->specialDefPlays : nullptr);
}

void PlaybookManager::DrawPage(bool offence, int i) {
    std::vector<plat::Ref<plat::Object>>& graphics = offence ? offPlayGraphics : defPlayGraphics;
    auto& drawn = offence ? drawnOff_ : drawnDef_;
    if (i < 0 || i >= kPages || static_cast<size_t>(i) >= graphics.size() || !graphics[static_cast<size_t>(i)]) return;
    const Plays* library = Plays::self.get();
    const std::vector<FormationData*>& book = offence ? offPlaybook : defPlaybook;
    const FormationData* data = nullptr;
    if (i < kSpecialTeamsPage) data = static_cast<size_t>(i) < book.size() ? book[static_cast<size_t>(i)] : nullptr;
    else if (library && i == kSpecialTeamsPage) data = offence ? &library->specialOffPlays : &library->specialDefPlays;
    else if (library) data = offence ? &library->kickoffPlays : &library->kickReturnPlays;
    // Only pages of the panel's own screen get diagrams (a scene may wire bare graphics).
    if (!playButtons[0] || !data || drawn[static_cast<size_t>(i)] == data) return;
    plat::Object* page = graphics[static_cast<size_t>(i)].get();
    for (plat::Object* child : std::vector<plat::Object*>(page->children())) engine().Destroy(child);
    const std::vector<PlayData*>& plays = data->GetPlays();
    for (size_t k = 0; k < plays.size() && k < static_cast<size_t>(kPlaysPerPage); ++k) {
        if (!plays[k]) continue;
        const plat::Vector2 centre{kCellX[k % 4], kRowY[k / 4] + kDiagramY};
        plat::Object* diagram = Rect(page, TextAndNumber("diagram", k), centre, playdiagram::kSize);
        playdiagram::Draw(diagram, *plays[k], offence);
    }
    drawn[static_cast<size_t>(i)] = data;
}

}  // namespace kestrune
