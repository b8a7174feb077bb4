#pragma once
// The uniform chooser: which of a team's uniforms the home and the away side wear. It builds
// the uniform map when it starts (the content registry exists by then) and lives with the mod
// root, so its indices carry over from one match to the next.
#include <memory>
#include <string>
#include <vector>

#include "data/Uniform.h"
#include "platform/core/Component.h"

namespace kestrune {

class TeamUniformSelector : public plat::Component {
public:
    int homeUniIndex = 1;
    int awayUniIndex = 0;
    UniformList homeUniforms;
    UniformList awayUniforms;
    // Entry i is the name of team i.
    std::vector<std::string> teams;

    void OnStart() override;

    // The user's team's list goes to the side he plays on (from the match record).
    void SetTeams(bool userIsHome);
    // Both lists are the user's team's (the season options choose his home and away uniforms).
    void SetFranchiseMode();
    // Team `teamIndex`'s list; empty for an index without a team.
    UniformList HandleTeamSelect(int teamIndex) const;
    // Uniform `uniformIndex` of team `i`; null (and a log line) when either index is out of range.
    std::shared_ptr<Uniform> GetUniformsForTeam(int i, int uniformIndex) const;
    void SetUniformIndicies(int h, int a);
    int GetCurHomeUni() const { return homeUniIndex; }
    int GetCurAwayUni() const { return awayUniIndex; }
    // Step through the side's list with wrap-around; an empty list leaves the index at 0.
    int NextHomeUniform();
    int PrevHomeUniform();
    int NextAwayUniform();
    int PrevAwayUniform();
    // The current uniform's name for display; empty when the index names no uniform.
    std::string GetHomeUniformName() const;
    std::string GetAwayUniformName() const;
};

}  // namespace kestrune
