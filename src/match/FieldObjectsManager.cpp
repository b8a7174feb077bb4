/*
 * Dresses the field with textures and keeps its markers and HUD texts in line with the match's
 * ballOn, down and firstDown. Init must run first, since it stores the match manager that the tee,
 * first-down and yard-line methods work on. SetFirstDown should come before SetYardline, because
 * the text reads whether the first-down line is showing.
 */
#include "match/FieldGeometry.h"
#include "match/FieldObjectsManager.h"

#include "data/AssetManager.h"
#include "data/PersistentData.h"
#include "data/StadiumManager.h"
#include "match/BallScript.h"
#include "match/MatchManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/math/Mathf.h"
#include "match/MatchWindows.h"
#include "platform/core/NumberText.h"
#include "platform/core/Guard.h"

namespace kestrune {

namespace {

void Paint(const std::shared_ptr<plat::Material>& material, const ArtRef& art) {
    // If either the material or the art is missing, the material keeps the texture it has.
    if (material && art) material->mainTexture = art->Texture();
}

}  // namespace

void FieldObjectsManager::OnCreate() { plat::ClaimFirst(instance, this); }

void FieldObjectsManager::Init() {
    matchManager = MatchManager::instance;
    if (matchManager) ballScript = matchManager->ballScript;

    PersistentData* pd = PersistentData::pd.get();
    const int stadium = pd ? pd->stadiumIndex : 0;
    StadiumAssetManager* stadiums = AssetManager::instance ? AssetManager::instance->stadiumAssetManager.get() : nullptr;
    if (stadiums && stadium >= 0 && stadium < static_cast<int>(stadiums->stadiumAssets.size())) {
        Paint(stadiumAds, stadiums->LoadStadiumBannerAd(stadium));
        Paint(fieldGoalNets, stadiums->LoadFieldGoalNets(stadium));
        Paint(jumbotron, stadiums->LoadJumbotron(stadium));
        Paint(field, stadiums->LoadFieldTexture(stadium));
    } else if (stadiums) {
        // A stored stadium index from an older or edited save: keep the scene's own textures.
        engine().log.Write(TextAndNumber("Stadium index out of range: ", stadium));
    }
    if (pd) {
        Paint(endZoneGraphic, pd->endzoneGraphic);
        Paint(midfieldGraphic, pd->midfieldGraphic);
        Paint(crowdGraphic, pd->crowdGraphic);
    }
}

void FieldObjectsManager::SetFieldGoalsActive(bool active) {
    StadiumManager* sm = StadiumManager::instance.get();
    if (!sm) return;
    if (sm->fgUprights) sm->fgUprights->SetActive(active);
    if (sm->fgNets) sm->fgNets->SetActive(active);
}

void FieldObjectsManager::SetBallOnTee() {
    MatchManager* mm = matchManager.get();
    KESTRUNE_GUARD(mm);
    ballOnTee = true;
    if (tee) {
        tee->SetActive(true);
        // The tee stands slightly behind the ball's spot, by 0.145 units.
        tee->SetPosition({-0.2f, 0.0f, mm->ballOn - 0.145f});
    }
    mm->PlaceBallOnTee();
}

void FieldObjectsManager::SetFirstDown() {
    MatchManager* mm = matchManager.get();
    KESTRUNE_GUARD(mm);
    mm->down = 1;
    mm->firstDown = mm->ballOn + field::kTenYards;
    plat::Object* line = firstDownTrans ? firstDownTrans.get() : firstDownLine.get();
    // From ballOn 40 the line goes to 44.8 and shows; from 44 it would be 48.8, past the goal
    // line, so it is hidden. firstDown keeps the 48.8 either way.
    if (mm->firstDown >= field::kGoalLine) {
        if (firstDownLine) firstDownLine->SetActive(false);
    } else {
        if (firstDownLine) firstDownLine->SetActive(true);
        if (line) line->SetPosition({0.0f, 0.02f, mm->firstDown});
    }
}

int FieldObjectsManager::BallOnNumber(float ballOn) {
    // Counts up to 50 at midfield (24) and down again beyond it: 12 gives 25, 24 gives 50 and 36
    // gives 25.
    const float n = ballOn < 24.0f ? ballOn / 24.0f * 50.0f : (ballOn - 24.0f) / -24.0f * 50.0f + 50.0f;
    return plat::Mathf::RoundToInt(n);
}

std::string FieldObjectsManager::DistanceText(float ballOn, float firstDown, bool lineShown) {
    if (!lineShown) return "Gl";
    const float yards = (firstDown - ballOn) / field::kUnitsPerShownYard;
    // A gap of 0.2 units is about 0.42 yards and reads "In"; 0.24 is just over half a yard and
    // rounds to 1. A spot beyond the line is negative and also reads "In".
    if (yards < 0.49f) return "In";
    return std::to_string(plat::Mathf::RoundToInt(yards));
}

std::string FieldObjectsManager::DownAndDistanceText(int down, const std::string& distance) {
    // Any down other than 2, 3 or 4 reads as 1st.
    std::string text = down == 2 ? "2nd & " : down == 3 ? "3rd & " : down == 4 ? "4th & " : "1st & ";
    text += distance;
    return text;
}

void FieldObjectsManager::SetYardline() {
    MatchManager* mm = matchManager.get();
    MatchWindows* gui = MatchWindows::self.get();
    KESTRUNE_GUARD(mm && gui);
    if (gui->ballOnTxt) gui->ballOnTxt->text = std::to_string(BallOnNumber(mm->ballOn));
    // The number is the same in both halves, so the arrow is flipped vertically from 24 on to tell
    // them apart.
    if (gui->ballOnArrow)
        gui->ballOnArrow->localScale = mm->ballOn < 24.0f ? plat::Vector3{1, 1, 1} : plat::Vector3{1, -1, 1};
    const bool lineShown = firstDownLine && firstDownLine->activeSelf();
    if (gui->downAndDistTxt)
        gui->downAndDistTxt->text = DownAndDistanceText(mm->down, DistanceText(mm->ballOn, mm->firstDown, lineShown));
}

}  // namespace kestrune
