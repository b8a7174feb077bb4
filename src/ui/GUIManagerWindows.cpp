// The pause window with its options page, the game and player statistics windows, the
// substitution screen's object and the rules by which these windows close one another.
#include "data/DepthChart.h"
#include "data/PersistentData.h"
#include "data/Plays.h"
#include "data/StadiumManager.h"
#include "input/PadMode.h"
#include "match/MatchManager.h"
#include "match/MatchStatsManager.h"
#include "match/PlayerStatLine.h"
#include "match/players/PlayersManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "ui/AnnouncerScript.h"
#include "ui/CameraMovement.h"
#include "ui/FormationSubs.h"
#include "ui/GUIManager.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

void Show(const plat::Ref<plat::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

plat::AudioSource* AnnouncerSource() {
    MatchManager* mm = MatchManager::instance.get();
    AnnouncerScript* a = mm ? AnnouncerScript::Of(mm->announcerScript) : nullptr;
    return a ? a->audioSource.get() : nullptr;
}

void SetSprite(const plat::Ref<plat::Image>& image, const ArtRef& art) {
    if (image) image->sprite = art ? art->Sprite() : nullptr;
}

// The roster row in `slot` of a depth-chart list; rows come from a file, so a row outside the
// roster is passed on as it stands and the line shows nothing for it.
int Starter(const DepthChart::StartersRef& list, size_t slot) {
    // -1 stands for no player: the list is missing or ends before `slot`.
    if (!list || slot >= list->size()) return -1;
    return (*list)[slot];
}

}  // namespace

// ---- selection and delays ----

plat::Routine GUIManager::SelectLater(plat::Ref<plat::Selectable> b) {
    co_await plat::WaitRealSeconds(0.02);
    if (MatchPadState::usingController && b && b->IsShown()) b->Select();
}

void GUIManager::DelayedSelectButton(plat::Selectable* b) {
    if (b) StartRoutine(SelectLater(b));
}

int GUIManager::MenuPlayer() const {
    const MatchPadState* map = MatchPadState::self.get();
    return map ? map->menuPlayer : 1;
}

void GUIManager::StartPlaySelectDelay() {
    if (MatchPadState* map = MatchPadState::self.get()) map->SetPlaySelectDelay();
}

// The map is looked up again after the wait, since it may have gone in that quarter second. The
// wait is in real time, so it ends even while game time is stopped.
plat::Routine GUIManager::DelayPlaySelection() {
    if (MatchPadState* map = MatchPadState::self.get()) map->allowPlaySelect = false;
    co_await plat::WaitRealSeconds(0.25);
    if (MatchPadState* map = MatchPadState::self.get()) map->allowPlaySelect = true;
}

// ---- pause window ----

void GUIManager::TogglePauseWindow() {
    if (Shown(pauseWindow) || Shown(gameStatsWindow) || Shown(playerStatsWindow) || Shown(formationSubs))
        HideMostMenus();
    else
        ShowPauseWindow();
}

void GUIManager::ShowPauseWindow() {
    // The page is reset on each opening, so the window comes up on its main page even if it was
    // closed from the options.
    Show(optionsWindow, false);
    Show(mainPauseWindow, true);
    Show(pauseWindow, true);
    DelayedSelectButton(pw_firstBtnSelected.get());
}

void GUIManager::HidePauseWindow() {
    StartPlaySelectDelay();
    // The selection moves to pw_altSelected before the pause window is hidden, an order that
    // HideAllMenus and HideMostMenus keep as well.
    if (pw_altSelected) pw_altSelected->Select();
    Show(pauseWindow, false);
}

void GUIManager::InitPauseWindow() {
    if (const PersistentData* pd = PersistentData::pd.get()) {
        SetSprite(gow_homeLogo, pd->homeTile);
        SetSprite(gow_awayLogo, pd->awayTile);
    }
}

void GUIManager::ShowMainPauseWindow() {
    Show(optionsWindow, false);
    Show(mainPauseWindow, true);
}

// With a gamepad one player drives the menu, so that player's rows are shown and the other's
// hidden: menu player 2 sees the P2 rows. Without a gamepad the method stops after the page switch
// and leaves the rows as they are.
void GUIManager::ShowOptions() {
    Show(mainPauseWindow, false);
    Show(optionsWindow, true);
    if (!MatchPadState::usingController) return;
    const bool one = MenuPlayer() == 1;
    Show(sensitivityGOP1, one);
    Show(passTypeGOP1, one);
    Show(sensitivityGOP2, !one);
    Show(passTypeGOP2, !one);
    // These controls have fixed gamepad neighbours, so they must be pointed at the rows now
    // visible; otherwise navigation could lead to a hidden one.
    if (cameraHeightSlider) {
        plat::Toggle* aimed = (one ? aimedToggleP1 : aimedToggleP2).get();
        cameraHeightSlider->SetExplicitNavigation(cameraZoomSlider.get(), aimed, nullptr, nullptr);
    }
    if (returnToPauseBtn)
        returnToPauseBtn->SetExplicitNavigation((one ? sensitivitySliderP1 : sensitivitySliderP2).get(), nullptr,
                                                nullptr, nullptr);
    DelayedSelectButton(soundToggle.get());
}

void GUIManager::HideOptions() {
    Show(optionsWindow, false);
    Show(mainPauseWindow, true);
    DelayedSelectButton(pw_firstBtnSelected.get());
}

// ---- options ----

void GUIManager::ToggleSound() {
    // An unwired toggle counts as sound on. The setting is stored even with no match or stadium to
    // apply it to.
    const bool on = !soundToggle || soundToggle->isOn();
    if (MatchManager* mm = MatchManager::instance.get()) mm->soundOn = on;
    StadiumManager* stadium = StadiumManager::instance.get();
    plat::AudioSource* src = stadium ? stadium->audioSrc.get() : nullptr;
    if (src) {
        if (on) src->Play();
        else src->Stop();
    }
    engine().settings.SetInt("SoundOn", on ? 1 : 0);
}

void GUIManager::ChangeAnnouncerLevel() {
    if (!announcerSlider) return;
    const float v = announcerSlider->value();
    if (plat::AudioSource* src = AnnouncerSource()) src->SetVolume(v);
    engine().settings.SetFloat("AnnouncerVol", v);
}

void GUIManager::ChangeSensitivityP1() {
    if (sensitivitySliderP1) engine().settings.SetFloat("AimSlider", sensitivitySliderP1->value());
}

void GUIManager::ChangeSensitivityP2() {
    if (sensitivitySliderP2) engine().settings.SetFloat("AimSliderP2", sensitivitySliderP2->value());
}

void GUIManager::SetPassingTypeP1(bool buttonPassing) {
    if (MatchManager* mm = MatchManager::instance.get()) mm->buttonPassing = buttonPassing;
    engine().settings.SetInt("ButtonPassingP1", buttonPassing ? 1 : 0);
}

void GUIManager::SetPassingTypeP2(bool buttonPassing) {
    if (MatchManager* mm = MatchManager::instance.get()) mm->buttonPassingP2 = buttonPassing;
    engine().settings.SetInt("ButtonPassingP2", buttonPassing ? 1 : 0);
}

// The menu player decides whose timeout is taken: 1 is player1, any other value player2. With the
// computer on both sides the call does nothing and the window stays open.
void GUIManager::CallTimeout() {
    if (MatchManager::MatchKind() == QuickMatchType::AIVsAI) return;
    if (MatchManager* mm = MatchManager::instance.get())
        mm->CallTimeOut(MenuPlayer() == 1 ? MatchManager::Team::player1 : MatchManager::Team::player2);
    StartRoutine(DelayPlaySelection());
    HidePauseWindow();
}

void GUIManager::ToggleCameraType() {
    if (MatchManager* mm = MatchManager::instance.get(); mm && mm->cameraScript) CameraMovement::Of(mm->cameraScript)->ToggleCameraType();
}

// ---- game statistics ----

void GUIManager::ShowGameStats() {
    if (Shown(matchupWindow)) return;
    const bool halftime = Shown(gsw_halftimeButton), end = Shown(gsw_endGameButton);
    if (Shown(gameStatsWindow) && !halftime && !end) {
        HideGameStats();
        return;
    }
    if (!halftime && !end) HideAllMenus();
    HidePauseWindow();
    Show(gameStatsWindow, true);
    // The screens' controls are switched on just before the window itself opens.
    if (gswTitle_)
        gswTitle_->text = gsw_halftimeButton && gsw_halftimeButton->activeSelf() ? "HALFTIME"
                          : gsw_endGameButton && gsw_endGameButton->activeSelf() ? "FINAL"
                                                                                 : "GAME STATS";

    const MatchManager* mm = MatchManager::instance.get();
    const MatchStatsManager* s = MatchStatsManager::instance.get();
    if (const PersistentData* pd = PersistentData::pd.get()) {
        if (gswHomeColumn_) gswHomeColumn_->text = pd->homeTeamAbbrev.empty() ? "HOME" : pd->homeTeamAbbrev;
        if (gswAwayColumn_) gswAwayColumn_->text = pd->awayTeamAbbrev.empty() ? "AWAY" : pd->awayTeamAbbrev;
    }
    KESTRUNE_GUARD(mm);
    if (!s) return;
    // These follow the window's nine rows, and `other` must keep the same order, as one index
    // writes both. Totals are summed here: 180 passing and 95 rushing yards give 275 in the fifth
    // row.
    const int user[9] = {mm->userScore,
                         s->totalRunPlays + s->totalPassPlays,
                         s->totalRunPlays,
                         s->totalPassPlays,
                         s->uPassYards + s->uRushYards,
                         s->uRushYards,
                         s->uPassYards,
                         s->uSacks,
                         s->uTurnovers};
    const int other[9] = {mm->compScore,
                          s->compTotalRunPlays + s->compTotalPassPlays,
                          s->compTotalRunPlays,
                          s->compTotalPassPlays,
                          s->cPassYards + s->cRushYards,
                          s->cRushYards,
                          s->cPassYards,
                          s->cSacks,
                          s->cTurnovers};
    // The numbers are kept by user and opponent, the columns by home and away. With the user
    // playing away, `user` goes to awayGameStats.
    auto& userColumn = mm->userIsHomeTeam ? homeGameStats : awayGameStats;
    auto& otherColumn = mm->userIsHomeTeam ? awayGameStats : homeGameStats;
    for (size_t i = 0; i < 9; ++i) {
        if (userColumn[i]) userColumn[i]->text = std::to_string(user[i]);
        if (otherColumn[i]) otherColumn[i]->text = std::to_string(other[i]);
    }
}

void GUIManager::HideGameStats() { Show(gameStatsWindow, false); }

// ---- player statistics ----

void GUIManager::ShowPlayerStats() {
    if (Shown(playerStatsWindow)) {
        HidePlayerStats();
        return;
    }
    HidePauseWindow();
    SetStatsInWindow();
    Show(playerStatsWindow, true);
    DelayedSelectButton(psw_offButton.get());
}

// Hands the gamepad back to the button of the screen below. The selection runs 0.02 seconds later,
// when this window is already hidden.
void GUIManager::HidePlayerStats() {
    if (Shown(gsw_halftimeButton) && gsw_halfButton)
        DelayedSelectButton(gsw_halfButton->GetComponent<plat::Selectable>());
    else if (Shown(gsw_endGameButton) && gsw_endButton)
        DelayedSelectButton(gsw_endButton->GetComponent<plat::Selectable>());
    Show(playerStatsWindow, false);
}

void GUIManager::ShowOffense() {
    Show(offPlayerStats, true);
    Show(defPlayerStats, false);
}

void GUIManager::ShowDefense() {
    Show(offPlayerStats, false);
    Show(defPlayerStats, true);
}

void GUIManager::SwitchTeams() {
    showingUserTeam = !showingUserTeam;
    // The lines must be pointed at the new team's players before the rows are filled, or the rows
    // would be filled for the former team.
    SetStatLineReferences();
    SetStatsInWindow();
}

void GUIManager::InitPlayerStatsWindow() {
    showingUserTeam = true;
    SetStatLineReferences();
    SetStatsInWindow();
}

void GUIManager::SetStatLineReferences() {
    const MatchManager* mm = MatchManager::instance.get();
    const bool userIsHome = !mm || mm->userIsHomeTeam;
    // The equality covers all four cases. With the user away, showing the user's team compares
    // true with false and gives the away side; after SwitchTeams it compares false with false and
    // gives the home side.
    const bool home = showingUserTeam == userIsHome;
    if (const PersistentData* pd = PersistentData::pd.get()) {
        SetSprite(psw_Logo, home ? pd->homeTile : pd->awayTile);
        if (psw_TeamName)
            psw_TeamName->text = home ? pd->homeTeamCity + " " + pd->homeTeamName
                                      : pd->awayTeamCity + " " + pd->awayTeamName;
    }
    const DepthChart* dc = DepthChart::self.get();
    if (!dc) return;
    using List = DepthChart::StartersRef DepthChart::*;
    struct Slot {
        List user;
        List other;
        size_t slot;
    };
    // One entry per offensive line, in the order of offStatLines. The entries draw on three
    // formations' lists, so a slot number alone does not name a player: slot 7 appears under both
    // spread and single back.
    const Slot off[9] = {
        {&DepthChart::singleBackPlayers, &DepthChart::singleBackPlayersP2, 5},
        {&DepthChart::singleBackPlayers, &DepthChart::singleBackPlayersP2, 6},
        {&DepthChart::iFormPlayers, &DepthChart::iFormPlayersP2, 10},
        {&DepthChart::singleBackPlayers, &DepthChart::singleBackPlayersP2, 8},
        {&DepthChart::singleBackPlayers, &DepthChart::singleBackPlayersP2, 9},
        {&DepthChart::singleBackPlayers, &DepthChart::singleBackPlayersP2, 10},
        {&DepthChart::spreadPlayers, &DepthChart::spreadPlayersP2, 7},
        {&DepthChart::spreadPlayers, &DepthChart::spreadPlayersP2, 6},
        {&DepthChart::singleBackPlayers, &DepthChart::singleBackPlayersP2, 7},
    };
    auto bind = [&](const plat::Ref<PlayerStatLine>& line, const Slot& s) {
        // The list follows showingUserTeam, not `home`: the P2 lists belong to the other team
        // wherever it plays.
        if (line) line->playerIndex = Starter(dc->*(showingUserTeam ? s.user : s.other), s.slot);
    };
    for (size_t i = 0; i < offStatLines.size(); ++i) bind(offStatLines[i], off[i]);
    for (size_t i = 0; i < defStatLines.size(); ++i) {
        Slot s{&DepthChart::fourThreePlayers, &DepthChart::fourThreePlayersP2, i};
        if (i >= 4 && i < 8) s = {&DepthChart::threeFourPlayers, &DepthChart::threeFourPlayersP2, i - 1};
        else if (i >= 8 && i < 12) s = {&DepthChart::fourThreePlayers, &DepthChart::fourThreePlayersP2, i - 1};
        else if (i == 12) s = {&DepthChart::dimePlayers, &DepthChart::dimePlayersP2, 6};
        else if (i == 13) s = {&DepthChart::dimePlayers, &DepthChart::dimePlayersP2, 5};
        bind(defStatLines[i], s);
    }
}

// ---- substitution screen and closing rules ----

void GUIManager::ShowFormationSubs() {
    if (MatchManager::MatchKind() == QuickMatchType::AIVsAI) return;
    HidePauseWindow();
    FormationSubs* subs = formationSubs ? formationSubs->GetComponent<FormationSubs>() : nullptr;
    if (!subs) return;
    const MatchPadState* map = MatchPadState::self.get();
    subs->menuPlayer = map ? map->menuPlayer : 1;
    // The second player's playbook and line-up need both gamepad mode and menu player 2; otherwise
    // the first player's are used, though menuPlayer is passed on either way.
    const bool playerTwo = MatchPadState::usingController && subs->menuPlayer == 2;
    const Plays* plays = Plays::self.get();
    const PlayersManager* players = PlayersManager::instance.get();
    if (!plays || !players) {
        Show(formationSubs, true);
        return;
    }
    // Player two plays the side the match keeps as the computer's, hence compTeamAtt.
    subs->Init(playerTwo ? plays->offPlaybookP2 : plays->offPlaybookP1,
               playerTwo ? players->compTeamAtt : players->userTeamAtt);
}

// Closes the statistics window even at halftime or the end of the game, which HideMostMenus does
// not. The matchup window is not among these; ExitGame hides it itself.
void GUIManager::HideAllMenus() {
    Show(gameStatsWindow, false);
    Show(playerStatsWindow, false);
    if (pw_altSelected) pw_altSelected->Select();
    Show(pauseWindow, false);
    HideFormationSubs();
}

void GUIManager::HideMostMenus() {
    if (pw_altSelected) pw_altSelected->Select();
    Show(playerStatsWindow, false);
    Show(pauseWindow, false);
    HideFormationSubs();
    // The halftime and end screens stay open, as they hold the button that leads on from there,
    // and the gamepad is put back on it. In ordinary play the statistics window closes too and
    // play selection is held back for a moment.
    if (Shown(gsw_halftimeButton)) {
        if (gsw_halfButton) DelayedSelectButton(gsw_halfButton->GetComponent<plat::Selectable>());
    } else if (Shown(gsw_endGameButton)) {
        if (gsw_endButton) DelayedSelectButton(gsw_endButton->GetComponent<plat::Selectable>());
    } else {
        StartPlaySelectDelay();
        Show(gameStatsWindow, false);
    }
}

}  // namespace kestrune
