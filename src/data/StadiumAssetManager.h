#pragma once
// The list of built-in stadiums; the stadium index is the position in `stadiumAssets`.
#include <string>
#include <vector>

#include "data/ArtImage.h"
#include "data/StadiumAsset.h"
#include "platform/core/Component.h"

namespace kestrune {

class StadiumAssetManager : public plat::Component {
public:
    std::vector<StadiumAsset> stadiumAssets;

    // The whole name text, unchanged.
    std::string LoadStadiumName(int index) const { return stadiumAssets[index].stadiumNameText; }
    ArtRef LoadPreviewImage(int index) const { return stadiumAssets[index].previewImages; }
    ArtRef LoadFieldTexture(int index) const { return stadiumAssets[index].fieldTexture; }
    ArtRef LoadStadiumBannerAd(int index) const { return stadiumAssets[index].stadiumBannerAd; }
    ArtRef LoadFieldGoalNets(int index) const { return stadiumAssets[index].fieldGoalNets; }
    ArtRef LoadJumbotron(int index) const { return stadiumAssets[index].jumbotron; }

    // For each stadium its name text up to the first line feed.
    std::vector<std::string> LoadStadiumNames() const;
    std::vector<ArtRef> LoadPreviewImages() const;
};

}  // namespace kestrune
