#pragma once
// The play library's built-in tables, in the compact notation of PlayNotation. Each row names the
// library field it fills; the library parses the rows when it is built.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "data/PlayNotation.h"
#include "data/Plays.h"
#include "data/Position.h"

namespace kestrune {

struct PlayTables {
    struct OffLayout {
        FormationPositions Plays::*layout;
        const char* playerConfig;  // null: none
        const char* x;
        const char* z;
        const char* stances;
        const char* roles;
        const char* order;
    };

    // A shift set's x or z: numbers; "same" for a new array with the base values; "base" for the
    // base array itself.
    struct ShiftSet {
        const char* x;
        const char* z;
    };

    struct DefLayout {
        FormationPositionsDef Plays::*layout;
        const char* x;
        const char* z;
        const char* stances;
        const char* roles;
        const char* order;
        std::array<ShiftSet, 3> shifts;  // all null: the layout has none
    };

    struct OffPlay {
        PlayDataOff Plays::*play;
        const char* name;
        int type;
        int handoff;  // runs only, else 0
        int runner;   // runs only, else 0
        const char* slots;
    };

    // The plays of one layout; a regular page when `page` is set.
    struct OffGroup {
        FormationData Plays::*page;
        const char* pageName;
        FormationPositions Plays::*layout;
        int defFormShift;
        std::span<const OffPlay> plays;
    };

    struct DefPlay {
        PlayDataDef Plays::*play;
        const char* name;
        const char* slots;
    };

    struct DefGroup {
        FormationData Plays::*page;
        const char* pageName;
        FormationPositionsDef Plays::*layout;
        const char* hold;  // what H stands for on these plays; null: not used
        std::span<const DefPlay> plays;
    };

    static std::span<const OffLayout> OffLayouts();
    static std::span<const DefLayout> DefLayouts();
    // In build order: the seven regular pages, then the kickoffs, the onside kick, the punts and
    // the field goal.
    static std::span<const OffGroup> OffGroups();
    // In build order: the seven regular pages, then the kick-defence and return plays.
    static std::span<const DefGroup> DefGroups();
    // Z1 to Z14.
    static std::span<const PlayNotation::Zone> Zones();

    // A role name of the layout tables ("LT", "SLT", "RET" ...).
    static std::optional<Position> Role(std::string_view name);
};

}  // namespace kestrune
