/*
 * Builds a layout with its personnel text set and its array handles still null.
 */
#include "data/FormationPositions.h"

#include <utility>

namespace kestrune {

FormationPositions::FormationPositions(std::string pc) : playerConfig(std::move(pc)) {}

}  // namespace kestrune
