#include "data/StadiumAssetManager.h"

namespace kestrune {

std::vector<std::string> StadiumAssetManager::LoadStadiumNames() const {
    std::vector<std::string> names;
    names.reserve(stadiumAssets.size());
    for (const StadiumAsset& s : stadiumAssets)
        names.push_back(s.stadiumNameText.substr(0, s.stadiumNameText.find('\n')));
    return names;
}

std::vector<ArtRef> StadiumAssetManager::LoadPreviewImages() const {
    std::vector<ArtRef> images;
    images.reserve(stadiumAssets.size());
    for (const StadiumAsset& s : stadiumAssets) images.push_back(s.previewImages);
    return images;
}

}  // namespace kestrune
