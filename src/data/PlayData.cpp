/*
 * Builds a play from a name it moves in and a layout pointer it keeps but never deletes.
 */
#include "data/PlayData.h"

#include <utility>

#include "platform/core/Log.h"

namespace kestrune {

PlayData::PlayData(FormationPositions* f, std::string playN) : playName(std::move(playN)), formation(f) {}

int PlayData::GetPlayType() const {
    plat::Log("Calling Play Type On PlayData Object. Find the call and typecast to PlayDataOff");
    return 99;
}

}  // namespace kestrune
