#pragma once
// One formation page of a playbook: a display name, a kind and up to eight plays that share one
// layout (the first play's).
#include <string>
#include <vector>

#include "data/FormationPositionsDef.h"
#include "data/PlayData.h"

namespace kestrune {

enum class FormationType {
    Offense = 0,
    Defense = 1,
    OffSpecial = 2,
    DefSpecial = 3,
    KickBlock = 4,
    PuntReturn = 5,
    Kickoff = 6,
    KickReturn = 7,
    KickReturnOnside = 8,
};

class FormationData {
public:
    FormationData() = default;
    FormationData(std::string n, FormationType t);

    std::vector<PlayData*> plays;  // display order
    std::string formationName;
    FormationType formationType = FormationType::Offense;

    void SetPlays(std::vector<PlayData*> p) { plays = std::move(p); }
    const std::vector<PlayData*>& GetPlays() const { return plays; }
    // Play i of the page; null when the page has no such play.
    PlayData* GetPlay(int i) const;
    FormationType GetFormationType() const { return formationType; }
    const std::string& GetName() const { return formationName; }
    // The first play's layout; null on an empty page.
    FormationPositions* GetFormationPositions() const;
    // The first play's layout when it is a defensive play; otherwise logs and gives null.
    FormationPositionsDef* GetFormationPositionsDef() const;
    std::vector<std::string> GetPlayNames() const;
};

}  // namespace kestrune
