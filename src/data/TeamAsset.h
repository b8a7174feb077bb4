#pragma once
// One built-in team: its key, texts and art, as the content registry holds it.
#include <string>
#include <vector>

#include "data/ArtImage.h"

namespace kestrune {

struct TeamAsset {
    // The team's key in the uniform map; unique ignoring case.
    std::string teamName;
    std::string jerseyNumberTexturesText;
    std::string rosterText;
    // City, nickname and abbreviation on three lines.
    std::string teamNameText;
    // Textures.
    ArtRef endzoneGraphic;
    ArtRef midfieldGraphic;
    ArtRef crowdGraphic;
    ArtRef cheerleaderUniforms;
    // Sprites; helmetGraphicR is empty when the team has no right-facing helmet.
    ArtRef logoGraphic;
    ArtRef helmetGraphic;
    ArtRef helmetGraphicR;
    ArtRef scoreclockIcon;
    ArtRef teamIcon;
    ArtRef previewImage;
    // One texture per uniform, in uniform-list order.
    std::vector<ArtRef> uniforms;
};

}  // namespace kestrune
