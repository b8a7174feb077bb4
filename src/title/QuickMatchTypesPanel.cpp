/*
 * Fills the page from a small table and sends the buttons' choices through Choose, which records
 * the match kind, passes the side labels to the team select page and moves on to it. Opening the
 * page resets both depth charts, so changes left by an earlier match are gone before a kind is
 * picked. Two players is the one choice that can be refused, and that happens before Choose is
 * reached.
 */
#include "title/QuickMatchTypesPanel.h"

#include "controls/ControllerManagerTitle.h"
#include "data/DepthChart.h"
#include "input/UserManager.h"
#include "title/TeamSelectPanel.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"
#include "platform/core/Guard.h"

namespace kestrune {

QuickMatchTypesPanel::QuickMatchTypesPanel() {
    statusText = "QUICK MATCH";
    firstControl = FirstControlSelect::AfterDelay;
}

void QuickMatchTypesPanel::Build() {
    struct Entry {
        const char* name;
        const char* label;
        void (QuickMatchTypesPanel::*select)();
        plat::Ref<plat::Button>* field;
    };
    const Entry entries[] = {
        {"pvpButton", "TWO PLAYERS", &QuickMatchTypesPanel::SelectPvP, &pvpButton},
        {"pvaiButton", "PLAYER VS CPU", &QuickMatchTypesPanel::SelectPvAI, &pvaiButton},
        {"coachButton", "COACH MODE", &QuickMatchTypesPanel::SelectCoachMode, &coachButton},
        {"aivaiButton", "CPU VS CPU", &QuickMatchTypesPanel::SelectAIvAI, &aivaiButton},
    };
    plat::Selectable* column[4] = {};
    float y = 120.0f;
    int k = 0;
    for (const Entry& e : entries) {
        plat::Button* b = style::MakeButton(object(), e.name, e.label, {0.0f, y}, {340.0f, style::kButtonHeight});
        // The member pointer is copied into the listener, because the table is local to Build and
        // is gone when a click comes.
        b->onClick.AddListener([this, select = e.select] { (this->*select)(); });
        *e.field = b;
        column[k++] = b;
        y -= 58.0f;
    }
    title::LinkColumn(column, k);
    if (main && main->controller) main->controller->fs_quickMatchTypes = pvpButton.get();
}

plat::Selectable* QuickMatchTypesPanel::FirstControl() const {
    return main && main->controller ? main->controller->fs_quickMatchTypes.get() : nullptr;
}

// Each quick match starts from both sides' default depth charts.
void QuickMatchTypesPanel::Opened() {
    if (DepthChart* chart = DepthChart::self.get()) {
        chart->SetDefaultPlayers(true);
        chart->SetDefaultPlayers(false);
    }
}

void QuickMatchTypesPanel::SelectPvP() {
    const UserManager* users = UserManager::instance.get();
    // User index 1 stands in for the second player when there is no title script. A missing
    // UserManager counts as no second user.
    const int userTwo = main ? main->userTwo : 1;
    if (!users || !users->GetUser(userTwo)) {
        if (main) main->SetStatusText(kNeedSecondPad);
        return;
    }
    Choose(QuickMatchType::PlayerVsPlayer, "P1", "P2");
}

void QuickMatchTypesPanel::SelectPvAI() { Choose(QuickMatchType::PlayerVsAI, "P1", "CPU"); }

void QuickMatchTypesPanel::SelectCoachMode() { Choose(QuickMatchType::CoachMode, "P1", "CPU"); }

void QuickMatchTypesPanel::SelectAIvAI() { Choose(QuickMatchType::AIVsAI, "CPU", "CPU"); }

// The kind and the labels are in place before ProceedToTeamSelect runs, so the next page can rely
// on them.
void QuickMatchTypesPanel::Choose(QuickMatchType kind, const std::string& home, const std::string& away) {
    if (PersistentData* pd = PersistentData::pd.get()) pd->quickMatchType = kind;
    KESTRUNE_GUARD(teamSelect);
    teamSelect->SetPlayers(home, away);
    teamSelect->ProceedToTeamSelect();
}

}  // namespace kestrune
