#pragma once
// The quick match's team select: a home and an away column (helmet, city and name, four rating
// rows, the arrows that step the teams with wrap-around), the label of who steers each column,
// the side switch and the confirm. Stepping, switching and confirming are also the title button
// map's (through the title menu, which forwards them here). The picks live in the title menu
// (`homeIndex`, `awayIndex`) for as long as the title scene.
#include <array>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title/TeamSelectRatings.h"
#include "title/TitlePanel.h"

namespace kestrune {

class GameSetupPanel;

class TeamSelectPanel : public TitlePanel {
public:
    static constexpr const char* kHomeAway = "HOME | AWAY";
    static constexpr const char* kAwayHome = "AWAY | HOME";
    static constexpr int kRatingDots = 6;

    plat::Ref<plat::Text> homePlayer, awayPlayer;
    plat::Ref<plat::Text> homeTeamText;
    plat::Ref<plat::Image> homeTeamImg, awayTeamImg;
    plat::Ref<plat::Text> homeTeamName, awayTeamName;
    plat::Ref<TeamSelectRatings> ratingOvr, ratingOff, ratingDef, ratingSpc;
    plat::Ref<plat::Button> switchButton, confirmButton;
    plat::Ref<GameSetupPanel> gameSetup;
    bool homeTeamSwitched = false;

    TeamSelectPanel();
    void Build() override;
    void Opened() override;
    bool StepBack() override;

    void SetPlayers(const std::string& home, const std::string& away);
    void ProceedToTeamSelect();
    void ShowHomeTeam();
    void ShowAwayTeam();
    void HomeTeamUp();
    void HomeTeamDown();
    void AwayTeamUp();
    void AwayTeamDown();
    void SwitchHomeTeam();
    void ProceedToGameSetup();

private:
    void BuildColumn(bool home);
    TeamSelectRatings* BuildRatingRow(const char* name, const char* label, float y);
    int TeamCount() const;
    void DecideSides();
};

}  // namespace kestrune
