#pragma once
// Saves side one's depth chart per season slot and loads it back. One file per slot: the
// persistent data folder + "/DepthChart" + slot + ".dat", holding one SGD_DepthChart.
//
// The path is always built from the constant name and the slot, never from a loaded file's
// stored fileName. A save writes a temporary file beside the old one and renames it over, so
// a crash leaves the old file or the new one. A load checks the whole file before anything
// changes; a missing, unreadable or invalid file is logged with its path and reason, leaves
// the depth chart as it was, and the call returns false.
#include <optional>
#include <string>
#include <string_view>

#include "data/SGD_DepthChart.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace kestrune {

class SavedGameManager : public plat::Component {
public:
    static constexpr std::string_view kFileName = "/DepthChart";

    // The first one created wins; a later copy destroys its object.
    static inline plat::Ref<SavedGameManager> self;

    // The record saved and loaded; replaced by the loaded record after a load.
    SGD_DepthChart depthChart{std::string(kFileName)};
    std::string saveFileExt = ".dat";

    void OnCreate() override;

    // For the current season slot, PersistentData::pd->saveSlot.
    bool SaveDepthChart();
    bool LoadDepthChart();
    // The slot is the season slot's decimal text.
    bool SaveDepthChart(std::string_view slot);
    bool LoadDepthChart(std::string_view slot);
    // The slot is the slot number.
    bool DeleteAllSaveData(int saveSlot);
    bool SaveSlotExists(int saveSlot) const;
    SGD_DepthChart& GetDepthChart() { return depthChart; }

    // The slot's file; nothing for a slot text with anything but decimal digits. An empty
    // slot (no season slot chosen yet, as in the title scene) names the file without one.
    std::optional<std::string> FilePath(std::string_view slot) const;
};

}  // namespace kestrune
