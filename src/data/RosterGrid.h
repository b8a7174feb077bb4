#pragma once
// A roster as texts: 53 rows of 23 columns (full name, then roster fields 4 to 25, trimmed).
#include <string>
#include <vector>

namespace kestrune {

using RosterGrid = std::vector<std::vector<std::string>>;

}  // namespace kestrune
