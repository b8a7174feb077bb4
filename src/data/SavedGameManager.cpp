/*
 * Moves the depth chart between DepthChart::self, the depthChart record and one file per slot. The
 * overloads without a slot take it from PersistentData and hand it to the string_view ones, which
 * need a path from FilePath before they do anything else. Saving copies the chart into the record
 * and then serialises that; loading runs from file to bytes to a new record to the chart.
 */
#include "data/SavedGameManager.h"

#include <algorithm>
#include <utility>

#include "data/PersistentData.h"
#include "platform/core/Engine.h"
#include "platform/core/Singleton.h"
#include "platform/core/Log.h"

namespace kestrune {

void SavedGameManager::OnCreate() {
    // Read before the claim, because once self is set a first claim can no longer be told from an
    // existing one.
    const bool first = !self;
    if (plat::ClaimFirst(self, this) && first) object()->KeepAcrossLoads();
}

// At most nine digits pass, so "-1" and a ten-digit number give no path. The text is used as it
// stands: "7" and "007" name different files.
std::optional<std::string> SavedGameManager::FilePath(std::string_view slot) const {
    // Slots are numbers; anything else would let the text steer the path.
    if (slot.size() > 9 || !std::all_of(slot.begin(), slot.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // With the default extension, slot "3" ends the path in "/DepthChart3.dat".
    std::string path = engine().files.persistentDataPath();
    path.append(kFileName).append(slot).append(saveFileExt);
    return path;
}

namespace {
// The pointer leads into the PersistentData object, so use it at once and do not keep it.
const std::string* CurrentSlot(const char* failure) {
    if (PersistentData* pd = PersistentData::pd.get()) return &pd->saveSlot;
    plat::Log(std::string(failure) + "no match setup record to name the season slot");
    return nullptr;
}
}  // namespace

bool SavedGameManager::SaveDepthChart() {
    const std::string* slot = CurrentSlot("Failed to save depth chart: ");
    return slot && SaveDepthChart(*slot);
}

bool SavedGameManager::LoadDepthChart() {
    const std::string* slot = CurrentSlot("Failed to load depth chart: ");
    return slot && LoadDepthChart(*slot);
}

bool SavedGameManager::SaveDepthChart(std::string_view slot) {
    const auto path = FilePath(slot);
    if (!path) {
        plat::LogError("Failed to save depth chart: invalid save slot");
        return false;
    }
    if (!DepthChart::self) {
        plat::LogError("Failed to save depth chart: no depth chart");
        return false;
    }
    // The record is refreshed before the write, so it holds the current chart's arrays even when
    // the write fails.
    depthChart.SaveData();
    if (!engine().files.WriteAtomic(*path, depthChart.Serialize())) {
        plat::LogError("Failed to save depth chart: " + *path);
        return false;
    }
    return true;
}

bool SavedGameManager::LoadDepthChart(std::string_view slot) {
    const auto path = FilePath(slot);
    if (!path) {
        plat::Log("Failed to load depth chart: invalid save slot");
        return false;
    }
    const plat::Files& files = engine().files;
    if (!files.Exists(*path)) {
        plat::Log("File not found: " + *path);
        return false;
    }
    auto bytes = files.ReadAll(*path);
    if (!bytes) {
        plat::LogError("Failed to load depth chart: " + *path + ": the file cannot be read");
        return false;
    }
    auto record = SGD_DepthChart::Deserialize(*bytes);
    if (!record) {
        plat::LogError("Failed to load depth chart: " + *path + ": " + record.error());
        return false;
    }
    // Tested before the move below, so that without a chart the previous record stays in place.
    if (!DepthChart::self) {
        plat::Log("Failed to load depth chart: " + *path + ": no depth chart");
        return false;
    }
    depthChart = std::move(*record);
    return depthChart.LoadData();
}

// Works on the slot's depth chart file alone. A negative number fails the digit check through its
// minus sign and returns false without touching the disk.
bool SavedGameManager::DeleteAllSaveData(int saveSlot) {
    const auto path = FilePath(std::to_string(saveSlot));
    return path && engine().files.Delete(*path);
}

bool SavedGameManager::SaveSlotExists(int saveSlot) const {
    const auto path = FilePath(std::to_string(saveSlot));
    return path && engine().files.Exists(*path);
}

}  // namespace kestrune
