/*
 * Keeps the uniform lists and the chosen indices of the home and the away side. OnStart must run
 * first: it builds the shared uniform map and copies its team names, and a team index is a place
 * in that copy. SetTeams or SetFranchiseMode then fills the two lists, which the step and name
 * methods work on. Changing the lists leaves the indices alone.
 */
#include "data/TeamUniformSelector.h"

#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "platform/core/Log.h"

namespace kestrune {

namespace {

// Expects an index inside the list; with three uniforms, 2 steps to 0.
int Next(int index, size_t count) {
    if (count == 0) return 0;
    return index == static_cast<int>(count) - 1 ? 0 : index + 1;
}

int Prev(int index, size_t count) {
    if (count == 0) return 0;
    return index == 0 ? static_cast<int>(count) - 1 : index - 1;
}

std::string NameAt(const UniformList& list, int index) {
    // The index may not fit, since SetTeams swaps the lists without touching the indices.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return {};
    return ModManager::ToTitleCase(list[index]->UniformName);
}

}  // namespace

void TeamUniformSelector::OnStart() {
    Uniform::Init();
    // Has to follow Init, which fills the map these names come from.
    teams = Uniform::teamUniformMap.Keys();
    homeUniforms.clear();
    awayUniforms.clear();
}

void TeamUniformSelector::SetTeams(bool userIsHome) {
    const PersistentData* pd = PersistentData::pd.get();
    // Without a match record the user gets team 0 and the opponent team 1.
    const int user = pd ? pd->userTeamIndex : 0;
    const int comp = pd ? pd->compTeamIndex : 1;
    homeUniforms = HandleTeamSelect(userIsHome ? user : comp);
    awayUniforms = HandleTeamSelect(userIsHome ? comp : user);
}

void TeamUniformSelector::SetFranchiseMode() {
    const PersistentData* pd = PersistentData::pd.get();
    homeUniforms = HandleTeamSelect(pd ? pd->userTeamIndex : 0);
    awayUniforms = homeUniforms;
}

UniformList TeamUniformSelector::HandleTeamSelect(int teamIndex) const {
    if (teamIndex < 0 || teamIndex >= static_cast<int>(teams.size())) return {};
    const UniformList* list = Uniform::GetUniformsFor(teams[teamIndex]);
    // The list is copied but its entries are shared pointers, so a texture loaded through one copy
    // serves the others.
    return list ? *list : UniformList{};
}

std::shared_ptr<Uniform> TeamUniformSelector::GetUniformsForTeam(int i, int uniformIndex) const {
    const UniformList list = HandleTeamSelect(i);
    // A bad team index gives an empty list, so this one test covers both indices.
    if (uniformIndex < 0 || uniformIndex >= static_cast<int>(list.size())) {
        plat::Log("No uniform " + std::to_string(uniformIndex) + " for team " + std::to_string(i));
        return nullptr;
    }
    return list[uniformIndex];
}

void TeamUniformSelector::SetUniformIndicies(int h, int a) {
    homeUniIndex = h;
    awayUniIndex = a;
}

int TeamUniformSelector::NextHomeUniform() { return homeUniIndex = Next(homeUniIndex, homeUniforms.size()); }
int TeamUniformSelector::PrevHomeUniform() { return homeUniIndex = Prev(homeUniIndex, homeUniforms.size()); }
int TeamUniformSelector::NextAwayUniform() { return awayUniIndex = Next(awayUniIndex, awayUniforms.size()); }
int TeamUniformSelector::PrevAwayUniform() { return awayUniIndex = Prev(awayUniIndex, awayUniforms.size()); }

std::string TeamUniformSelector::GetHomeUniformName() const { return NameAt(homeUniforms, homeUniIndex); }
std::string TeamUniformSelector::GetAwayUniformName() const { return NameAt(awayUniforms, awayUniIndex); }

}  // namespace kestrune
