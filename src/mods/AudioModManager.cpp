/*
 * Loads sound files from key folders into a dictionary of entries and then copies the filled
 * entries over the matching lists of a clip store. Init has to run first, because parsing and
 * saving walk or search the dictionary it builds; parsing then has to come before saving, since an
 * entry without clips is passed over. The parse methods hand the current folder to ReadFolder
 * through the member filePath and the remaining memory through a budget argument. A second table
 * names the lists that folders do not replace, which are copied straight from one store to
 * another.
 */
#include "mods/AudioModManager.h"

#include <algorithm>

#include "mods/ModFiles.h"
#include "platform/audio/SoundFile.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace kestrune {

namespace {

// Each row holds the folder name, the group folder above it, a label and a pointer to the
// AudioPool member it fills. The first row is therefore read from "announcer/bighit/" under the
// audio path and saved into bigHits. Row order is also the order in which ParseAll spends its
// memory budget, so moving a row can change which clips still fit.
constexpr AudioModManager::Key kKeys[] = {
    {"bighit", "announcer", "bigHits", &AudioPool::bigHits},
    {"2pointconversion", "announcer", "twoPointConSel", &AudioPool::twoPointConSel},
    {"blitz", "announcer", "blitz", &AudioPool::blitz},
    {"bulletpass", "announcer", "bulletPass", &AudioPool::bulletPass},
    {"completedlong", "announcer", "completedLong", &AudioPool::completedLong},
    {"completedpass", "announcer", "completedPass", &AudioPool::completedPass},
    {"deflectedpass", "announcer", "deflectedPass", &AudioPool::deflectedPass},
    {"droppedpass", "announcer", "droppedPass", &AudioPool::droppedPass},
    {"droppedpassmultiple", "announcer", "droppedPassMultiple", &AudioPool::droppedPassMultiple},
    {"diving", "announcer", "diving", &AudioPool::diving},
    {"endgame", "announcer", "endGame", &AudioPool::endGame},
    {"failed2pointconversion", "announcer", "failedTwoPointCon", &AudioPool::failedTwoPointCon},
    {"failed4thdownconversion", "announcer", "failed4thDownCon", &AudioPool::failed4thDownCon},
    {"fgattempt", "announcer", "fgAttempt", &AudioPool::fgAttempt},
    {"fgselection", "announcer", "fgSelection", &AudioPool::fgSelection},
    {"firstdown", "announcer", "firstDown", &AudioPool::firstDown},
    {"firstdown10", "announcer", "firstDown10", &AudioPool::firstDown10},
    {"firstdowngoal", "announcer", "firstGoal", &AudioPool::firstGoal},
    {"firstkickoff", "announcer", "firstKickoff", &AudioPool::firstKickoff},
    {"fourthdown", "announcer", "fourthDown", &AudioPool::fourthDown},
    {"fourthdownlong", "announcer", "fourthLong", &AudioPool::fourthLong},
    {"fourthdownshort", "announcer", "fourthShort", &AudioPool::fourthShort},
    {"fumble", "announcer", "fumble", &AudioPool::fumble},
    {"gameintro", "announcer", "gameIntro", &AudioPool::gameIntro},
    {"handoff", "announcer", "handoff", &AudioPool::handoff},
    {"handofftoss", "announcer", "handoffToss", &AudioPool::handoffToss},
    {"incomplete", "announcer", "incomplete", &AudioPool::incomplete},
    {"interception", "announcer", "interception", &AudioPool::interception},
    {"kickoffselection", "announcer", "kickoffSelection", &AudioPool::kickoffSelection},
    {"longpass", "announcer", "longPass", &AudioPool::longPass},
    {"longpassleft", "announcer", "longPassLeft", &AudioPool::longPassLeft},
    {"longpassright", "announcer", "longPassRight", &AudioPool::longPassRight},
    {"longpassmid", "announcer", "longPassMid", &AudioPool::longPassMid},
    {"longpassendzone", "announcer", "longPassEndzone", &AudioPool::longPassEndzone},
    {"made2pointconversion", "announcer", "madeTwoPointCon", &AudioPool::madeTwoPointCon},
    {"madefg", "announcer", "madeFG", &AudioPool::madeFG},
    {"missedfg", "announcer", "missedFG", &AudioPool::missedFG},
    {"normaltackle", "announcer", "normalTackle", &AudioPool::normalTackle},
    {"normaltacklemed", "announcer", "normalTackleMed", &AudioPool::normalTackleMed},
    {"normaltackleshort", "announcer", "normalTackleShort", &AudioPool::normalTackleShort},
    {"onsidekickselection", "announcer", "onsideKickSelection", &AudioPool::onsideKickSelection},
    {"passplaystart", "announcer", "passPlayStart", &AudioPool::passPlayStart},
    {"playoffround1intro", "announcer", "playoffIntro1", &AudioPool::playoffIntro1},
    {"playoffround2intro", "announcer", "playoffIntro2", &AudioPool::playoffIntro2},
    {"playoffround3intro", "announcer", "playoffIntro3", &AudioPool::playoffIntro3},
    {"playoverlonggain", "announcer", "playOverAfterLongGain", &AudioPool::playOverAfterLongGain},
    {"puntselection", "announcer", "puntSelection", &AudioPool::puntSelection},
    {"qbinpocket", "announcer", "qbInPocket", &AudioPool::qbInPocket},
    {"qbscrambling", "announcer", "qbSccrambling", &AudioPool::qbSccrambling},
    {"runningoob", "announcer", "runningOOB", &AudioPool::runningOOB},
    {"runningwithball", "announcer", "runningWithBall", &AudioPool::runningWithBall},
    {"sacked", "announcer", "sacked", &AudioPool::sacked},
    {"sackedmultiple", "announcer", "sackedMultiple", &AudioPool::sackedMultiple},
    {"safety", "announcer", "safety", &AudioPool::safety},
    {"screenpass", "announcer", "screenPass", &AudioPool::screenPass},
    {"seconddown", "announcer", "secondDown", &AudioPool::secondDown},
    {"seconddownlong", "announcer", "secondLong", &AudioPool::secondLong},
    {"seconddownshort", "announcer", "secondShort", &AudioPool::secondShort},
    {"shortpass", "announcer", "shortPass", &AudioPool::shortPass},
    {"tacklebroken", "announcer", "tackleBroken", &AudioPool::tackleBroken},
    {"tackledforloss", "announcer", "tackledForLoss", &AudioPool::tackledForLoss},
    {"thirddown", "announcer", "thirdDown", &AudioPool::thirdDown},
    {"thirddownlong", "announcer", "thirdLong", &AudioPool::thirdLong},
    {"thirddownshort", "announcer", "thirdShort", &AudioPool::thirdShort},
    {"throwingtheball", "announcer", "throwingTheBall", &AudioPool::throwingTheBall},
    {"touchdown", "announcer", "touchdown", &AudioPool::touchdown},
    {"audible", "qb", "audibleClips", &AudioPool::audibleClips},
    {"cadence", "qb", "cadenceClips", &AudioPool::cadenceClips},
    {"snap", "qb", "snapClips", &AudioPool::snapClips},
    {"titlescreen", "menu", "menuClips", &AudioPool::menuClips},
};
// Adding or removing a row stops the build until this count is changed too; the header states the
// same number.
static_assert(std::size(kKeys) == 70);

// Names are compared exactly, capitals included, and each pointer serves both as the source and as
// the target member when one store is copied to another.
constexpr AudioModManager::NonModable kNonModables[] = {
    {"ambience", &AudioPool::ambience},
    {"ballcaught", &AudioPool::ballCaught},
    {"ballhitsground", &AudioPool::ballHitsGround},
    {"ballkicked", &AudioPool::ballKicked},
    {"block", &AudioPool::block},
    {"blocking", &AudioPool::blocking},
    {"crowdbooing", &AudioPool::crowdBoo},
    {"crowdcheering", &AudioPool::crowdCheer},
    {"crowddisappointed", &AudioPool::crowdDisapointed},
    {"enterthechampionstheme", &AudioPool::enterTheChampionsTheme},
    {"sportcompetitiontheme", &AudioPool::sportCompetitionTheme},
    {"tackle", &AudioPool::tackle},
    {"whistle", &AudioPool::whistle},
    {"runWithBall", &AudioPool::runWithBall},
};
static_assert(std::size(kNonModables) == 14);

// Exactly these extensions, letter case included.
bool IsClipFile(std::string_view name) {
    // The last dot decides: "hit.old.wav" is accepted as ".wav", while "hit.wav.bak" yields ".bak"
    // and is refused.
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view ext = name.substr(dot);
    return ext == ".wav" || ext == ".mp3" || ext == ".ogg";
}

}  // namespace

void AudioObject::AddAudio(std::shared_ptr<plat::AudioClip> clip) {
    // The list is created on first use because its mere presence marks the entry as filled:
    // IsEmpty and the save methods test for the list, not for its length.
    if (!audioList) audioList.emplace();
    audioList->push_back(std::move(clip));
}

std::span<const AudioModManager::Key> AudioModManager::Keys() { return kKeys; }

std::span<const AudioModManager::NonModable> AudioModManager::NonModables() { return kNonModables; }

plat::Status AudioModManager::Init() {
    // Built once: a second start of the mod root must not fail half-way on the first key.
    if (!audioDict.empty()) return plat::Ok();
    // A failure here returns before the list of non-moddable names is built.
    if (plat::Status s = CreateDictionary(); !s) return s;
    MakeNonMobableList();
    return plat::Ok();
}

plat::Status AudioModManager::CreateDictionary() {
    for (const Key& k : kKeys) {
        // Entries live in a vector, which would accept a repeated key, so uniqueness has to be
        // checked by hand before each insertion.
        if (Find(k.key)) return plat::Fail("The audio key \"" + std::string(k.key) + "\" is already present");
        audioDict.emplace_back(std::string(k.key),
                               AudioObject(std::string(k.listName), std::string(k.group)));
    }
    return plat::Ok();
}

void AudioModManager::MakeNonMobableList() {
    // Copies the names into owned strings, which CopyFromModMangerToAssetManager later walks;
    // until this has run, that copy does nothing.
    for (const NonModable& n : kNonModables) nonModableAudio.emplace_back(n.name);
}

// A linear search by exact key. The returned pointer refers into the vector, so it must not be
// kept across a call that adds entries.
const AudioObject* AudioModManager::Find(std::string_view key) const {
    auto it = std::find_if(audioDict.begin(), audioDict.end(),
                           [key](const auto& entry) { return entry.first == key; });
    return it == audioDict.end() ? nullptr : &it->second;
}

AudioObject* AudioModManager::FindEntry(std::string_view key) {
    // Reuses the const search; the cast is legitimate because this method is non-const, so the
    // entry it finds is not a const object.
    return const_cast<AudioObject*>(std::as_const(*this).Find(key));
}

// Two levels of failure: a folder that cannot be listed is returned as an error, while a single
// file that cannot be read, decoded or fitted is logged and skipped. The caller sets filePath
// beforehand and receives the reduced budget through the reference.
plat::Status AudioModManager::ReadFolder(AudioObject& entry, size_t& budget) {
    const plat::FileTree tree(audioPath);
    auto names = tree.ListFiles(filePath);
    if (!names) return plat::Fail(names.error());
    for (const std::string& name : *names) {
        if (!IsClipFile(name)) continue;
        const std::string path = filePath + name;
        // The byte limit applies to the file as stored; the length in seconds and the decoded size
        // are checked separately below, since a small compressed file can expand to many samples.
        auto bytes = tree.Read(path, ModFiles::kClipLimit);
        if (!bytes) {
            plat::Log("Audio mod skipped: " + bytes.error());
            continue;
        }
        auto clip = plat::DecodeSoundFile(*bytes, name, ModFiles::kMaxClipSeconds);
        if (!clip) {
            plat::Log("Audio mod skipped: " + plat::Excerpt(path, 300) + " is " + clip.error());
            continue;
        }
        // Counts decoded samples rather than file bytes: 1,000 samples of four bytes each cost
        // 4,000.
        const size_t size = (*clip)->data().size() * sizeof(float);
        // The comparison must precede the subtraction, because size_t would wrap round to a huge
        // budget instead of going negative. Skipping rather than stopping lets a smaller file
        // follow: with 10 bytes left, a clip of 12 is refused, and a later one of 6 is taken and
        // leaves 4.
        if (size > budget) {
            plat::Log("Audio mod skipped: " + plat::Excerpt(path, 300) +
                      " would pass the memory set aside for audio mods");
            continue;
        }
        budget -= size;
        // The clip's size was taken above because this move gives the pointer away.
        entry.AddAudio(std::move(*clip));
    }
    return plat::Ok();
}

plat::Status AudioModManager::ParseAll() {
    // One budget is shared by all the key folders, so clips of earlier keys reduce what is left
    // for later ones.
    size_t budget = ModFiles::kAudioBudget;
    for (auto& [key, entry] : audioDict) {
        // No separator is put after audioPath, so a non-empty path has to end in one: "mods/" with
        // the key "snap" gives "mods/qb/snap/".
        filePath = audioPath + entry.localPath + "/" + key + "/";
        // Read afresh, so that a second pass does not double every list.
        entry.audioList.reset();
        // Entries before the failing one keep their new clips, and those after it keep whatever
        // they held before the pass.
        if (plat::Status s = ReadFolder(entry, budget); !s) return s;
    }
    return plat::Ok();
}

plat::Status AudioModManager::Parse(std::string_view key) {
    AudioObject* entry = FindEntry(key);
    if (!entry) return plat::Ok();
    filePath = audioPath + std::string(key) + "/";
    // Every call starts with the full budget; clips already held by this or other entries are not
    // counted against it.
    size_t budget = ModFiles::kAudioBudget;
    return ReadFolder(*entry, budget);
}

plat::Status AudioModManager::SaveAll() {
    // A missing store is reported here, whereas Save and SaveToAudio do nothing in that case.
    if (!audioPool) return plat::Fail("The audio mods have no clip store");
    SaveAllToAudioPool(*audioPool);
    return plat::Ok();
}

void AudioModManager::SaveAllToAudioPool(AudioPool& pool) const {
    // Entries without a list are passed over, so the store keeps its existing clips for those
    // keys.
    for (const auto& [key, entry] : audioDict)
        if (entry.audioList) SaveToAudioPool(pool, key, *entry.audioList);
}

void AudioModManager::Save(std::string_view key) {
    const AudioObject* entry = Find(key);
    // An unknown key, an entry without clips and a missing store all end quietly here.
    if (entry && entry->audioList && audioPool) SaveToAudioPool(*audioPool, key, *entry->audioList);
}

void AudioModManager::SaveToAudio(std::string_view s, const ClipList& ac) {
    if (audioPool) SaveToAudioPool(*audioPool, s, ac);
}

void AudioModManager::SaveToAudioPool(AudioPool& pool, std::string_view s, const ClipList& ac) const {
    // The member pointer of the matching row selects the list inside whichever store was passed,
    // so the same table serves any AudioPool. The search stops at the first match.
    for (const Key& k : kKeys)
        if (k.key == s) return CopyTo(pool.*(k.list), ac);
}

// Copies the shared pointers, not the samples, so both lists refer to the same clips afterwards.
void AudioModManager::CopyTo(ClipList& ap, const ClipList& ac) {
    // A new list object, so a reader that kept the old one keeps the old clips.
    if (!ac.empty()) ap = ClipList(ac.begin(), ac.end());
}

// Clips travel from the first store to the second, and a list that is empty in the first leaves
// its counterpart in the second unchanged.
void AudioModManager::CopyFromModMangerToAssetManager(AudioPool& modManagerAudioPool,
                                                      AudioPool& assetManagerAssetPool) const {
    for (const std::string& name : nonModableAudio)
        CopyFromNonModableAudioList(name, modManagerAudioPool, assetManagerAssetPool);
}

void AudioModManager::CopyFromNonModableAudioList(std::string_view key,
                                                  AudioPool& modManagerAudioPool,
                                                  AudioPool& assetManagerAssetPool) const {
    // The same member is picked in both stores, so a list can only land in its own counterpart; a
    // name outside the table copies nothing.
    for (const NonModable& n : kNonModables)
        if (n.name == key) return CopyTo(assetManagerAssetPool.*(n.list), modManagerAudioPool.*(n.list));
}

void AudioModManager::PrintDictionary() const {
    // Logs the keys alone, in table order, and nothing before Init.
    for (const auto& entry : audioDict) plat::Log(entry.first);
}

}  // namespace kestrune
