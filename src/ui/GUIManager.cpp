/*
 * Builds the match interface in code and runs it: the score bug, the pause and options pages, the
 * statistics windows, the substitution screen and the half-time and end-of-game views.
 * BuildDefaultWidgets makes only what is missing, and WireControls connects the option controls
 * once they exist. OnStart then loads stored settings into those controls with quiet setters, so
 * that loading does not set off their listeners. OnFrame refreshes the score bug and turns keys
 * into window calls. The windows are shared fields that may be empty, so the show and hide methods
 * test them first.
 */
#include "ui/GUIManager.h"

#include <cmath>
#include <string>

#include "data/PersistentData.h"
#include "input/PadMode.h"
#include "input/MobileControllerManager.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "match/PlayerStatLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"
#include "platform/core/Singleton.h"
#include "platform/input/InputSystem.h"
#include "ui/AnnouncerScript.h"
#include "ui/CameraMovement.h"
#include "ui/FormationSubs.h"
#include "ui/MatchStyle.h"
#include "ui/MatchUIManager.h"
#include "platform/core/NumberText.h"
#include "ui/PauseController.h"
#include "ui/PlaybookManager.h"
#include "ui/Onlookers.h"

namespace kestrune {

namespace {

using plat::Vector2;
using plat::TextAnchor;

// The order is the index order of homeGameStats and awayGameStats, since row i takes label i and
// fills cell i of both. The window's loop repeats the 9.
constexpr const char* kGameStatLabels[9] = {"SCORE",       "PLAYS",         "RUNS",          "PASSES",   "TOTAL YARDS",
                                            "RUSHING YARDS", "PASSING YARDS", "SACKS",         "TURNOVERS"};
// The first three headings have to stay position, number and name in these tables, because
// ColumnX, ColumnWidth and ColumnAlign treat columns 0 to 2 specially. The lengths are passed by
// hand to HeaderRow and StatRow.
constexpr const char* kQbColumns[12] = {"POS", "#", "NAME", "RATING", "COMP", "ATT",
                                        "PCT", "YDS", "TD", "INT", "RUSH YDS", "RUSH TD"};
constexpr const char* kOffColumns[9] = {"POS", "#", "NAME", "RUSH", "RUSH YDS", "REC", "REC YDS", "TD", "DROPS"};
constexpr const char* kDefColumns[8] = {"POS", "#", "NAME", "TACKLES", "SACKS", "KNOCK DOWNS", "INTS", "FUM REC"};

// x of a statistics column: position, number, name, then the figures.
float ColumnX(int c) {
    if (c == 0) return -520.0f;
    if (c == 1) return -465.0f;
    if (c == 2) return -340.0f;
    // Figures stand 86 units apart. Column 3 is at -175 and column 11, the last of the quarterback
    // table, at -175 + 8 * 86 = 513; its right edge at 555 still lies within the row, which ends
    // at 570.
    return -175.0f + static_cast<float>(c - 3) * 86.0f;
}

// The figures are 84 wide on a pitch of 86, which leaves 2 units between neighbours.
float ColumnWidth(int c) { return c == 2 ? 200.0f : (c < 2 ? 54.0f : 84.0f); }

TextAnchor ColumnAlign(int c) { return c == 2 ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter; }

// One statistics row: a stripe on even rows and a text cell per column.
PlayerStatLine* StatRow(plat::Object* page, const std::string& name, float y, int columns, bool stripe,
                        PlayerStatLine::playerType type) {
    plat::Object* row = style::Node(page, name, {0.0f, y}, {1140.0f, 28.0f});
    if (stripe) style::Rect(row, style::kRowStripe);
    auto* line = row->AddComponent<PlayerStatLine>();
    // The type and the column count are given separately and must agree: the calls below pair
    // quarterback with 12, offense with 9 and defense with 8.
    line->statType = type;
    // Cells are appended from left to right, so statTextFields[c] is the cell under heading c.
    for (int c = 0; c < columns; ++c)
        line->statTextFields.push_back(style::Label(row, TextAndNumber("cell", c), "", {ColumnX(c), 0.0f},
                                                    {ColumnWidth(c), 28.0f}, style::kSmallFont, ColumnAlign(c)));
    return line;
}

// Uses the same column helpers as StatRow, which is what keeps headings and figures aligned. The
// count must not exceed the length of the array, since a plain pointer carries no size.
void HeaderRow(plat::Object* page, const std::string& name, float y, const char* const* columns, int count) {
    plat::Object* row = style::Node(page, name, {0.0f, y}, {1140.0f, 28.0f});
    style::Rect(row, style::kHeaderBar);
    for (int c = 0; c < count; ++c)
        style::Label(row, TextAndNumber("col", c), columns[c], {ColumnX(c), 0.0f}, {ColumnWidth(c), 28.0f},
                     style::kSmallFont, ColumnAlign(c), style::kAccent);
}

// The average colour of a picture's opaque pixels, darkened for white text over it.
std::optional<plat::Color> TeamColour(const ArtRef& art) {
    if (!art) return std::nullopt;
    const std::vector<uint8_t>& px = art->Pixels();
    double r = 0, g = 0, b = 0;
    size_t n = 0;
    // Pixels are four bytes each. Testing i + 3 keeps the loop inside the data if the last pixel
    // is incomplete, and an empty picture simply adds nothing.
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        // Clear and half-clear pixels are left out, so the background and soft edges of a logo do
        // not pull the average away from the team's colour.
        if (px[i + 3] < 200) continue;
        r += px[i];
        g += px[i + 1];
        b += px[i + 2];
        ++n;
    }
    // Without a single opaque pixel there is no average and the division below would be by zero.
    // The caller keeps the block's present colour in that case.
    if (n == 0) return std::nullopt;
    // One factor does three jobs: it divides by the count, brings 0 to 255 down to 0 to 1 and
    // darkens to 70 percent. Two pixels with red 200 and 100 sum to 300; k is 0.7 / 510, so the
    // result is about 0.41.
    const float k = 0.7f / (255.0f * static_cast<float>(n));
    return plat::Color{static_cast<float>(r) * k, static_cast<float>(g) * k, static_cast<float>(b) * k, 0.95f};
}

}  // namespace

void GUIManager::OnCreate() {
    // When the claim fails the method ends here, before MatchWindows::self and the camera's
    // sliders are touched.
    if (!plat::ClaimFirst(self, this)) return;
    MatchWindows::self = this;
    gameIsOver = false;
    // The camera's zoom sliders are the options page's; it reads them when it starts.
    if (MatchManager* mm = MatchManager::instance.get(); mm && mm->cameraScript) {
        // Only an empty slot is filled, so a slider the camera already has is kept. The depth
        // slider below follows the same rule.
        if (!CameraMovement::Of(mm->cameraScript)->heightSlider) CameraMovement::Of(mm->cameraScript)->heightSlider = cameraHeightSlider;
        if (!CameraMovement::Of(mm->cameraScript)->depthSlider) CameraMovement::Of(mm->cameraScript)->depthSlider = cameraZoomSlider;
    }
}

// Reads a stored number that may be missing or out of range. A missing or non-finite value gives
// the fallback as it stands, without clamping; other values are clamped. With a range of 0 to 1, a
// stored 1.7 becomes 1 and -0.2 becomes 0.
float GUIManager::StoredFloat(const plat::Settings& settings, const std::string& key, float lo, float hi,
                              float fallback) {
    if (!settings.HasKey(key)) return fallback;
    const float v = settings.GetFloat(key, fallback);
    // Has to come before the clamp. fmax and fmin ignore a NaN operand, so NaN would quietly turn
    // into lo, and an infinity into one of the limits, instead of the fallback.
    if (!std::isfinite(v)) return fallback;
    return std::fmin(std::fmax(v, lo), hi);
}

// Takes range and fallback from the slider itself, so a missing entry leaves the slider's present
// value in force and the limits are kept in one place.
float GUIManager::StoredAimSensitivity(const plat::Settings& settings, const std::string& key,
                                       const plat::Slider& slider) {
    return StoredFloat(settings, key, slider.minValue(), slider.maxValue(), slider.value());
}

void GUIManager::OnStart() {
    gameIsOver = false;
    const QuickMatchType kind = MatchManager::MatchKind();
    // The intro fly-by hides the button until the matchup window is answered, whichever of the
    // two starts first.
    const MatchManager* match = MatchManager::instance.get();
    // With no match or no camera this stays null and flyBy is false, so the button is then decided
    // by the match kind alone.
    const CameraMovement* camera = match ? CameraMovement::Of(match->cameraScript) : nullptr;
    const bool flyBy = camera && camera->cameraType == CameraType::Pan;
    // Other match kinds leave the button as BuildDefaultWidgets made it, which is hidden.
    if ((kind == QuickMatchType::CoachMode || kind == QuickMatchType::AIVsAI) && cameraTypeButton && !flyBy)
        cameraTypeButton->SetActive(true);
    const plat::Settings& s = engine().settings;
    // Only a stored 0 has an effect; a missing key or another number leaves the sound as it is.
    if (s.HasKey("SoundOn") && s.GetInt("SoundOn") == 0 && soundToggle) {
        // The quiet setter followed by one direct call runs ToggleSound exactly once. A notifying
        // setter would run it from the listener as well, and the second toggle would follow the
        // first.
        soundToggle->SetIsOnWithoutNotify(false);
        ToggleSound();
    }
    MatchManager* mm = MatchManager::instance.get();
    AnnouncerScript* announcer = mm ? AnnouncerScript::Of(mm->announcerScript) : nullptr;
    plat::AudioSource* announcerSource = announcer ? announcer->audioSource.get() : nullptr;
    // The limits come from the slider when there is one and are 0 to 1 otherwise, so the volume
    // can be applied even without an options page.
    const float lo = announcerSlider ? announcerSlider->minValue() : 0.0f;
    const float hi = announcerSlider ? announcerSlider->maxValue() : 1.0f;
    const float volume = StoredFloat(s, "AnnouncerVol", lo, hi, kAnnouncerVolDefault);
    if (announcerSource) announcerSource->SetVolume(volume);
    // A stored 1 selects the icon system. The two boxes are set by hand here because quiet setters
    // bypass the listeners that normally keep the pair in step.
    if (s.HasKey("ButtonPassingP1") && s.GetInt("ButtonPassingP1") == 1) {
        SetPassingTypeP1(true);
        if (aimedToggleP1) aimedToggleP1->SetIsOnWithoutNotify(false);
        if (iconToggleP1) iconToggleP1->SetIsOnWithoutNotify(true);
    }
    // Same handling for player two, under a separate key, so the two players can use different
    // systems.
    if (s.HasKey("ButtonPassingP2") && s.GetInt("ButtonPassingP2") == 1) {
        SetPassingTypeP2(true);
        if (aimedToggleP2) aimedToggleP2->SetIsOnWithoutNotify(false);
        if (iconToggleP2) iconToggleP2->SetIsOnWithoutNotify(true);
    }
    // Comes after the volume was applied, so the slider shows what the audio source reports.
    // Without a source it shows the stored or default volume.
    if (announcerSlider) announcerSlider->SetValueWithoutNotify(announcerSource ? announcerSource->volume() : volume);
    // Player two's two groups go off here, which leaves player one's as the visible pair at the
    // start.
    if (sensitivityGOP2) sensitivityGOP2->SetActive(false);
    if (passTypeGOP2) passTypeGOP2->SetActive(false);

    // The touch icons ride on the on-field audible and hot-route buttons.
    if (MatchUIManager* hud = MatchUIManager::instance.get()) {
        auto carry = [](plat::Image* icon, plat::Object* button) {
            // If the button is missing the icon stays where it was parked, 4000 units to the left
            // and out of view.
            if (!icon || !button) return;
            icon->object()->SetParent(button, false);
            plat::RectTransform* rt = plat::RectTransform::Of(icon->object());
            rt->anchorMin = rt->anchorMax = {1.0f, 1.0f};
            // Counts from the button's top right corner. With its pivot in the middle, a 14 unit
            // icon keeps 9 - 7 = 2 units clear of both edges.
            rt->SetAnchoredPosition({-9.0f, -9.0f});
        };
        if (hud->audibleSelection && hud->audibleSelection->audibleBtn)
            carry(audibleIcon.get(), hud->audibleSelection->audibleBtn.get());
        if (hud->hotRouteButton) carry(hotRouteIcon.get(), hud->hotRouteButton.get());
    }
}

void GUIManager::OnFrame() {
    // The two refreshes come before the early returns, so the score bug stays up to date in a
    // match nobody plays and when there is no input system.
    ColourTeamBlocks();
    ShowDownAndDistance();
    if (NobodyPlays(engine())) return;  // no key can be down
    const plat::InputSystem* input = engine().GetSystem<plat::InputSystem>();
    if (!input) return;
    const plat::Keyboard& keys = input->keyboard();
    // The tests form one chain, so at most one shortcut acts in a frame. If G and M go down
    // together, only the statistics open.
    if (keys.GetKeyDown(plat::Key::G)) {
        ShowGameStats();
    } else if (keys.GetKeyDown(plat::Key::O)) {
        // The keyboard counts as player one, so the menu owner is set before the screen opens or
        // closes.
        if (MatchPadState* map = MatchPadState::self.get()) map->menuPlayer = 1;
        if (Shown(formationSubs)) HideFormationSubs();
        else ShowFormationSubs();
    } else if (keys.GetKeyDown(plat::Key::P)) {
        ShowPlayerStats();
    } else if (keys.GetKeyDown(plat::Key::T)) {
        MatchManager* mm = MatchManager::instance.get();
        // The key spends player one's time-out, which makes no sense when both sides are run by
        // the computer, so that match kind is left out.
        if (mm && MatchManager::MatchKind() != QuickMatchType::AIVsAI) mm->CallTimeOut(MatchManager::Team::player1);
    } else if (keys.GetKeyDown(plat::Key::M) || keys.GetKeyDown(plat::Key::Escape)) {
        TogglePauseWindow();
    }
}

// A kickoff has no down to play: the score bug shows its down and distance again once the
// kickoff is over and the receiving side has its first down.
void GUIManager::ShowDownAndDistance() {
    // Runs from OnFrame and derives the visibility afresh from the play state, so there is no flag
    // to reset when a kickoff ends.
    if (!downAndDistTxt) return;
    const MatchManager* mm = MatchManager::instance.get();
    const PlayManager* pm = mm ? mm->playManager.get() : nullptr;
    // False when there is no play manager, which leaves the text visible. It also turns false as
    // soon as the kickoff play is over, even while playType still says Kickoff.
    const bool kickoff = pm && pm->playType == PlayType::Kickoff && !pm->playOver;
    plat::Object* o = downAndDistTxt->object();
    // Equal values mean the text is in the wrong state: shown during a kickoff, or hidden outside
    // one. SetActive is therefore called only on a change and not in every frame.
    if (o->activeSelf() == kickoff) o->SetActive(!kickoff);
}

// Averages a logo only when the icon differs from the one handled last. Since OnFrame calls this,
// the stored pointers save a pass over the pixels in every frame, and they are used here for
// comparison only.
void GUIManager::ColourTeamBlocks() {
    const PersistentData* pd = PersistentData::pd.get();
    if (!pd) return;
    if (homeBlock_ && pd->homeIcon.get() != homeIconShown_) {
        // Remembered before the colour is worked out, so an icon without usable pixels is tried
        // once and not again in every frame. The block then keeps the colour it had.
        homeIconShown_ = pd->homeIcon.get();
        if (auto c = TeamColour(pd->homeIcon)) homeBlock_->color = *c;
    }
    if (awayBlock_ && pd->awayIcon.get() != awayIconShown_) {
        awayIconShown_ = pd->awayIcon.get();
        if (auto c = TeamColour(pd->awayIcon)) awayBlock_->color = *c;
    }
}

// ---- the screen ----

void GUIManager::BuildDefaultWidgets() {
    // Each group below is guarded by one of its widgets, so an interface that already has a group
    // keeps it and a second call does not build it twice.
    plat::Object* canvas = object();
    if (!canvas->GetComponent<plat::Canvas>()) {
        plat::RectTransform::Of(canvas);
        style::MakeCanvas(canvas, 10);
    }
    // The clock text stands for the whole score bug here: if it is set, none of the bug's parts
    // are made.
    if (!clockTxt) BuildScoreBug(canvas);
    if (!formationInd) {
        formationInd = style::Panel(canvas, "formationInd", {0.0f, 292.0f}, {340.0f, 28.0f}, style::kPanelStrong);
        formationTxt = style::Label(formationInd.get(), "formationTxt", "", {0.0f, 0.0f}, {330.0f, 28.0f},
                                    style::kSmallFont, TextAnchor::MiddleCenter, style::kAccent);
        // Hidden until SetFormationText has something to show.
        formationInd->SetActive(false);
    }
    if (!cameraTypeButton) {
        plat::Button* b = style::MakeButton(canvas, "cameraTypeButton", "CAMERA VIEW", {548.0f, 330.0f},
                                            {160.0f, 40.0f}, style::kSmallFont);
        // This button and its label are created once; OnStart decides whether the match kind shows
        // it.
        b->onClick.AddListener([this] { ToggleCameraType(); });
        cameraTypeButton = b->object();
        cameraTypeButton->SetActive(false);
    }
    if (!audibleIcon) {
        // Parked out of sight until set-up carries them onto their buttons.
        plat::Object* park = style::Node(canvas, "touchIcons", {0.0f, 0.0f}, {0.0f, 0.0f});
        audibleIcon = style::Rect(style::Node(park, "audibleIcon", {-4000.0f, 0.0f}, {14.0f, 14.0f}), style::kAccent);
        hotRouteIcon = style::Rect(style::Node(park, "hotRouteIcon", {-4000.0f, 0.0f}, {14.0f, 14.0f}), style::kAccent);
    }
    if (!gameStatsWindow) BuildGameStatsWindow(canvas);
    if (!playerStatsWindow) BuildPlayerStatsWindow(canvas);
    if (!formationSubs) {
        FormationSubs* subs = FormationSubs::Build(canvas);
        // Build leaves onClose empty. Routing it to HideFormationSubs gives the screen's own way
        // out the same play selection delay as the O key.
        subs->onClose = [this] { HideFormationSubs(); };
        subs->object()->AddComponent<PauseController>();
        formationSubs = subs->object();
    }
    if (!pauseWindow) BuildPauseWindow(canvas);
    BuildMatchFlowWidgets();
}

void GUIManager::BuildScoreBug(plat::Object* canvas) {
    plat::Object* bug = style::Panel(canvas, "scoreBug", {0.0f, 330.0f}, {700.0f, 44.0f}, style::kPanelStrong);
    // Builds one team's block. The references pick which fields are filled, and firstLight is the
    // start of the team's three entries in timeouts: 0 to 2 for home and 3 to 5 for away.
    auto team = [&](const char* blockName, float x, plat::Ref<plat::Image>& block, plat::Ref<plat::Image>& icon,
                    plat::Ref<plat::Text>& abbrev, plat::Ref<plat::Text>& score, size_t firstLight,
                    plat::Color fallback) {
        plat::Object* b = style::Node(bug, blockName, {x, 0.0f}, {160.0f, 44.0f});
        // The fallback colour is what shows until ColourTeamBlocks gets an average from the team's
        // logo.
        block = style::Rect(b, fallback);
        icon = style::Rect(style::Node(b, std::string(blockName) + "Icon", {-58.0f, 0.0f}, {34.0f, 34.0f}),
                           plat::Color::white());
        abbrev = style::Label(b, std::string(blockName) + "Abbrev", "", {-6.0f, 5.0f}, {66.0f, 28.0f}, 20);
        score = style::Label(b, std::string(blockName) + "Score", "0", {52.0f, 0.0f}, {52.0f, 40.0f}, 26);
        for (size_t i = 0; i < 3; ++i) {
            // The lights stand at x = -24, -6 and 12. At 14 units wide and 18 apart they have 4
            // units between them.
            plat::Object* light = style::Node(b, TextAndNumber("timeout", firstLight + i),
                                              {-24.0f + 18.0f * static_cast<float>(i), -15.0f}, {14.0f, 4.0f});
            timeouts[firstLight + i] = style::Rect(light, style::kTimeoutLight);
        }
    };
    // The blocks are 160 wide with centres 160 apart, so home covers -350 to -190 and away -190 to
    // -30. They touch, and home starts right at the left edge of the 700 unit bug.
    team("home", -270.0f, homeBlock_, homeIcon, homeAbbrev, homeScoreTxt, 0, {0.55f, 0.12f, 0.12f, 0.95f});
    team("away", -110.0f, awayBlock_, awayIcon, awayAbbrev, awayScoreTxt, 3, {0.1f, 0.2f, 0.5f, 0.95f});
    // Stable names for the texts the match writes.
    homeAbbrev->object()->name = "homeAbbrev";
    awayAbbrev->object()->name = "awayAbbrev";
    homeScoreTxt->object()->name = "homeScoreTxt";
    awayScoreTxt->object()->name = "awayScoreTxt";
    homeIcon->object()->name = "homeIcon";
    awayIcon->object()->name = "awayIcon";
    quarterTxt = style::Label(bug, "quarterTxt", "1st", {0.0f, 0.0f}, {60.0f, 40.0f}, 20);
    clockTxt = style::Label(bug, "clockTxt", "", {75.0f, 0.0f}, {90.0f, 40.0f}, 24);
    downAndDistTxt = style::Label(bug, "downAndDistTxt", "1st & 10", {190.0f, 0.0f}, {140.0f, 40.0f}, 20,
                                  TextAnchor::MiddleCenter, style::kAccent);
    // The arrow is two bars under one node, so moving, turning or hiding that node acts on both.
    ballOnArrow = style::Node(bug, "ballOnArrow", {282.0f, 0.0f}, {14.0f, 18.0f});
    style::Rect(style::Node(ballOnArrow.get(), "tip", {0.0f, 6.0f}, {14.0f, 5.0f}), style::kText);
    style::Rect(style::Node(ballOnArrow.get(), "stem", {0.0f, -2.0f}, {4.0f, 12.0f}), style::kText);
    ballOnTxt = style::Label(bug, "ballOnTxt", "", {320.0f, 0.0f}, {50.0f, 40.0f}, 20);
}

void GUIManager::BuildPauseWindow(plat::Object* canvas) {
    // The main page and the options page are both children of this dimmed sheet, so hiding the
    // sheet hides whichever page is up.
    pauseWindow = style::Fill(canvas, "pauseWindow");
    style::Rect(pauseWindow.get(), style::kDimmer, true);
    pauseWindow->AddComponent<PauseController>();

    mainPauseWindow = style::Panel(pauseWindow.get(), "mainPauseWindow", {0.0f, 0.0f}, {480.0f, 460.0f},
                                   style::kWindow);
    plat::Object* header = style::Panel(mainPauseWindow.get(), "header", {0.0f, 200.0f}, {480.0f, 60.0f},
                                        style::kHeaderBar);
    gow_homeLogo = style::Rect(style::Node(header, "gow_homeLogo", {-200.0f, 0.0f}, {48.0f, 48.0f}),
                               plat::Color::white());
    gow_awayLogo = style::Rect(style::Node(header, "gow_awayLogo", {200.0f, 0.0f}, {48.0f, 48.0f}),
                               plat::Color::white());
    style::Label(header, "title", "PAUSED", {0.0f, 0.0f}, {300.0f, 50.0f}, style::kTitleFont);
    // Pairs each button with the method it calls. Table order is the order on screen, and the
    // first entry also becomes the one the pad starts on.
    struct Entry {
        const char* name;
        const char* label;
        void (GUIManager::*op)();
    };
    const Entry entries[] = {
        {"resumeButton", "RESUME", &GUIManager::HidePauseWindow},
        {"timeoutButton", "TIMEOUT", &GUIManager::CallTimeout},
        {"subsButton", "SUBSTITUTIONS", &GUIManager::ShowFormationSubs},
        {"gameStatsButton", "GAME STATS", &GUIManager::ShowGameStats},
        {"playerStatsButton", "PLAYER STATS", &GUIManager::ShowPlayerStats},
        {"optionsButton", "OPTIONS", &GUIManager::ShowOptions},
        {"quitButton", "QUIT MATCH", &GUIManager::ExitGame},
    };
    // Buttons run down from 135 in steps of 52, so the seventh and last sits at 135 - 6 * 52 =
    // -177. The panel ends at -230, which leaves no room for an eighth at this spacing.
    float y = 135.0f;
    for (const Entry& e : entries) {
        plat::Button* b = style::MakeButton(mainPauseWindow.get(), e.name, e.label, {0.0f, y},
                                            {320.0f, style::kButtonHeight});
        // The method pointer is copied into the listener. The table is local to this method, so a
        // reference to the entry would dangle by the time of a click.
        b->onClick.AddListener([this, op = e.op] { (this->*op)(); });
        // True for the first pass only, unless a first button was already set.
        if (!pw_firstBtnSelected) pw_firstBtnSelected = b;
        y -= 52.0f;
    }
    // Takes the pad's focus while no window is open; draws nothing.
    plat::Object* alt = style::Node(canvas, "pw_altSelected", {-4000.0f, -4000.0f}, {1.0f, 1.0f});
    pw_altSelected = alt->AddComponent<plat::Button>();
    pw_altSelected->transition = plat::Transition::None;

    BuildOptionsPage(pauseWindow.get());
    pauseWindow->SetActive(false);
}

// Makes the option rows at a pitch of 58 units, from 170 down to -120, then wires them. Values are
// put into the controls before WireControls runs, so setting them up does not call a listener.
void GUIManager::BuildOptionsPage(plat::Object* pause) {
    optionsWindow = style::Panel(pause, "optionsWindow", {0.0f, -20.0f}, {640.0f, 540.0f}, style::kWindow);
    plat::Object* page = optionsWindow.get();
    plat::Object* header = style::Panel(page, "header", {0.0f, 240.0f}, {640.0f, 60.0f}, style::kHeaderBar);
    style::Label(header, "title", "OPTIONS", {0.0f, 0.0f}, {400.0f, 50.0f}, style::kTitleFont);
    auto rowLabel = [](plat::Object* parent, const char* name, const std::string& text) {
        return style::Label(parent, name, text, {-160.0f, 0.0f}, {260.0f, 40.0f}, style::kSmallFont,
                            TextAnchor::MiddleLeft);
    };
    auto row = [&](plat::Object* parent, const char* name, float y) {
        return style::Node(parent, name, {0.0f, y}, {600.0f, 50.0f});
    };
    plat::Object* sound = row(page, "soundRow", 170.0f);
    rowLabel(sound, "soundLabel", "SOUND");
    soundToggle = style::MakeToggle(sound, "soundToggle", "ON", {20.0f, 0.0f});
    // These sliders have a fixed range of 0 to 1. The sensitivity sliders further down are made
    // separately because they have their own limits.
    auto slider = [&](const char* rowName, const char* label, const char* name, float y, float value) {
        plat::Object* r = row(page, rowName, y);
        rowLabel(r, "label", label);
        return style::MakeSlider(r, name, {140.0f, 0.0f}, {260.0f, 14.0f}, 0.0f, 1.0f, value);
    };
    // Starts at the same default that OnStart falls back to when no volume is stored.
    announcerSlider = slider("announcerRow", "ANNOUNCER VOLUME", "announcerSlider", 112.0f, kAnnouncerVolDefault);
    cameraHeightSlider = slider("cameraHeightRow", "CAMERA HEIGHT", "cameraHeightSlider", 54.0f, 0.5f);
    cameraZoomSlider = slider("cameraZoomRow", "CAMERA ZOOM", "cameraZoomSlider", -4.0f, 0.5f);
    // Player one's and player two's groups share their rows: only the menu player's shows.
    auto player = [&](int p, plat::Ref<plat::Object>& sensGroup, plat::Ref<plat::Text>& sensText,
                      plat::Ref<plat::Slider>& sensSlider, plat::Ref<plat::Object>& typeGroup,
                      plat::Ref<plat::Text>& typeText, plat::Ref<plat::Toggle>& aimed,
                      plat::Ref<plat::Toggle>& icon) {
        const std::string suffix = p == 1 ? "P1" : "P2";
        // The row's y is the same for both players. The temporary name string lives until the call
        // returns, which is long enough for its c_str pointer.
        sensGroup = row(page, ("sensitivityGO" + suffix).c_str(), -62.0f);
        sensText = rowLabel(sensGroup.get(), ("sensitivityText" + suffix).c_str(),
                            p == 1 ? "PASS AIM SENSITIVITY" : "P2 PASS AIM SENSITIVITY");
        sensSlider = style::MakeSlider(sensGroup.get(), "sensitivitySlider" + suffix, {140.0f, 0.0f},
                                       {260.0f, 14.0f}, kSensitivityMin, kSensitivityMax, kSensitivityDefault);
        typeGroup = row(page, ("passTypeGO" + suffix).c_str(), -120.0f);
        typeText = rowLabel(typeGroup.get(), ("passingText" + suffix).c_str(),
                            p == 1 ? "PASS SYSTEM" : "P2 PASS SYSTEM");
        aimed = style::MakeToggle(typeGroup.get(), "aimedToggle" + suffix, "AIMED", {20.0f, 0.0f}, 90.0f);
        icon = style::MakeToggle(typeGroup.get(), "iconToggle" + suffix, "ICON", {170.0f, 0.0f}, 90.0f);
        // Puts the pair into its starting choice, with the icon system off. The boxes must not
        // both be on, since the listeners added later rely on exactly one.
        icon->SetIsOnWithoutNotify(false);
    };
    player(1, sensitivityGOP1, sensitivityTextP1, sensitivitySliderP1, passTypeGOP1, passingTextP1, aimedToggleP1,
           iconToggleP1);
    player(2, sensitivityGOP2, sensitivityTextP2, sensitivitySliderP2, passTypeGOP2, passingTextP2, aimedToggleP2,
           iconToggleP2);
    returnToPauseBtn = style::MakeButton(page, "returnToPauseBtn", "BACK", {0.0f, -210.0f},
                                         {240.0f, style::kButtonHeight});
    // Must follow the creation of the last control, because WireControls uses the toggles, sliders
    // and the back button without testing for null.
    WireControls();
    optionsWindow->SetActive(false);
}

void GUIManager::WireControls() {
    // The new value is ignored and ToggleSound is called once per change, which is why OnStart
    // avoids notifying when it restores the setting.
    soundToggle->onValueChanged.AddListener([this](bool) { ToggleSound(); });
    announcerSlider->onValueChanged.AddListener([this](float) { ChangeAnnouncerLevel(); });
    sensitivitySliderP1->onValueChanged.AddListener([this](float) { ChangeSensitivityP1(); });
    sensitivitySliderP2->onValueChanged.AddListener([this](float) { ChangeSensitivityP2(); });
    // The camera keeps its zoom under its own keys; its sliders are these two.
    cameraHeightSlider->onValueChanged.AddListener([this](float) {
        // The camera is looked up when the slider moves and not when it is wired. The page can
        // thus be built before the match manager exists, and a move without a camera does nothing.
        if (MatchManager* mm = MatchManager::instance.get(); mm && mm->cameraScript) CameraMovement::Of(mm->cameraScript)->ChangeCameraHeight();
    });
    cameraZoomSlider->onValueChanged.AddListener([this](float) {
        if (MatchManager* mm = MatchManager::instance.get(); mm && mm->cameraScript) CameraMovement::Of(mm->cameraScript)->ChangeCameraDepth();
    });
    // Each pass-system pair works as one choice: the other box follows without a second call.
    auto pair = [this](plat::Ref<plat::Toggle> aimed, plat::Ref<plat::Toggle> icon, void (GUIManager::*set)(bool)) {
        // The refs and the method pointer are captured by value, because the parameters of the
        // enclosing lambda are gone when a box is clicked.
        aimed->onValueChanged.AddListener([this, aimed, icon, set](bool on) {
            if (!on) {
                aimed->SetIsOnWithoutNotify(true);  // a choice cannot be switched off, only replaced
                return;
            }
            // Has to be quiet. A notifying change would run the icon box's listener with false,
            // and that listener would switch the box straight back on.
            icon->SetIsOnWithoutNotify(false);
            (this->*set)(false);
        });
        // The mirror case. Clicking ICON while AIMED is on clears AIMED quietly and calls
        // set(true); clicking ICON again arrives with false, so the box is put back on and set is
        // not called.
        icon->onValueChanged.AddListener([this, aimed, icon, set](bool on) {
            if (!on) {
                icon->SetIsOnWithoutNotify(true);
                return;
            }
            aimed->SetIsOnWithoutNotify(false);
            (this->*set)(true);
        });
    };
    // The flag passed on is true for the icon system, the same meaning OnStart gives to a stored
    // 1.
    pair(aimedToggleP1, iconToggleP1, &GUIManager::SetPassingTypeP1);
    pair(aimedToggleP2, iconToggleP2, &GUIManager::SetPassingTypeP2);
    returnToPauseBtn->onClick.AddListener([this] { ShowMainPauseWindow(); });
}

void GUIManager::BuildGameStatsWindow(plat::Object* canvas) {
    gameStatsWindow = style::Panel(canvas, "gameStatsWindow", {0.0f, -20.0f}, {560.0f, 560.0f}, style::kWindow);
    plat::Object* w = gameStatsWindow.get();
    plat::Object* header = style::Panel(w, "header", {0.0f, 250.0f}, {560.0f, 60.0f}, style::kHeaderBar);
    gsw_homeLogo = style::Rect(style::Node(header, "gsw_homeLogo", {-230.0f, 0.0f}, {48.0f, 48.0f}),
                               plat::Color::white());
    gsw_awayLogo = style::Rect(style::Node(header, "gsw_awayLogo", {230.0f, 0.0f}, {48.0f, 48.0f}),
                               plat::Color::white());
    gswTitle_ = style::Label(header, "title", "GAME STATS", {0.0f, 0.0f}, {360.0f, 50.0f}, style::kTitleFont);
    gswHomeColumn_ = style::Label(w, "homeColumn", "HOME", {-190.0f, 196.0f}, {120.0f, 30.0f}, style::kBodyFont,
                                  TextAnchor::MiddleCenter, style::kAccent);
    gswAwayColumn_ = style::Label(w, "awayColumn", "AWAY", {190.0f, 196.0f}, {120.0f, 30.0f}, style::kBodyFont,
                                  TextAnchor::MiddleCenter, style::kAccent);
    for (size_t i = 0; i < 9; ++i) {
        // The nine rows run from 160 to 160 - 34 * 8 = -112. Their last edge at -127 stays above
        // the footer groups, which begin at -150.
        const float y = 160.0f - 34.0f * static_cast<float>(i);
        plat::Object* row = style::Node(w, TextAndNumber("statRow", i), {0.0f, y}, {520.0f, 30.0f});
        if (i % 2 == 0) style::Rect(row, style::kRowStripe);
        style::Label(row, "label", kGameStatLabels[i], {0.0f, 0.0f}, {240.0f, 30.0f}, style::kSmallFont,
                     TextAnchor::MiddleCenter, style::kTextDim);
        homeGameStats[i] = style::Label(row, TextAndNumber("homeGameStats", i), "0", {-190.0f, 0.0f},
                                        {110.0f, 30.0f}, style::kBodyFont);
        awayGameStats[i] = style::Label(row, TextAndNumber("awayGameStats", i), "0", {190.0f, 0.0f},
                                        {110.0f, 30.0f}, style::kBodyFont);
    }
    // One of three footers at the bottom of the window. The half-time and end-of-game buttons land
    // at the same height, -200 - 30 = -230, so only one of the three should be active at a time.
    plat::Button* close = style::MakeButton(w, "gsw_closeButton", "CLOSE", {0.0f, -230.0f},
                                            {220.0f, style::kButtonHeight});
    close->onClick.AddListener([this] { HideGameStats(); });
    gsw_closeButton = close->object();

    // Text and button share this node, so ShowHalftime and ShowEndOfGame switch them with one
    // call.
    gsw_halftimeButton = style::Node(w, "gsw_halftimeButton", {0.0f, -200.0f}, {520.0f, 100.0f});
    secondHalfTimer = style::Label(gsw_halftimeButton.get(), "secondHalfTimer", "", {0.0f, 22.0f}, {500.0f, 30.0f},
                                   style::kBodyFont, TextAnchor::MiddleCenter, style::kAccent);
    secondHalfTimer->text.reserve(32);  // the countdown is rewritten in place at half-time
    plat::Button* half = style::MakeButton(gsw_halftimeButton.get(), "gsw_halfButton", "START SECOND HALF",
                                           {0.0f, -30.0f}, {300.0f, style::kButtonHeight});
    half->onClick.AddListener([this] { StartSecondHalf(); });
    gsw_halfButton = half->object();
    gsw_halftimeButton->SetActive(false);

    gsw_endGameButton = style::Node(w, "gsw_endGameButton", {0.0f, -200.0f}, {520.0f, 100.0f});
    plat::Button* end = style::MakeButton(gsw_endGameButton.get(), "gsw_endButton", "EXIT MATCH", {0.0f, -30.0f},
                                          {300.0f, style::kButtonHeight});
    end->onClick.AddListener([this] { EndGame(); });
    gsw_endButton = end->object();
    // Inactive from the start like the half-time group, which leaves CLOSE as the ordinary footer.
    gsw_endGameButton->SetActive(false);
    gameStatsWindow->SetActive(false);
}

void GUIManager::BuildPlayerStatsWindow(plat::Object* canvas) {
    playerStatsWindow = style::Fill(canvas, "playerStatsWindow");
    style::Rect(playerStatsWindow.get(), style::kDimmer, true);
    // Added to the full-size sheet and not to the panel, so the component belongs to the object
    // that is switched on and off.
    playerStatsWindow->AddComponent<PauseController>();
    plat::Object* panel = style::Panel(playerStatsWindow.get(), "panel", {0.0f, -18.0f}, {1180.0f, 620.0f},
                                       style::kWindow);
    plat::Object* header = style::Panel(panel, "header", {0.0f, 280.0f}, {1180.0f, 60.0f}, style::kHeaderBar);
    psw_Logo = style::Rect(style::Node(header, "psw_Logo", {-555.0f, 0.0f}, {48.0f, 48.0f}), plat::Color::white());
    psw_TeamName = style::Label(header, "psw_TeamName", "", {-300.0f, 0.0f}, {440.0f, 50.0f}, 24,
                                TextAnchor::MiddleLeft);
    const Vector2 tab{150.0f, 40.0f};
    // Of the header buttons only this one is kept in a field, as the window's known starting
    // point; the others need nothing beyond their listeners.
    psw_offButton = style::MakeButton(header, "psw_offButton", "OFFENSE", {40.0f, 0.0f}, tab);
    psw_offButton->onClick.AddListener([this] { ShowOffense(); });
    style::MakeButton(header, "psw_defButton", "DEFENSE", {200.0f, 0.0f}, tab)->onClick.AddListener([this] {
        ShowDefense();
    });
    style::MakeButton(header, "psw_switchTeamButton", "SWITCH TEAM", {372.0f, 0.0f}, {175.0f, 40.0f})
        ->onClick.AddListener([this] { SwitchTeams(); });
    style::MakeButton(header, "psw_closeButton", "CLOSE", {522.0f, 0.0f}, {110.0f, 40.0f})
        ->onClick.AddListener([this] { HidePlayerStats(); });

    // Offence first, so the window fills its lines offence then defence.
    offPlayerStats = style::Node(panel, "offPlayerStats", {0.0f, -34.0f}, {1140.0f, 540.0f});
    HeaderRow(offPlayerStats.get(), "qbHeader", 230.0f, kQbColumns, 12);
    offStatLines[0] = StatRow(offPlayerStats.get(), "offStatLine0", 198.0f, 12, false,
                              PlayerStatLine::playerType::quarterback);
    HeaderRow(offPlayerStats.get(), "offHeader", 150.0f, kOffColumns, 9);
    for (size_t i = 1; i < offStatLines.size(); ++i)
        offStatLines[i] = StatRow(offPlayerStats.get(), TextAndNumber("offStatLine", i),
                                  118.0f - 32.0f * static_cast<float>(i - 1), 9, i % 2 == 0,
                                  PlayerStatLine::playerType::offense);
    defPlayerStats = style::Node(panel, "defPlayerStats", {0.0f, -34.0f}, {1140.0f, 540.0f});
    HeaderRow(defPlayerStats.get(), "defHeader", 230.0f, kDefColumns, 8);
    // Defence rows stand 30 apart instead of 32 and put the stripe on odd indexes, so the first
    // row under the heading is plain here as well.
    for (size_t i = 0; i < defStatLines.size(); ++i)
        defStatLines[i] = StatRow(defPlayerStats.get(), TextAndNumber("defStatLine", i),
                                  198.0f - 30.0f * static_cast<float>(i), 8, i % 2 == 1,
                                  PlayerStatLine::playerType::defense);
    // The two pages occupy the same area of the panel, so the window starts with offence only.
    defPlayerStats->SetActive(false);
    playerStatsWindow->SetActive(false);
}

void GUIManager::HideMenusAndPanels() {
    // The list holds the addresses of the fields, so each window is tested for null on its own.
    // The game statistics window is not in it, because both callers below go on to show that one.
    for (auto* w : {&pauseWindow, &playerStatsWindow, &formationSubs})
        if (*w) (*w)->SetActive(false);
    // The two play selections are separate and are tested one by one, so a missing second one does
    // not stop the first from being hidden.
    if (MatchManager* mm = MatchManager::instance.get()) {
        if (mm->playsSelection) mm->playsSelection->hidePlaysUI();
        if (mm->playsSelectionP2) mm->playsSelectionP2->hidePlaysUI();
    }
}

// Clears the screen, swaps the statistics window's footer to the half-time group and shows the
// window last, so it comes up with the right buttons. The end-of-game view follows the same order.
void GUIManager::ShowHalftime() {
    HideAllMenus();
    HideMenusAndPanels();
    if (formationInd) formationInd->SetActive(false);
    // Lets the two-minute warning be given again in the second half.
    if (MatchUIManager::instance) MatchUIManager::instance->twoMinWarnDone = false;
    if (gsw_closeButton) gsw_closeButton->SetActive(false);
    if (gsw_halftimeButton) gsw_halftimeButton->SetActive(true);
    if (gsw_endGameButton) gsw_endGameButton->SetActive(false);
    if (gsw_halfButton) DelayedSelectButton(gsw_halfButton->GetComponent<plat::Selectable>());
    // With nobody at the controls the START button would not be pressed, so this match kind gets a
    // countdown that moves on by itself.
    if (MatchManager::MatchKind() == QuickMatchType::AIVsAI) {
        // A countdown still running is stopped before the field is overwritten. Otherwise the old
        // routine would go on with no handle left to stop it, and two would count at once.
        if (secondHalfCountdown.running()) StopRoutine(secondHalfCountdown);
        secondHalfCountdown = StartRoutine(ForceSecondHalfStart());
    }
    ShowGameStats();
}

void GUIManager::ShowEndOfGame() {
    HideAllMenus();
    HideMenusAndPanels();
    if (formationInd) formationInd->SetActive(false);
    // The exact counterpart of ShowHalftime: the end group goes on, the other two footers go off.
    // No countdown is started here.
    if (gsw_endGameButton) gsw_endGameButton->SetActive(true);
    if (gsw_closeButton) gsw_closeButton->SetActive(false);
    if (gsw_halftimeButton) gsw_halftimeButton->SetActive(false);
    if (gsw_endButton) DelayedSelectButton(gsw_endButton->GetComponent<plat::Selectable>());
    ShowGameStats();
}

// Both the O key and the screen's onClose come through here. The delay before play selection is
// started even if there is no substitution screen to hide.
void GUIManager::HideFormationSubs() {
    if (formationSubs) formationSubs->SetActive(false);
    StartPlaySelectDelay();
}

// Setting a text also brings the banner up, an empty text included. Half-time and the end of the
// game take it down again.
void GUIManager::SetFormationText(const std::string& t) {
    if (formationInd) formationInd->SetActive(true);
    if (formationTxt) formationTxt->text = t;
}

void GUIManager::SetStatsInWindow() {
    if (!playerStatsWindow) return;
    // Finds the lines by walking the window instead of using offStatLines and defStatLines, so one
    // pass serves both pages and a row added under the window is filled without a change here.
    for (PlayerStatLine* line : playerStatsWindow->GetComponentsInChildren<PlayerStatLine>(true)) line->SetStats();
}

}  // namespace kestrune
