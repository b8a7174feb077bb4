#pragma once
// The list of built-in stadiums; the stadium index is the position in `stadiumAssets`. Stadium
// indices come from stored settings and mods: one out of range is logged and gives an empty
// name and no art.
#include <string>
#include <string_view>
#include <vector>

#include "data/ArtImage.h"
#include "data/StadiumAsset.h"
#include "platform/core/Component.h"

namespace kestrune {

class StadiumAssetManager : public plat::Component {
public:
    std::vector<StadiumAsset> stadiumAssets;

    // The whole name text, unchanged.
    std::string LoadStadiumName(int index) const {
        const StadiumAsset* s = Stadium(index, "name");
        return s ? s->stadiumNameText : std::string();
    }
    ArtRef LoadPreviewImage(int index) const { return Art(index, &StadiumAsset::previewImages); }
    ArtRef LoadFieldTexture(int index) const { return Art(index, &StadiumAsset::fieldTexture); }
    ArtRef LoadStadiumBannerAd(int index) const { return Art(index, &StadiumAsset::stadiumBannerAd); }
    ArtRef LoadFieldGoalNets(int index) const { return Art(index, &StadiumAsset::fieldGoalNets); }
    ArtRef LoadJumbotron(int index) const { return Art(index, &StadiumAsset::jumbotron); }

    // The stadium at `index`, or null (logged, naming `what` was asked for) when out of range.
    const StadiumAsset* Stadium(int index, std::string_view what) const;

    // For each stadium its name text up to the first line feed.
    std::vector<std::string> LoadStadiumNames() const;
    std::vector<ArtRef> LoadPreviewImages() const;

private:
    ArtRef Art(int index, ArtRef StadiumAsset::*item) const {
        const StadiumAsset* s = Stadium(index, "art");
        return s ? s->*item : ArtRef{};
    }
};

}  // namespace kestrune
