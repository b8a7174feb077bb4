// The audio key table and the replacing of clip-store lists by sound files of key folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "mods/ModTree.h"
#include "platform/audio/SoundFile.h"

namespace kestrune::test {
namespace {

// Checks the table that ties sound folders to clip lists, then loads small generated sound files
// through it. ModTree supplies a temporary folder tree, an empty clip store and the root object.
// Tests fill the store and the folders first, because Init reads the key folders and then replaces
// the lists. Parse and Save are the same two steps for a single key, and CopyTo holds the rule
// that an empty source changes nothing.
TEST(AudioKeyTable, SeventyKeysFourteenNeverReplacedFourUnreached) {
    const AudioPool::NamedList* lists = AudioPool::Lists();
    // Finds a list's name by comparing member pointers, so a key is checked against the field it
    // really writes and not against its own text. A list that is not in the table gives an empty
    // name.
    auto nameOf = [&](AudioPool::ClipList AudioPool::*list) -> std::string {
        for (int i = 0; i < AudioPool::kListCount; ++i)
            if (lists[i].list == list) return lists[i].name;
        return {};
    };
    const auto keys = AudioModManager::Keys();
    // Stops the test on a wrong size, because fixed positions such as keys[65] are read further
    // down.
    ASSERT_EQ(keys.size(), 70u);
    std::set<std::string_view> names;
    std::set<std::string> reached;
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        // The groups lie in blocks: indices 0 to 65 are announcer, 66 to 68 qb and 69 menu, which
        // makes 66 + 3 + 1 = 70. A key inserted in the middle shifts these limits.
        EXPECT_EQ(k.group, i < 66 ? "announcer" : i < 69 ? "qb" : "menu") << k.key;
        EXPECT_TRUE(names.insert(k.key).second) << "twice: " << k.key;
        // Each key's list name is the name of the list it writes, and no list has two keys.
        EXPECT_EQ(nameOf(k.list), k.listName) << k.key;
        EXPECT_TRUE(reached.insert(nameOf(k.list)).second) << "list reached twice: " << k.listName;
    }
    EXPECT_EQ(keys.front().key, "bighit");
    EXPECT_EQ(keys[65].key, "touchdown");
    EXPECT_EQ(keys.back().key, "titlescreen");

    // Samples whose list name cannot be derived from the key by a simple rule. The names are
    // compared letter for letter, so renaming a list means changing it here too.
    const std::pair<std::string_view, std::string_view> spots[] = {
        {"runningoob", "runningOOB"}, {"longpassendzone", "longPassEndzone"},
        {"qbscrambling", "qbSccrambling"}, {"2pointconversion", "twoPointConSel"},
        {"playoverlonggain", "playOverAfterLongGain"}, {"snap", "snapClips"},
        {"titlescreen", "menuClips"}, {"firstdown10", "firstDown10"},
    };
    for (const auto& [key, list] : spots) {
        auto it = std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.key == key; });
        ASSERT_NE(it, keys.end()) << key;
        EXPECT_EQ(it->listName, list) << key;
    }

    // With the 14 never replaced and the 4 no key reaches, every list of the store once.
    const auto never = AudioModManager::NonModables();
    ASSERT_EQ(never.size(), 14u);
    // Inserting into the same set also proves that no list is both replaceable and excluded, since
    // a repeated name makes the insertion fail.
    for (const auto& n : never) EXPECT_TRUE(reached.insert(nameOf(n.list)).second) << n.name;
    for (auto list : {&AudioPool::playoffIntro4, &AudioPool::wonVornBowl, &AudioPool::beforeCommercial,
                      &AudioPool::afterCommercial})
        EXPECT_TRUE(reached.insert(nameOf(list)).second) << nameOf(list);
    // The three groups add up to 70 + 14 + 4 = 88. A list added to the store but to none of the
    // groups makes this comparison fail.
    EXPECT_EQ(reached.size(), static_cast<size_t>(AudioPool::kListCount));
}

TEST(AudioMods, KeyFolderFilesReplaceTheirListAndNothingElse) {
    ModTree t;
    const auto oldTouchdown = plat::AudioClip::OfLength("built-in touchdown", 1.0);
    const auto oldFirstDown = plat::AudioClip::OfLength("built-in first down", 1.0);
    const auto boo = plat::AudioClip::OfLength("built-in boo", 1.0);
    const auto whistle = plat::AudioClip::OfLength("built-in whistle", 1.0);
    t.pool->touchdown = {oldTouchdown};
    t.pool->firstDown = {oldFirstDown};
    t.pool->crowdBoo = {boo};
    t.pool->whistle = {whistle};
    const auto oldFumble = plat::AudioClip::OfLength("built-in fumble", 1.0);
    t.pool->fumble = {oldFumble};  // its key folder stays empty
    // A copy taken before the load and compared at the end: replacing the store's list must not
    // change the clips that a reader already holds.
    const AudioPool::ClipList keptByAReader = t.pool->touchdown;

    WriteFile(t.KeyFolder("touchdown") + "/a call.ogg", Ogg(800));
    WriteFile(t.KeyFolder("touchdown") + "/b call.wav", Wav(400));
    WriteFile(t.KeyFolder("touchdown") + "/c call.OGG", Ogg(800));
    WriteFile(t.KeyFolder("touchdown") + "/d call.mp3", Mp3(800));
    WriteFile(t.KeyFolder("touchdown") + "/notes.txt", "not a sound");
    WriteFile(t.KeyFolder("snap") + "/hike.wav", Wav(200));
    // Folders named like the lists that are never replaced are not read.
    for (const char* folder : {"crowdbooing", "crowdBoo", "whistle"})
        WriteFile(t.mods + "Audio/announcer/" + folder + "/x.wav", Wav(200));
    // A text file alone gives no list, so the built-in clips stay.
    WriteFile(t.KeyFolder("firstdown") + "/readme.txt", "nothing to hear");

    // Of the five files in the touchdown folder three are loaded, in order of their names. The
    // text file is skipped, and so is the one ending in .OGG, because the extension is matched
    // with its case.
    ASSERT_TRUE(t.root->Init().ok());
    ASSERT_EQ(t.pool->touchdown.size(), 3u);
    EXPECT_EQ(t.pool->touchdown[0]->name, "a call.ogg");
    EXPECT_EQ(t.pool->touchdown[1]->name, "b call.wav");
    EXPECT_EQ(t.pool->touchdown[2]->name, "d call.mp3");
    EXPECT_EQ(t.pool->touchdown[0]->frequency(), 8000);
    // The exact length is checked only for the WAV file, which stores its samples uncompressed.
    // For the Ogg file it is enough that something was decoded.
    EXPECT_GT(t.pool->touchdown[0]->samples(), 0);
    EXPECT_EQ(t.pool->touchdown[1]->samples(), 400);
    ASSERT_EQ(t.pool->snapClips.size(), 1u);
    EXPECT_EQ(t.pool->firstDown, AudioPool::ClipList{oldFirstDown});
    EXPECT_EQ(t.pool->fumble, AudioPool::ClipList{oldFumble});
    // The key is still known to the manager but holds no clips, which is why its built-in list
    // survived.
    EXPECT_TRUE(t.root->audioManager->Find("firstdown")->IsEmpty());
    EXPECT_EQ(t.pool->crowdBoo, AudioPool::ClipList{boo});
    EXPECT_EQ(t.pool->whistle, AudioPool::ClipList{whistle});
    EXPECT_EQ(keptByAReader, AudioPool::ClipList{oldTouchdown});
}

TEST(AudioMods, AMissingKeyFolderStopsTheLoadBeforeTheClipStore) {
    ModTree t;
    const auto oldTouchdown = plat::AudioClip::OfLength("built-in touchdown", 1.0);
    t.pool->touchdown = {oldTouchdown};
    WriteFile(t.KeyFolder("touchdown") + "/td.wav", Wav(400));
    // Another key's folder is removed while touchdown keeps a valid file, so the load has
    // something to read before it fails.
    std::filesystem::remove_all(t.KeyFolder("cadence"));

    plat::Status s = t.root->Init();
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error().find("cadence"), std::string::npos) << s.error();
    // Read up to the missing folder, but nothing reached the store.
    EXPECT_FALSE(t.root->audioManager->Find("touchdown")->IsEmpty());
    // Reading and storing are separate stages: the store is written only after every key has been
    // read. A failed load therefore leaves the built-in clips whole and not half replaced.
    EXPECT_EQ(t.pool->touchdown, AudioPool::ClipList{oldTouchdown});
}

TEST(AudioMods, ParseReadsTheKeyFolderDirectlyUnderTheAudioPath) {
    ModTree t;
    // This folder sits directly under Audio, without the announcer level that Init uses, so the
    // full load passes it by and the list stays empty.
    WriteFile(t.mods + "Audio/touchdown/direct.wav", Wav(100));
    ASSERT_TRUE(t.root->Init().ok());
    EXPECT_TRUE(t.pool->touchdown.empty());
    AudioModManager& audio = *t.root->audioManager;
    ASSERT_TRUE(audio.Parse("touchdown").ok());
    // An unknown key is ignored and not reported as an error.
    EXPECT_TRUE(audio.Parse("not a key").ok());
    // Parse only fills the manager's own entry, and the clips reach the store with this call.
    audio.Save("touchdown");
    ASSERT_EQ(t.pool->touchdown.size(), 1u);
    EXPECT_EQ(t.pool->touchdown[0]->name, "direct.wav");
}

TEST(AudioMods, CopyToReplacesOnlyWithClips) {
    const auto a = plat::AudioClip::OfLength("a", 1.0), b = plat::AudioClip::OfLength("b", 1.0);
    struct Case {
        AudioPool::ClipList slot, source, expected;
    };
    // A source with clips replaces the whole slot: nothing is merged, and repeated clips are kept.
    // An empty source leaves the slot as it was, whether that held clips or not.
    const Case cases[] = {
        {{a}, {b}, {b}},
        {{a}, {}, {a}},
        {{}, {}, {}},
        {{a, b}, {b, b}, {b, b}},
    };
    for (const Case& c : cases) {
        // CopyTo writes into its first argument, so it gets a copy and the table stays constant.
        AudioPool::ClipList slot = c.slot;
        AudioModManager::CopyTo(slot, c.source);
        EXPECT_EQ(slot, c.expected);
    }
}

}  // namespace
}  // namespace kestrune::test
