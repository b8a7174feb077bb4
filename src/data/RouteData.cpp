/*
 * Takes the array by value, so a temporary is moved in, not copied.
 */
#include "data/RouteData.h"

#include <utility>

namespace kestrune {

RouteData::RouteData(std::vector<int16_t> r) : route(std::move(r)) {}

}  // namespace kestrune
