#pragma once
// The substitution screen: one formation of a playbook as eleven icons laid out like the
// formation, the highlighted starter's card, the bench sorted by overall for his slot with a
// second card, and the make-sub action. Its edits go straight into the layouts' starter arrays,
// which are the depth chart's own, so the next play's set-up places the new starter.
//
// Open while its object is shown. Lives in the match scene (the menu player's side; opened by
// GUIManager::ShowFormationSubs) and in the title scene (the user's team, opened by the season
// home screen). The scene wires `onClose` and the portraits; in a match the opener sets
// `menuPlayer` before Init. Widgets are built by Build and found by name in tests.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "data/FormationData.h"
#include "data/Position.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace kestrune {

namespace plat {
class Button;
class Image;
class Object;
class RectTransform;
class ScrollView;
class Scrollbar;
class Selectable;
class Sprite;
class Text;
class Toggle;
}  // namespace plat

class FormationPlayer;
class PlaybookManager;
class TeamAttributes;

class FormationSubs : public plat::Component {
public:
    static constexpr int kSlots = 11;
    static constexpr int kCardTexts = 18;
    static constexpr float kStickThreshold = 0.25f;
    static constexpr float kCycleLock = 0.2f;    // real seconds between two icon steps
    static constexpr float kScrollStep = 0.01f;  // card scroll per frame while the stick is held

    // State.
    std::vector<FormationData*> playbook;
    int formationIndex = 0;
    FormationData* activeFormation = nullptr;
    std::shared_ptr<std::array<int16_t, kSlots>> playersInForm;
    std::shared_ptr<std::vector<int16_t>> formIndexCycle;
    int cycleIndex = 0;
    std::vector<int16_t> benchList;
    std::shared_ptr<TeamAttributes> teamAttributes;
    int starterIndex = -1;
    int iconIndex = 0;
    Position starterPosition = Position::QB;
    int benchIndex = -1;
    bool allowPlayerSelect = true;
    bool inTitleScreen = false;
    std::shared_ptr<plat::Sprite> teamLogo;
    plat::Color emptyIconColor{0.455f, 0.455f, 0.455f, 1.0f};
    int userOne = 0;
    int userTwo = 1;

    // Wired by the scene.
    int menuPlayer = 1;  // in a match: the button map's menu player when the screen opened
    std::function<void()> onClose;
    std::vector<std::shared_ptr<plat::Sprite>> playerPortraits;  // by skin colour
    plat::Ref<PlaybookManager> panelP1, panelP2;                 // the match's play-call panels

    // Widgets.
    std::array<plat::Ref<FormationPlayer>, kSlots> playerIcons;
    plat::Ref<plat::Text> playerName;
    plat::Ref<plat::RectTransform> playerNameTrans;
    plat::Ref<plat::Object> playerNameParent;
    plat::Ref<plat::Text> formationText;
    plat::Ref<plat::Button> leftFormBtn, rightFormBtn, offenseBtn, defenseBtn, specialBtn;
    plat::Ref<plat::Selectable> fs_mainWindow, fs_benchSection;
    plat::Ref<plat::Text> starterInfo, starterPosNum;
    plat::Ref<plat::Image> starterPortrait, starterTeamLogo;
    std::array<plat::Ref<plat::Text>, kCardTexts> starterAttributes;
    plat::Ref<plat::Object> starterScrollbar;
    plat::Ref<plat::ScrollView> starterScroll;
    plat::Ref<plat::Text> benchCurrent, benchPrev, benchNext, benchPosNum;
    plat::Ref<plat::Image> benchPortrait, benchTeamLogo;
    std::array<plat::Ref<plat::Text>, kCardTexts> benchAttributes;
    plat::Ref<plat::Object> benchScrollbar;
    plat::Ref<plat::ScrollView> benchScroll;
    plat::Ref<plat::Object> subCycleBtns;
    plat::Ref<plat::Button> benchUpBtn, benchDownBtn, makeSubBtn;
    plat::Ref<plat::Image> scrollBtnImg;
    plat::Ref<plat::Toggle> allFormSubs;

    // Builds the screen's widgets under `parent` (a canvas), hidden; returns the screen.
    static FormationSubs* Build(plat::Object* parent);

    void OnCreate() override;
    void OnFrame() override;

    void Init(std::vector<FormationData*> p, std::shared_ptr<TeamAttributes> t);
    void Close();
    void SelectOffPlays();
    void SelectDefPlays();
    void SelectSpecialPlays();
    void SelectPlaybook(std::vector<FormationData*> p);
    void SelectPlaybook(std::vector<FormationData*> p, int fIndex);
    void SelectNextFormation();
    void SelectPrevFormation();
    void SelectFormation(FormationData* fd);
    void HighlightPlayer(int i);
    void SelectPlayer();
    void NextBenchPlayer();
    void PrevBenchPlayer();
    void PerformSubstitution();
    void SetPlayersInForm(FormationData* fd);
    void BuildSubList();
    void SetBenchPlayers();
    void ClearStarterData();
    void ClearBenchData();
    void SetPlayerAttributes(std::array<plat::Ref<plat::Text>, kCardTexts>& attributes, int playerIndex,
                             Position p);
    void SetAttributeOrder(std::array<plat::Ref<plat::Text>, kCardTexts>& attributeList,
                           const std::vector<int>& order);
    bool IsPlayerOne() const;
    bool IsUsingController() const;
    plat::Routine SelectButton(plat::Ref<plat::Selectable> s);
    plat::Routine SelectButtonQuick(plat::Ref<plat::Selectable> s);
    plat::Routine DisablePlayerSelect();

    // Icon layout scales by formation type: x scale, depth scale, y offset.
    struct IconLayout {
        float b, c, d;
    };
    static IconLayout LayoutFor(FormationType t);
    // The icon's local position for a layout spot (x, z in half units).
    static plat::Vector2 IconPosition(FormationType t, int x, int z);

private:
    void ShowMatchPlaybookPage();
    void OpenOnLastPanelPage();
    void PlaceIcons(FormationPositions& layout, FormationType type);
    void NavigateFormationButtons();
    void SortBenchByOverall();
    void NavigateBenchButtons();
    void ApplyToAllFormations(int incoming, int outgoing);
    void SaveIfSeason();
    void CycleIcons();
    void ScrollCards();
    bool ValidRow(int row) const;
    const std::vector<FormationData*>* MenuPlaybook(int which) const;
    std::shared_ptr<std::array<int16_t, kSlots>> SideArray(const FormationPositions& layout) const;
    void ShowPortrait(const plat::Ref<plat::Image>& image, int row) const;
    void ShowLogo(const plat::Ref<plat::Image>& image) const;
    void ClearCard(const plat::Ref<plat::Image>& portrait, const plat::Ref<plat::Image>& logo,
                   std::array<plat::Ref<plat::Text>, kCardTexts>& texts) const;
};

}  // namespace kestrune
