/*
 * Looks up a page's plays by index and takes the page's layout from its first play. The plays are
 * raw pointers that are not deleted here, so they must outlive their use through the page.
 */
#include "data/FormationData.h"

#include <utility>

#include "data/PlayDataDef.h"
#include "platform/core/Log.h"

namespace kestrune {

FormationData::FormationData(std::string n, FormationType t) : formationName(std::move(n)), formationType(t) {}

PlayData* FormationData::GetPlay(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= plays.size()) return nullptr;
    return plays[i];
}

FormationPositions* FormationData::GetFormationPositions() const {
    return plays.empty() ? nullptr : plays.front()->GetFormation();
}

FormationPositionsDef* FormationData::GetFormationPositionsDef() const {
    // An empty page and a first play of another type both give null here and share the log line
    // below.
    auto* def = plays.empty() ? nullptr : dynamic_cast<PlayDataDef*>(plays.front());
    if (!def) {
        plat::Log("Requesting FormationPositionDef from a non-defensive play");
        return nullptr;
    }
    return def->GetFormation();
}

std::vector<std::string> FormationData::GetPlayNames() const {
    std::vector<std::string> names;
    names.reserve(plays.size());
    // Names follow the order of plays, so name i belongs to GetPlay(i).
    for (const PlayData* p : plays) names.push_back(p->GetPlayName());
    return names;
}

}  // namespace kestrune
