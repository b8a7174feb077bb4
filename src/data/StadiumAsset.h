#pragma once
// One built-in stadium: its name and art.
#include <string>

#include "data/ArtImage.h"

namespace kestrune {

struct StadiumAsset {
    std::string stadiumNameText;
    // One sprite despite the plural: the stadium picker's preview.
    ArtRef previewImages;
    ArtRef fieldTexture;
    ArtRef stadiumBannerAd;
    ArtRef fieldGoalNets;
    ArtRef jumbotron;
};

}  // namespace kestrune
