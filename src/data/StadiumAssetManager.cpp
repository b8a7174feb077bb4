/*
 * Finds built-in stadiums by index and lists their names and preview images in index order, so a
 * list position is also a stadium index.
 */
#include "data/StadiumAssetManager.h"

#include "platform/core/Log.h"

namespace kestrune {

const StadiumAsset* StadiumAssetManager::Stadium(int index, std::string_view what) const {
    // The pointer leads into the vector, so it lasts only until stadiumAssets is resized or
    // replaced.
    if (index >= 0 && static_cast<size_t>(index) < stadiumAssets.size()) return &stadiumAssets[index];
    plat::Log("No stadium " + std::to_string(index) + " for its " + std::string(what) +
              ": there are " + std::to_string(stadiumAssets.size()) + " stadiums");
    return nullptr;
}

std::vector<std::string> StadiumAssetManager::LoadStadiumNames() const {
    std::vector<std::string> names;
    names.reserve(stadiumAssets.size());
    // Without a line feed, find gives npos and substr keeps the whole text.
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
