#pragma once
// The quick match's game set-up: difficulty, weather, time of day and quarter length as rows of
// buttons, the stadium with its preview and arrows that stop at the ends, each team's logo and
// uniform with arrows, and Start. Opening it writes the two teams' names and art into the match
// record and resets every choice to its default; Start fades out into the match.
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title/TitlePanel.h"

namespace kestrune {

class TeamSelectPanel;
class TeamUniformSelector;

class GameSetupPanel : public TitlePanel {
public:
    static constexpr int kDifficulties[] = {10, 7, 4, 1};  // ROOKIE, PRO, ALL STAR, HALL OF FAME

    std::vector<plat::Ref<plat::Button>> weatherBtns, timeBtns, quarterBtns;
    plat::Ref<plat::Text> stadiumName;
    plat::Ref<plat::Image> stadiumPreview;
    plat::Ref<plat::Text> homeUniform, awayUniform;
    plat::Ref<plat::Image> homeLogo, awayLogo;
    plat::Ref<plat::Button> startButton;
    plat::Ref<TeamSelectPanel> teamSelect;

    void Build() override;
    void Opened() override;
    bool StepBack() override;

    void SelectDifficulty(int index);
    void SelectWeather(int index);
    void SelectTime(int index);
    void SelectQuarters(int index);
    void SelectStadium(int i);
    void SelectNextStadium();
    void SelectPrevStadium();
    void NextHomeUniform();
    void PrevHomeUniform();
    void NextAwayUniform();
    void PrevAwayUniform();
    void StartQuickMatch();

private:
    std::vector<plat::Ref<plat::Button>> BuildRow(const char* name, const char* label, float y,
                                                  std::initializer_list<const char*> choices,
                                                  void (GameSetupPanel::*select)(int));
    void BuildStadium();
    void BuildUniforms(bool home);
    void SetDefaults();
    void CopyTeamsIntoRecord();
    void DressUniforms();
    void ShowLogos();
    int StadiumCount() const;
    static TeamUniformSelector* Chooser();
};

}  // namespace kestrune
