#pragma once
// The hot-route control of the match HUD. Before the snap of a run or pass play the human on
// offence opens receiver selection (a button over each eligible receiver, at most five), picks a
// receiver, then one of seven routes; on a pass play the receiver runs the new route, on a run
// play the quarterback only gives the signal. Keys 1 to 5 pick a receiver, 1 to 7 a route.
//
// One per match scene, reached through MatchUIManager::hotRouteScript. Its start hides the
// button, the receiver buttons and the route list, and builds the route table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

namespace plat {
class Camera;
class Object;
class Text;
}  // namespace plat

class PlayerAI;

class HotRouteScript : public plat::Component {
public:
    static constexpr int kReceivers = 5;
    static constexpr int kRoutes = 7;

    std::array<std::vector<int16_t>, kRoutes> hotRoutes;
    std::array<std::string, kRoutes> hotRouteNames;
    std::array<plat::Ref<plat::Text>, kRoutes> hotRouteTextBoxes;
    plat::Ref<plat::Object> hotRouteBtn;
    std::array<plat::Ref<plat::Object>, kReceivers> selectRecBtns;
    // The eligible receivers, sorted left to right; places past the last receiver stay empty.
    std::array<plat::Ref<PlayerAI>, kReceivers> validRec;
    plat::Ref<plat::Camera> cam;
    bool selectingHTRec = false;
    plat::Ref<plat::Object> blockBtn;
    plat::Ref<plat::Object> hotRoutesHolder;
    int activeRec = 0;

    void OnStart() override;
    void OnFrame() override;

    void ShowHotRouteBtn();
    void HideHotRouteBtn();
    void HideHotRoutes();
    void HideRecSelectBtns();
    void ToggleRecSelect();
    void ShowRoutesOnRec(int i);
    void SelectHotRoute(int i);
    void AllowSnap();
    void DisallowSnap();

    // Builds plain HUD objects for every field a scene left empty (tests and headless runs).
    void BuildDefaultWidgets();
    // Filled places of validRec.
    int receiverCount() const;

private:
    void SortReceivers();
    void ShowAudibleAndSnap(bool show);
};

}  // namespace kestrune
