#pragma once
// The field's markers and their HUD counterparts: stadium and team textures, the kicking tee
// with the ball on it, the line of scrimmage and the line to gain, the down-and-distance text
// and the ball-on number. Also keeps the ball's forward progress of the last play. The first
// instance registers; a later one destroys its own object.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace kestrune {

class MatchManager;
class BallScript;

class FieldObjectsManager : public plat::Component {
public:
    static inline plat::Ref<FieldObjectsManager> instance;

    plat::Ref<MatchManager> matchManager;
    plat::Ref<BallScript> ballScript;
    plat::Ref<plat::Object> tee;
    plat::Ref<plat::Object> lineOfScrimmage;
    plat::Ref<plat::Object> lineOfScrimTrans;
    plat::Ref<plat::Object> firstDownLine;
    plat::Ref<plat::Object> firstDownTrans;
    bool ballOnTee = false;
    std::shared_ptr<plat::Material> stadiumAds;
    std::shared_ptr<plat::Material> fieldGoalNets;
    std::shared_ptr<plat::Material> jumbotron;
    std::shared_ptr<plat::Material> field;
    std::shared_ptr<plat::Material> endZoneGraphic;
    std::shared_ptr<plat::Material> midfieldGraphic;
    std::shared_ptr<plat::Material> crowdGraphic;
    float tempBallPos = 0.0f;  // the ball's z when the last play ended

    void OnCreate() override;
    void Init();
    void SetFieldGoalsActive(bool active);
    void SetBallOnTee();
    // A new set of downs: down 1, the line to gain ten yards ahead (hidden at the goal line).
    void SetFirstDown();
    void SetYardline();

    // The HUD's texts for a spot, for the yard line and the down-and-distance.
    static int BallOnNumber(float ballOn);
    static std::string DistanceText(float ballOn, float firstDown, bool lineShown);
    static std::string DownAndDistanceText(int down, const std::string& distance);
};

}  // namespace kestrune
