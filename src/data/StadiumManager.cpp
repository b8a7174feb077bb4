#include "data/StadiumManager.h"

namespace kestrune {

// Not kept across loads: the next match scene's copy takes over.
void StadiumManager::OnCreate() { instance = this; }

}  // namespace kestrune
