#pragma once
// Replaces named clip lists of a clip store with sound files from key folders under the audio
// path: announcer lines, the quarterback's calls and the title music. A fixed table ties each
// key folder to one list. ParseAll reads every key folder into its entry; SaveAll puts each
// entry that received clips into the clip store in place of that list.
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/AudioPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FileTree.h"
#include "platform/core/Ref.h"
#include "platform/core/Result.h"

namespace kestrune {

class ModObject {
public:
    virtual ~ModObject() = default;
};

// One entry of the key table.
class AudioObject : public ModObject {
public:
    AudioObject() = default;
    explicit AudioObject(std::string label) : variableName(std::move(label)), localPath("announcer") {}
    AudioObject(std::string label, std::string group)
        : variableName(std::move(label)), localPath(std::move(group)) {}

    std::string variableName;
    // Absent until the first clip is added.
    std::optional<AudioPool::ClipList> audioList;
    std::string localPath;

    void AddAudio(std::shared_ptr<plat::AudioClip> clip);
    bool IsEmpty() const { return !audioList; }
    AudioPool::ClipList GetListArray() const { return audioList.value_or(AudioPool::ClipList{}); }
};

class AudioModManager : public plat::Component {
public:
    using ClipList = AudioPool::ClipList;

    // A key folder: its name, its group folder and the clip-store list it replaces.
    struct Key {
        std::string_view key;
        std::string_view group;
        std::string_view listName;
        ClipList AudioPool::*list;
    };
    // A list no folder replaces.
    struct NonModable {
        std::string_view name;
        ClipList AudioPool::*list;
    };
    // The 70 keys in table order, and the 14 names never replaced.
    static std::span<const Key> Keys();
    static std::span<const NonModable> NonModables();

    plat::Ref<AudioPool> audioPool;

    void Path(std::string p) { audioPath = std::move(p); }
    const std::string& path() const { return audioPath; }
    // Builds the key table and the non-moddable names once; a second call keeps them.
    plat::Status Init();
    // Fails on the first key already in the table.
    plat::Status CreateDictionary();

    // Reads every key folder afresh, in table order; a missing key folder ends the pass there.
    plat::Status ParseAll();
    // Appends the clips of the folder `key` directly under the audio path; a key outside the
    // table does nothing.
    plat::Status Parse(std::string_view key);

    plat::Status SaveAll();
    void SaveAllToAudioPool(AudioPool& pool) const;
    void Save(std::string_view key);
    void SaveToAudio(std::string_view s, const ClipList& ac);
    // A text that is not one of the keys does nothing.
    void SaveToAudioPool(AudioPool& pool, std::string_view s, const ClipList& ac) const;
    // A source with clips replaces the slot by a new list of exactly those clips; an empty
    // source leaves the slot as it was.
    static void CopyTo(ClipList& ap, const ClipList& ac);
    void CopyFromModMangerToAssetManager(AudioPool& modManagerAudioPool,
                                         AudioPool& assetManagerAssetPool) const;
    void PrintDictionary() const;

    // The entry of `key`, or null.
    const AudioObject* Find(std::string_view key) const;
    size_t entryCount() const { return audioDict.size(); }
    const std::vector<std::string>& nonModableNames() const { return nonModableAudio; }

private:
    void MakeNonMobableList();
    void CopyFromNonModableAudioList(std::string_view key, AudioPool& modManagerAudioPool,
                                     AudioPool& assetManagerAssetPool) const;
    AudioObject* FindEntry(std::string_view key);
    // Appends the clips of the folder `filePath` to `entry`, within `budget` bytes of samples.
    plat::Status ReadFolder(AudioObject& entry, size_t& budget);

    std::string audioPath;
    std::string filePath;
    std::vector<std::pair<std::string, AudioObject>> audioDict;
    std::vector<std::string> nonModableAudio;
};

}  // namespace kestrune
