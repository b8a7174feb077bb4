// The substitution screen in the Game scene with the built-in content: opened by key, pause window
// and pad, driven by taps through hit testing, and checked through the next play's set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "controls/ControllerManagerGame.h"
#include "data/ContentBootstrap.h"
#include "data/DepthChart.h"
#include "data/FormationPositions.h"
#include "data/PersistentData.h"
#include "data/PlayDataOff.h"
#include "data/Plays.h"
#include "data/SavedGameManager.h"
#include "data/TeamAttributes.h"
#include "match/FatigueManager.h"
#include "match/MatchManager.h"
#include "match/PlayManager.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTest.h"
#include "scenes/GameScene.h"
#include "support/TestEngine.h"
#include "ui/FormationPlayer.h"
#include "ui/FormationSubs.h"
#include "ui/GUIManager.h"
#include "ui/PlaybookManager.h"

namespace kestrune {
namespace {

using plat::ClickResult;
using plat::PadControl;
using plat::UiTest;

// A null ref counts as hidden, and an object that is active itself still counts as hidden while a
// parent is inactive.
bool Shown(const plat::Ref<plat::Object>& o) { return o && o->activeInHierarchy(); }

// Each test, or each pass of a test's loop, builds its own instance, so a substitution made in one
// pass does not carry into the next. The raw pointers belong to the scene running in `t` and are
// good just as long as it is.
struct SubsMatch {
    // The order matters: the content is ensured and the record's mode fields are filled in before
    // the scene loads, and the singletons are read after a frame has run in it. With `pastMatchup`
    // false the constructor stops before the kickoff is selected, which leaves the matchup window
    // up.
    explicit SubsMatch(QuickMatchType kind = QuickMatchType::PlayerVsAI, GameType game = GameType::QuickMatch,
                       bool pastMatchup = true)
        : t(3) {
        ContentBootstrap::Ensure(*t);
        record = t->CreateObject("PersistentData")->AddComponent<PersistentData>();
        record->quickMatchType = kind;
        record->gameType = game;
        RegisterGameScene(*t);
        t->LoadScene(kGameScene);
        t->RunFrame();
        mm = MatchManager::instance.get();
        gui = GUIManager::self.get();
        players = PlayersManager::instance.get();
        subs = gui->formationSubs->GetComponent<FormationSubs>();
        // The title's bootstrap keeps one; the match scene alone does not make it.
        t->CreateObject("SavedGameManager")->AddComponent<SavedGameManager>();
        if (!pastMatchup) return;
        gui->SelectKickoff();
        t->RunFrame();
    }
    // Press and release each get a frame of their own, so the game sees the key go down and come
    // up, and a second call with the same key counts as a new press.
    void Key(plat::Key k) {
        t->Use<plat::InputSystem>().keyboard().Press(k);
        t->RunFrame();
        t->Use<plat::InputSystem>().keyboard().Release(k);
        t->RunFrame();
    }
    // A tap that does not land is reported with its path but does not stop the test. The frame
    // afterwards lets the screen react before the caller reads it.
    void Tap(const std::string& path) {
        EXPECT_EQ(UiTest::Tap(*t, path), ClickResult::Clicked) << path;
        t->RunFrame();
    }
    // Highlight slot i, open the bench and step `next` places down it.
    void ChooseBench(int slot, int next) {
        // The first tap highlights the starter and the second, on the same icon, opens the bench
        // at index 0. `ChooseBench(6, 2)` therefore ends on `benchList[2]`.
        Tap("playerIcon" + std::to_string(slot));
        Tap("playerIcon" + std::to_string(slot));
        for (int k = 0; k < next; ++k) Tap("benchDownBtn");
    }
    // Lays out the shown formation's first play with the user on offence.
    void SetUpShownPlay() {
        gui->HideFormationSubs();
        mm->SetCurrentMatchState(MatchManager::MatchState::userOnOffense);
        // The cast is unchecked, so the shown formation must come from an offensive playbook when
        // this is called.
        auto* off = static_cast<PlayDataOff*>(subs->activeFormation->GetPlay(0));
        mm->playManager->SetupPlay(off, &Plays::self->fourThree_baseMan, false, false);
    }
    const TeamAttributes& roster() const { return *players->userTeamAtt; }
    // Returns a copy, so a line-up taken before a substitution can be compared with the one after
    // it. The index is the slot on the field and the value is a row of the roster.
    std::array<int16_t, 11> Shown11() const { return *subs->playersInForm; }

    test::TestEngine t;
    PersistentData* record = nullptr;
    MatchManager* mm = nullptr;
    GUIManager* gui = nullptr;
    PlayersManager* players = nullptr;
    FormationSubs* subs = nullptr;
};

TEST(Substitution, OpensFromTheKeyAndThePauseWindowOnThePanelsPage) {
    for (bool fromPause : {false, true}) {
        SCOPED_TRACE(fromPause ? "pause window" : "O key");
        SubsMatch m;
        if (fromPause) {
            // Escape brings up the pause window, whose button then opens the screen; the window
            // must be gone once the screen is up.
            m.Key(plat::Key::Escape);
            m.Tap("subsButton");
        } else {
            m.Key(plat::Key::O);
        }
        ASSERT_TRUE(Shown(m.gui->formationSubs));
        EXPECT_FALSE(Shown(m.gui->pauseWindow));
        // The page player one's panel last showed.
        const PlaybookManager* panel = m.subs->panelP1.get();
        // Stops the test here, because the formation's name is read through this pointer below.
        ASSERT_NE(panel->lastFormationUsed, nullptr);
        EXPECT_EQ(m.subs->activeFormation, panel->lastFormationUsed);
        EXPECT_EQ(UiTest::ReadText(*m.t, "formationSubs/panel/formationRow/formationText"),
                  panel->lastFormationUsed->formationName);
        EXPECT_EQ(m.subs->teamAttributes, m.players->userTeamAtt);
        EXPECT_EQ(m.subs->benchList.size(), 42u);
        // With no starter highlighted the bench is in roster row order. Highlighting one and
        // opening the bench sorts it by rating for his slot instead.
        EXPECT_TRUE(std::is_sorted(m.subs->benchList.begin(), m.subs->benchList.end()));
        for (int i = 0; i < 11; ++i) {
            const int row = m.Shown11()[static_cast<size_t>(i)];
            // The icon shows a shirt number, which takes two lookups: slot to roster row, then row
            // to number.
            EXPECT_EQ(UiTest::ReadText(*m.t, "playerIcon" + std::to_string(i) + "/playerNumber"),
                      std::to_string(m.roster().number[static_cast<size_t>(row)]));
        }
        m.Tap("subsCloseButton");
        EXPECT_FALSE(Shown(m.gui->formationSubs));
    }
}

TEST(Substitution, FormationArrowsStopAtTheEndsAndThePlaybookButtonsSwitch) {
    SubsMatch m;
    m.Key(plat::Key::O);
    const auto& off = Plays::self->offPlaybookP1;
    // Goes to the first offensive formation whatever page the screen opened on, so the arrow
    // checks start from index 0.
    m.Tap("offenseBtn");
    EXPECT_EQ(m.subs->activeFormation, off[0]);
    m.Tap("leftFormBtn");
    EXPECT_EQ(m.subs->formationIndex, 0);
    // This makes size + 1 taps where size - 1 reach the last formation, so two more push against
    // the end. With 5 formations, 6 taps are made, 4 arrive at index 4 and the other two must
    // leave it there.
    for (size_t k = 0; k + 1 < off.size() + 2; ++k) m.Tap("rightFormBtn");
    EXPECT_EQ(m.subs->formationIndex, static_cast<int>(off.size()) - 1);
    EXPECT_EQ(m.subs->activeFormation, off.back());
    m.Tap("defenseBtn");
    EXPECT_EQ(m.subs->activeFormation, Plays::self->defPlaybookP1[0]);
    m.Tap("specialBtn");
    EXPECT_EQ(m.subs->activeFormation, Plays::self->spcPlaybookP1[0]);
}

TEST(Substitution, TheStarterCardAndTheBenchRatedForHisSlot) {
    SubsMatch m;
    m.Key(plat::Key::O);
    m.Tap("playerIcon5");  // the quarterback
    const int qb = m.Shown11()[5];
    // `starterIndex` holds the roster row, not the slot 5 that was tapped.
    EXPECT_EQ(m.subs->starterIndex, qb);
    EXPECT_TRUE(Shown(m.subs->playerNameParent));
    EXPECT_EQ(m.subs->playerName->text, m.roster().playerName[static_cast<size_t>(qb)]);
    // Searched for a fragment instead of compared whole, so the text before the college line and
    // the weight's value are left open.
    const std::string info = m.subs->starterInfo->text;
    EXPECT_NE(info.find("\nCOLLEGE: COMING SOON\nHEIGHT: " + m.roster().GetStandardHeight(qb) + "  WEIGHT: "),
              std::string::npos)
        << info;
    EXPECT_EQ(m.subs->starterPosNum->text, "QB\n#" + std::to_string(m.roster().number[static_cast<size_t>(qb)]));
    // A quarterback's card reads OVR, THA, THP, AWR ... from the left.
    auto x = [&](int text) { return plat::RectTransform::Of(m.subs->starterAttributes[static_cast<size_t>(text)]->object())->anchoredPosition().x; };
    EXPECT_EQ(m.subs->starterAttributes[0]->text, "OVR\n" + std::to_string(m.roster().GetOverall(qb, Position::QB)));
    // The index into `starterAttributes` names the attribute, not its place on the card. The
    // places are 55 apart, so THA, at index 6, sits second at 5 + 55 = 60 and AWR, at index 13,
    // sits fourth at 170.
    EXPECT_FLOAT_EQ(x(0), 5.0f);
    EXPECT_FLOAT_EQ(x(6), 60.0f);   // THA
    EXPECT_FLOAT_EQ(x(7), 115.0f);  // THP
    EXPECT_FLOAT_EQ(x(13), 170.0f);  // AWR
    EXPECT_EQ(m.subs->starterAttributes[6]->text.substr(0, 4), "THA\n");

    m.Tap("playerIcon5");  // again: the bench
    // Opening the bench selects its first player; -1 means that no bench player is chosen.
    ASSERT_EQ(m.subs->benchIndex, 0);
    ASSERT_EQ(m.subs->benchList.size(), 42u);
    std::set<int> seen;
    // Starts above the ratings so that the first bench player passes the comparison. Equal ratings
    // may follow each other.
    int last = 1000;
    const auto starters = m.Shown11();
    for (int row : m.subs->benchList) {
        const int overall = m.roster().GetOverall(row, Position::QB);
        EXPECT_LE(overall, last) << "the bench runs from the best quarterback down";
        last = overall;
        EXPECT_EQ(std::count(starters.begin(), starters.end(), row), 0);
        seen.insert(row);
    }
    // The set drops repeats, so 42 different rows in a list of 42 means that nobody is listed
    // twice.
    EXPECT_EQ(seen.size(), 42u);
    const int first = m.subs->benchList[0];
    EXPECT_EQ(m.subs->benchCurrent->text.empty(), false);
    // Nobody stands above the first bench player, so the previous entry is blank until the list
    // moves down.
    EXPECT_EQ(m.subs->benchPrev->text, "");
    EXPECT_EQ(m.subs->benchAttributes[0]->text, "OVR\n" + std::to_string(m.roster().GetOverall(first, Position::QB)));
    m.Tap("benchUpBtn");  // already at the top
    EXPECT_EQ(m.subs->benchIndex, 0);
    m.Tap("benchDownBtn");
    EXPECT_EQ(m.subs->benchIndex, 1);
    EXPECT_FALSE(m.subs->benchPrev->text.empty());
}

TEST(Substitution, TheNextPlaySetUpPlacesTheNewStarterInOneFormationOrInAll) {
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all formations" : "this formation");
        SubsMatch m;
        m.Key(plat::Key::O);
        m.Tap("rightFormBtn");  // a formation other than the first
        FormationData* shown = m.subs->activeFormation;
        const int outgoing = m.Shown11()[6];
        // The toggle has to be set before the substitution is made, since it decides how many
        // formations the change reaches.
        if (all) m.Tap("allFormSubs");
        m.ChooseBench(6, 2);
        // Read while the bench is still open, as the substitution closes it and changes who is on
        // it.
        const int incoming = m.subs->benchList[2];
        // Elsewhere: a formation where the outgoing player starts and the incoming one does not.
        FormationData* other = nullptr;
        for (FormationData* f : Plays::self->offPlaybookP1) {
            const auto& rows = *f->GetFormationPositions()->userPlayers;
            // Line-ups are compared by content, which rules out the shown formation and others
            // with the same eleven. Since the incoming player is absent here beforehand, finding
            // him later shows that the substitution reached this formation.
            if (rows != *shown->GetFormationPositions()->userPlayers &&
                std::count(rows.begin(), rows.end(), outgoing) && !std::count(rows.begin(), rows.end(), incoming))
                other = f;
        }
        ASSERT_NE(other, nullptr);
        m.Tap("makeSubBtn");
        EXPECT_EQ(m.Shown11()[6], incoming);
        EXPECT_EQ(m.subs->benchIndex, -1) << "the bench card closes";
        EXPECT_EQ(m.subs->starterIndex, incoming) << "the new starter stays highlighted";
        const auto& rows = *other->GetFormationPositions()->userPlayers;
        // The count must be above zero with the toggle on and zero with it off, so one line covers
        // both passes.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), incoming) > 0, all);

        m.SetUpShownPlay();
        // The player script at index 6 is the one for icon 6, so the slot number carries over from
        // the screen to the field.
        const PlayerAI* slot6 = m.players->curUserScriptRef[6].get();
        EXPECT_EQ(slot6->indexOnTeam, incoming);
        EXPECT_EQ(slot6->number, m.roster().number[static_cast<size_t>(incoming)]);
    }
}

TEST(Substitution, AFatiguedStarterShowsHisColour) {
    SubsMatch m;
    // No page is chosen after the screen opens, so this relies on the opening page having the same
    // player in slot 3.
    const int row = (*Plays::self->offPlaybookP1[0]->GetFormationPositions()->userPlayers)[3];
    // Set before the screen opens, so the icons are coloured with this value in place.
    m.players->userTeamAtt->fatigue[static_cast<size_t>(row)] = 40.0f;
    m.Key(plat::Key::O);
    const auto* icon = m.subs->playerIcons[3].get();
    EXPECT_EQ(icon->circleCenter->color, FatigueManager::GetFatigueColor(40.0f));
    // Makes sure the first comparison means something: a colour scale that gave 40 and 100 the
    // same colour would fail here.
    EXPECT_NE(icon->circleCenter->color, FatigueManager::GetFatigueColor(100.0f));
}

TEST(Substitution, NothingHappensWithoutAStarterAndABenchPlayer) {
    SubsMatch m;
    m.Key(plat::Key::O);
    const auto before = m.Shown11();
    // Called directly because the button cannot be pressed in this state, as the last check shows.
    // The method itself has to ignore an incomplete choice.
    m.subs->PerformSubstitution();  // nothing highlighted
    m.Tap("playerIcon2");
    m.subs->PerformSubstitution();  // a starter, no bench
    EXPECT_EQ(m.Shown11(), before);
    // `Tap` expects a successful click, so the refusal is checked through `Click` and its result.
    EXPECT_EQ(UiTest::Click(*m.t, "makeSubBtn"), ClickResult::NotInteractable);
}

TEST(Substitution, OpensOnPageZeroBeforeTheFirstCallThenOnThePanelsPage) {
    SubsMatch m(QuickMatchType::PlayerVsAI, GameType::QuickMatch, false);
    PlaybookManager* panel = m.subs->panelP1.get();
    ASSERT_EQ(panel->lastFormationUsed, nullptr);
    // The screen is opened by a direct call instead of a player's key, so the side to edit is set
    // by hand first.
    m.subs->menuPlayer = 1;
    m.gui->ShowFormationSubs();  // the matchup window is still up
    m.t->RunFrame();
    EXPECT_EQ(m.subs->activeFormation->formationName, Plays::self->offPlaybookP1[0]->formationName);
    m.Key(plat::Key::O);
    panel->defPlaybook = Plays::self->defPlaybookP1;
    // Playbook, formation and index are set so that they agree with each other: entry 2 of the
    // defensive book.
    panel->lastFormationUsed = Plays::self->defPlaybookP1[2];
    panel->lastFormationIndex = 2;
    m.Key(plat::Key::O);
    EXPECT_EQ(m.subs->activeFormation, Plays::self->defPlaybookP1[2]);
}

TEST(Substitution, ASeasonChangeIsSavedAtOnceAQuickMatchChangeIsNot) {
    for (GameType game : {GameType::QuickMatch, GameType::SeasonMode}) {
        SCOPED_TRACE(static_cast<int>(game));
        SubsMatch m(QuickMatchType::PlayerVsAI, game);
        // The slot is named before the substitution, because the save happens as part of it.
        m.record->saveSlot = "2";
        SavedGameManager* saves = SavedGameManager::self.get();
        ASSERT_NE(saves, nullptr);
        const std::string path = *saves->FilePath("2");
        // Removes an earlier file, so its existence afterwards can be put down to this
        // substitution.
        m.t->files.Delete(path);
        m.Key(plat::Key::O);
        m.ChooseBench(1, 0);
        const int incoming = m.subs->benchList[0];
        m.Tap("makeSubBtn");
        EXPECT_EQ(m.t->files.Exists(path), game == GameType::SeasonMode);
        if (game != GameType::SeasonMode) continue;
        // The saved chart reloads with the new starter.
        (*m.subs->playersInForm)[1] = 0;
        // Slot 1 was just overwritten in memory, so the incoming row has to come back from the
        // file. The check below reads it through the formation, which shows that loading fills the
        // line-up the formation uses.
        ASSERT_TRUE(saves->LoadDepthChart("2"));
        EXPECT_EQ((*m.subs->activeFormation->GetFormationPositions()->userPlayers)[1], incoming);
    }
}

// A save killed at any moment leaves the old chart or the new one, never a broken file.
TEST(Substitution, ASeasonSaveKilledAtAnyMomentLeavesAWholeChart) {
    SubsMatch m(QuickMatchType::PlayerVsAI, GameType::SeasonMode);
    m.record->saveSlot = "3";
    SavedGameManager* saves = SavedGameManager::self.get();
    m.Key(plat::Key::O);
    // A reference to the live line-up, so writing `rows[1]` changes what the next save stores.
    auto& rows = *m.subs->playersInForm;
    const int16_t a = rows[1];
    const int16_t b = m.subs->benchList[0];
    // One finished save comes first, so a child killed before completing its own still leaves a
    // chart to load.
    ASSERT_TRUE(saves->SaveDepthChart("3"));
    for (int attempt = 0; attempt < 12; ++attempt) {
        // The child works on its own copy of memory, so its changes to `rows` do not reach the
        // parent; the two share just the saved file.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child cannot run on into the rest of the test and ends
            // by the signal alone.
            for (int k = 0;; ++k) {
                // Even passes write `b` and odd ones `a`, so consecutive saves differ and either
                // value is a valid result.
                rows[1] = (k % 2) ? a : b;
                saves->SaveDepthChart("3");
            }
        }
        // The delay grows from 2000 microseconds on attempt 0 to 2000 + 1700 * 11 = 20700 on the
        // last, so the kills fall at different points of the saving.
        usleep(static_cast<useconds_t>(2000 + 1700 * attempt));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, so that nothing is still writing when the file is loaded,
        // and leaves no zombie process behind.
        waitpid(child, &status, 0);
        // Neither candidate is -1, so a load that reports success without filling the slot fails
        // the check.
        rows[1] = -1;
        ASSERT_TRUE(saves->LoadDepthChart("3")) << "attempt " << attempt;
        EXPECT_TRUE(rows[1] == a || rows[1] == b) << rows[1];
    }
}

TEST(Substitution, PlayerTwoEditsHisOwnSideWithHisPad) {
    SubsMatch m(QuickMatchType::PlayerVsPlayer);
    auto& input = m.t->Use<plat::InputSystem>();
    plat::ScriptedDevice* one = input.AddScriptedDevice("pad one");
    plat::ScriptedDevice* two = input.AddScriptedDevice("pad two");
    // The pads press in turn, and the order counts: the second one to press is expected to control
    // player two. Each button is released again before the next pad acts.
    for (plat::ScriptedDevice* pad : {one, two}) {
        pad->Next().Press(PadControl::Action4);
        m.t->RunFrame();
        pad->Next().Release(PadControl::Action4);
        m.t->RunFrame();
    }
    ASSERT_TRUE(ControllerManagerGame::usingController);
    for (PlaybookManager* p : {m.subs->panelP1.get(), m.subs->panelP2.get()}) p->playbookBG->SetActive(false);
    two->Next().Press(PadControl::Back);
    m.t->RunFrame();
    two->Next().Release(PadControl::Back);
    m.t->RunFrame();
    ASSERT_TRUE(Shown(m.gui->formationSubs));
    EXPECT_EQ(m.subs->teamAttributes, m.players->compTeamAtt);
    // This compares the pointers, not the eleven rows, so the screen must be editing the
    // formation's own list for that side.
    EXPECT_EQ(m.subs->playersInForm, m.subs->activeFormation->GetFormationPositions()->compPlayers);

    // Focus after 0.2 s; his stick's vertical value steps the icons every 0.2 s in stick order.
    m.t->RunFrames(15);
    // Starts at the first entry of the cycle, so the k-th icon recorded below can be compared with
    // the k-th entry.
    m.subs->HighlightPlayer((*m.subs->formIndexCycle)[0]);
    two->Next().Stick(plat::Stick::Left, {0.0f, 0.8f});
    std::vector<int> highlighted{m.subs->iconIndex};
    for (int f = 0; f < 60; ++f) {
        m.t->RunFrame();
        // Records an icon when the highlight moves, not once a frame, so the length of the list is
        // the number of steps plus the starting icon.
        if (highlighted.empty() || highlighted.back() != m.subs->iconIndex) highlighted.push_back(m.subs->iconIndex);
    }
    two->Next().Stick(plat::Stick::Left, {0.0f, 0.0f});
    // Five steps give 6 entries and six give 7; the range allows for where the first step falls
    // within the 60 frames.
    ASSERT_GE(highlighted.size(), 6u);
    ASSERT_LE(highlighted.size(), 7u) << "one step per 0.2 s of real time";
    // The modulo carries the comparison back to the start of the cycle if the highlight has gone
    // all the way round.
    for (size_t k = 0; k < highlighted.size(); ++k)
        EXPECT_EQ(highlighted[k], (*m.subs->formIndexCycle)[k % m.subs->formIndexCycle->size()]);
    EXPECT_EQ(m.subs->starterIndex, (*m.subs->playersInForm)[static_cast<size_t>(m.subs->iconIndex)])
        << "the highlighted starter is a roster row, never a slot number";
}


// The title scene's screen (opened by the season home): no match, so a change is the season's and
// is saved at once, and the close goes back to whoever opened it.
TEST(Substitution, InTheTitleSceneAChangeIsSavedAndCloseReturnsToTheOpener) {
    // Uses a bare engine instead of `SubsMatch`, because that would load the match scene; the
    // objects the screen needs are created by hand.
    test::TestEngine t;
    auto* record = t->CreateObject("PersistentData")->AddComponent<PersistentData>();
    record->saveSlot = "1";
    t->CreateObject("DepthChart")->AddComponent<DepthChart>();
    t->CreateObject("Plays")->AddComponent<Plays>();
    auto* saves = t->CreateObject("SavedGameManager")->AddComponent<SavedGameManager>();
    plat::Object* canvas = t->CreateObject("Canvas");
    plat::RectTransform::Of(canvas);
    FormationSubs* subs = FormationSubs::Build(canvas);
    t->RunFrame();
    ASSERT_TRUE(subs->inTitleScreen);
    int closed = 0;
    subs->onClose = [&] { ++closed; };
    auto roster = std::make_shared<TeamAttributes>();
    for (int r = 0; r < TeamAttributes::playersOnRoster; ++r) {
        // Numbers run one ahead of the rows, so row 7 wears 8 and a label showing a row in place
        // of a shirt number would be noticed.
        roster->number[static_cast<size_t>(r)] = r + 1;
        // Later rows rate higher at everything.
        for (auto* rating : {&roster->speed, &roster->catching, &roster->agility, &roster->awareness, &roster->blocking,
                             &roster->tackleBreaking, &roster->fumbling, &roster->fitness, &roster->endurance})
            (*rating)[static_cast<size_t>(r)] = 40 + r;
    }
    subs->Init(Plays::self->offPlaybookP1, roster);
    t->RunFrame();
    EXPECT_EQ(subs->activeFormation, Plays::self->offPlaybookP1[0]);
    // Takes the slot, not the roster row. Together with `SelectPlayer` it does what two taps on
    // the icon do.
    subs->HighlightPlayer(8);
    subs->SelectPlayer();
    const int incoming = subs->benchList[0];
    // Ratings rise with the row, so the search starts at the last row and steps down past those
    // already starting. If the top two rows both start, it settles on the third from the top.
    int best = TeamAttributes::playersOnRoster - 1;
    while (std::count(subs->playersInForm->begin(), subs->playersInForm->end(), best)) --best;
    EXPECT_EQ(incoming, best) << "the best bench player heads the bench";
    subs->PerformSubstitution();
    const std::string path = *saves->FilePath("1");
    // No frame has run since the substitution, so the file must have been written within that
    // call.
    EXPECT_TRUE(t->files.Exists(path));
    EXPECT_EQ(UiTest::ReadText(*t, "playerIcon8/playerNumber"), std::to_string(incoming + 1));
    EXPECT_EQ(UiTest::Click(*t, "subsCloseButton"), ClickResult::Clicked);
    // The handler must run exactly once for one click, not merely at least once.
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace kestrune
