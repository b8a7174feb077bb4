// Uniform lists and their number colours, the uniform chooser, dressing a renderer, and the mod
// root's lifetime.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "data/AssetManager.h"
#include "data/ContentBootstrap.h"
#include "data/ModManager.h"
#include "data/PersistentData.h"
#include "data/TeamUniformSelector.h"
#include "data/Uniform.h"
#include "data/UniformManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

// The order fixes the indices used below: 0 Alternate, 1 Away, 2 home. The lower-case "home" is
// there for the tests of case and display names. Each call makes new uniforms, so a colour set in
// one list does not show in another.
UniformList ThreeUniforms() {
    return {std::make_shared<Uniform>("Team", "Team/uniforms/Alternate"),
            std::make_shared<Uniform>("Team", "Team/uniforms/Away"),
            std::make_shared<Uniform>("Team", "Team/uniforms/home")};
}

// Both kinds of slash end a folder, and only the part after the last dot is dropped, so
// "Throwback.v2.png" keeps its ".v2". A name without a dot stays whole. The number colour is white
// until a text sets it.
TEST(UniformName, IsTheFileNameWithoutFolderAndLastExtension) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {{"Team/uniforms/Home", "Home"},
                 {"/mods/Team/Throwback.v2.png", "Throwback.v2"},
                 {"plain", "plain"},
                 {"C:\\mods\\Team\\Road.JPG", "Road"}};
    for (const auto& c : cases) {
        Uniform u("Team", c.path);
        EXPECT_EQ(u.UniformName, c.name) << c.path;
        EXPECT_EQ(u.JerseyNumberColor, plat::Color::white()) << c.path;
    }
}

// One number colour text and what it must do to the list from ThreeUniforms. A colour is expected
// for each of the three uniforms, so a line that hits the wrong one is noticed.
struct ColourCase {
    const char* what;
    std::vector<std::string> lines;  // from line 2 on
    plat::Color alternate, away, home;
    // The number of names is checked as well, so an empty list means that no failure may be
    // logged.
    std::vector<std::string> logged;  // names reported as failed
};

class NumberColourText : public ::testing::TestWithParam<ColourCase> {};

TEST_P(NumberColourText, SetsTheColourOfTheOneUniformNamed) {
    const ColourCase& c = GetParam();
    // Created before the text is applied, so that the failures land in a log the test can read.
    test::TestEngine engine;
    std::string text = "Jersey number colours*Team\nUniform*R*G*B\n";
    for (const std::string& l : c.lines) text += l + "\n";
    UniformList list = ThreeUniforms();
    Uniform::updateCustomUniformJerseyNumberColorsWithText(text, list);
    EXPECT_EQ(list[0]->JerseyNumberColor, c.alternate);
    EXPECT_EQ(list[1]->JerseyNumberColor, c.away);
    EXPECT_EQ(list[2]->JerseyNumberColor, c.home);
    int failures = 0;
    for (const std::string& line : engine->log.Lines())
        failures += line.rfind("Failed to add number color for uniform: ", 0) == 0;
    EXPECT_EQ(failures, static_cast<int>(c.logged.size()));
    for (const std::string& name : c.logged)
        EXPECT_TRUE(engine->log.Contains("Failed to add number color for uniform: " + name)) << name;
}

const plat::Color kWhite = plat::Color::white();
// The text gives channels as 0 to 255 and the uniform holds them divided by 255, so "255*0*0" is
// this red.
const plat::Color kRed(1, 0, 0, 1);
const plat::Color kBlue(0, 0, 1, 1);

// A line needs exactly four parts: a name and three channels. A bad channel leaves the colour as
// it was, even if the channels before it were good. With no clamping, 510 / 255 gives 2, and the
// second Home line replaces the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberColourText,
    ::testing::Values(
        ColourCase{"names ignore case, parts are trimmed",
                   {"HOME*255*0*0", " away \t* 0 * 0 *255\r"}, kWhite, kBlue, kRed, {}},
        ColourCase{"three or five parts are skipped silently",
                   {"Home*255*0", "Away*0*0*255*9", "Alternate*0*0*255"}, kBlue, kWhite, kWhite, {}},
        ColourCase{"an unknown uniform is reported, the rest still apply",
                   {"Throwback*1*2*3", "Home*255*0*0"}, kWhite, kWhite, kRed, {"Throwback"}},
        ColourCase{"a value that is not a number is reported and changes nothing",
                   {"Home*255*zero*0", "Away*0*0*255"}, kWhite, kBlue, kWhite, {"Home"}},
        ColourCase{"a later line wins; values are not clamped",
                   {"Home*255*0*0", "Home*510*0*0"}, kWhite, kWhite, plat::Color(2, 0, 0, 1), {}},
        ColourCase{"the two header lines are never read",
                   {}, kWhite, kWhite, kWhite, {}}));

// Names are compared without case, so "Home" fits both entries. With no single match the line
// counts as a failure, and neither uniform is changed.
TEST(NumberColourText, TwoUniformsOfOneNameAreReportedAndLeftWhite) {
    test::TestEngine engine;
    UniformList list = {std::make_shared<Uniform>("T", "a/Home"), std::make_shared<Uniform>("T", "b/HOME")};
    Uniform::updateCustomUniformJerseyNumberColorsWithText("h\nh\nHome*255*0*0", list);
    EXPECT_EQ(list[0]->JerseyNumberColor, kWhite);
    EXPECT_EQ(list[1]->JerseyNumberColor, kWhite);
    EXPECT_TRUE(engine->log.Contains("Failed to add number color for uniform: Home"));
}

// With three uniforms, next from 2 gives 0 and previous from 0 gives 2. The returned index must
// also be the stored one, for home and away alike.
TEST(UniformChooser, StepsThroughTheListWithWrapAround) {
    TeamUniformSelector chooser;
    chooser.homeUniforms = ThreeUniforms();
    chooser.awayUniforms = ThreeUniforms();
    const struct {
        int start;
        bool next;
        int expected;
    } cases[] = {{2, true, 0}, {0, true, 1}, {0, false, 2}, {2, false, 1}};
    for (const auto& c : cases) {
        // Sets the home index and then the away index, so each case starts from a known place.
        chooser.SetUniformIndicies(c.start, c.start);
        EXPECT_EQ(c.next ? chooser.NextHomeUniform() : chooser.PrevHomeUniform(), c.expected);
        EXPECT_EQ(c.next ? chooser.NextAwayUniform() : chooser.PrevAwayUniform(), c.expected);
        EXPECT_EQ(chooser.GetCurHomeUni(), c.expected);
        EXPECT_EQ(chooser.GetCurAwayUni(), c.expected);
    }
    // The display name is title-cased: only the first letter changes.
    chooser.SetUniformIndicies(2, 1);
    EXPECT_EQ(chooser.GetHomeUniformName(), "Home");
    EXPECT_EQ(chooser.GetAwayUniformName(), "Away");
}

// Wrapping by the size of an empty list would mean a remainder by zero, so stepping must handle
// this case apart and stay at 0.
TEST(UniformChooser, AnEmptyListKeepsIndexZeroAndNamesNothing) {
    TeamUniformSelector chooser;
    EXPECT_EQ(chooser.NextHomeUniform(), 0);
    EXPECT_EQ(chooser.PrevAwayUniform(), 0);
    EXPECT_EQ(chooser.GetHomeUniformName(), "");
}

// The other letters keep their case, so "aWAY" becomes "AWAY" and not "Away". A leading digit and
// an empty text pass through unchanged.
TEST(TitleCase, UpperCasesTheFirstLetterOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"home", "Home"}, {"aWAY", "AWAY"}, {"Home", "Home"}, {"9ers", "9ers"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(ModManager::ToTitleCase(c.in), c.out) << c.in;
}

// The chooser over the built-in registry, as a scene sets it up.
class BuiltInUniforms : public ::testing::Test {
protected:
    // The order matters: content is ensured and the match record exists before the mod root is
    // created, and a frame runs before the chooser is fetched from it.
    BuiltInUniforms() {
        content = ContentBootstrap::Ensure(*engine);
        record = engine->CreateObject("Record")->AddComponent<PersistentData>();
        mods = ModManager::Create(*engine);
        engine->RunFrame();
        chooser = mods->uniformManager.get();
    }
    test::TestEngine engine;
    // Plain pointers to components that live in the engine; the fixture never deletes them.
    ContentBootstrap* content = nullptr;
    PersistentData* record = nullptr;
    ModManager* mods = nullptr;
    TeamUniformSelector* chooser = nullptr;
};

// Teams and uniforms must keep the registry's order, because the chooser passes bare indices
// around. If the lists drifted apart, a team index would dress the wrong team.
TEST_F(BuiltInUniforms, EveryTeamHasItsUniformsInTeamOrder) {
    ASSERT_TRUE(content->errors.empty());
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->homeUniIndex, 1);
    EXPECT_EQ(chooser->awayUniIndex, 0);
    ASSERT_EQ(chooser->teams.size(), 32u);
    const auto& assets = AssetManager::instance->teamAssetManager->teamAssets;
    for (size_t i = 0; i < assets.size(); ++i) {
        SCOPED_TRACE(assets[i].teamName);
        EXPECT_EQ(chooser->teams[i], assets[i].teamName);
        const UniformList list = chooser->HandleTeamSelect(static_cast<int>(i));
        // An assertion, because the loop below uses the same index in both lists.
        ASSERT_EQ(list.size(), assets[i].uniforms.size());
        for (size_t u = 0; u < list.size(); ++u) {
            EXPECT_EQ(list[u]->TeamName, assets[i].teamName);
            ASSERT_TRUE(list[u]->UniformTexture());
            EXPECT_EQ(list[u]->UniformTexture()->name, assets[i].uniforms[u]->name());
        }
        // The map is keyed without regard to case.
        std::string lower = assets[i].teamName;
        // tolower is undefined for negative values other than EOF, and char may be signed, so the
        // character goes through unsigned char first.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(Uniform::GetUniformsFor(lower), Uniform::GetUniformsFor(assets[i].teamName));
    }
    // Number colours come from each team's text (the first team's: Away*178*58*38).
    const auto away = chooser->GetUniformsForTeam(0, 1);
    // The second argument is the place in the team's list, where 1 is Away. The check comes before
    // the pointer is used.
    ASSERT_TRUE(away);
    EXPECT_EQ(away->UniformName, "Away");
    EXPECT_EQ(away->JerseyNumberColor, plat::Color(178 / 255.0f, 58 / 255.0f, 38 / 255.0f, 1));
}

// The first team has no fourth uniform, and 32 is one past the last team. Bad indices, negative
// ones included, give a null uniform or an empty list.
TEST_F(BuiltInUniforms, IndicesOutsideTheListsGiveNoUniform) {
    EXPECT_EQ(chooser->GetUniformsForTeam(0, 3), nullptr);
    EXPECT_EQ(chooser->GetUniformsForTeam(0, -1), nullptr);
    EXPECT_EQ(chooser->GetUniformsForTeam(32, 0), nullptr);
    EXPECT_TRUE(chooser->HandleTeamSelect(-1).empty());
}

// SetTeams gives the user's team the home side or the away side by its flag. Franchise mode puts
// the user's team on both sides, so team 7 does not appear. The cases share one chooser, so each
// call must replace the lists of the one before.
TEST_F(BuiltInUniforms, SidesGetTheirTeamsLists) {
    record->userTeamIndex = 3;
    record->compTeamIndex = 7;
    const struct {
        bool userIsHome;
        bool franchise;
        int home, away;
    } cases[] = {{true, false, 3, 7}, {false, false, 7, 3}, {true, true, 3, 3}};
    for (const auto& c : cases) {
        if (c.franchise)
            chooser->SetFranchiseMode();
        else
            chooser->SetTeams(c.userIsHome);
        // The next line reads the first uniform, so an empty list has to stop the test here.
        ASSERT_FALSE(chooser->homeUniforms.empty());
        EXPECT_EQ(chooser->homeUniforms[0]->TeamName, chooser->teams[c.home]);
        EXPECT_EQ(chooser->awayUniforms[0]->TeamName, chooser->teams[c.away]);
    }
}

TEST_F(BuiltInUniforms, TheModRootKeepsTheFirstCopyAcrossLoads) {
    ASSERT_EQ(ModManager::self.get(), mods);
    EXPECT_EQ(ModManager::modPath, "/Mods/");
    // These differ from the starting indices 1 and 0, so a chooser built anew by the next scene
    // would be noticed.
    chooser->SetUniformIndicies(2, 1);
    engine->RegisterScene("Next", [](plat::Engine& e) { ModManager::Create(e); });
    engine->LoadScene("Next");
    // The checks wait two frames so that the load can take place and the second copy can remove
    // itself.
    engine->RunFrames(2);
    ASSERT_EQ(ModManager::self.get(), mods);  // the scene's own copy destroyed itself
    EXPECT_EQ(engine->FindComponents<ModManager>().size(), 1u);
    EXPECT_EQ(mods->uniformManager->GetCurHomeUni(), 2);  // the chooser lives with the root
    EXPECT_EQ(mods->uniformManager->GetCurAwayUni(), 1);
}

// Both wearers start from one material. Had SetNumber changed that material, the second call would
// have put the eleven on the first wearer too, so each renderer must end up with a material of its
// own.
TEST(UniformManager, DressesEachWearerWithHisOwnNumber) {
    test::TestEngine engine;
    auto shared = std::make_shared<plat::Material>("shared");
    auto uni = std::make_shared<Uniform>("T", "T/uniforms/Home");
    uni->JerseyNumberColor = plat::Color(0.5f, 0.25f, 0, 1);
    auto seven = std::make_shared<plat::Texture2D>(4, 4);
    auto eleven = std::make_shared<plat::Texture2D>(4, 4);
    UniformManager* wearers[2];
    // A reference to the array slot, so the component added in the body is stored in wearers.
    for (auto*& w : wearers) {
        plat::Object* o = engine->CreateObject("wearer");
        w = o->AddComponent<UniformManager>();
        w->uniform = o->AddComponent<plat::MeshRenderer>(shared);
        // The number is a separate renderer on a child object, so its texture and colour can
        // differ from those of the uniform.
        w->numberRend = engine->CreateObject("number", o)->AddComponent<plat::MeshRenderer>(shared);
        w->ApplyUniform(uni);
    }
    wearers[0]->SetNumber(seven);
    wearers[1]->SetNumber(eleven);
    EXPECT_EQ(wearers[0]->currentCustomUniform, uni);
    EXPECT_EQ(wearers[0]->numberRend->sharedMaterial()->mainTexture, seven);
    EXPECT_EQ(wearers[1]->numberRend->sharedMaterial()->mainTexture, eleven);
    EXPECT_EQ(wearers[1]->numberRend->sharedMaterial()->color, uni->JerseyNumberColor);
    EXPECT_EQ(shared->mainTexture, nullptr);  // the shared material is untouched
    wearers[0]->ApplyUniform(nullptr);        // nothing to wear: the last uniform stays
    EXPECT_EQ(wearers[0]->currentCustomUniform, uni);
}

// Pictures are chosen by extension without regard to case, and the list is sorted by name although
// b_Road is written first. The team's name is the last part of the folder path.
TEST(UniformFolder, ListsPicturesAndReadsTheirNumberColours) {
    test::TestEngine engine;
    const std::string dir = engine.dir.path + "/Mods/Teams/Harbor";
    ASSERT_TRUE(engine->files.CreateDirectory(dir));
    for (const char* f : {"b_Road.PNG", "a_Home.jpg", "notes.txt", "c_Alt.jpeg", "noext"})
        ASSERT_TRUE(engine->files.WriteAll(dir + "/" + f, "not really a picture"));
    // The colour text lies among the pictures, yet the list must still hold three entries. Its
    // "A_HOME" has to find a_Home, and the blank lines at the end are passed over.
    ASSERT_TRUE(engine->files.WriteAll(dir + "/" + Uniform::NumberTexturesFileName,
                                       "h\nh\nA_HOME*0*0*255\n\n \n"));
    UniformList list = Uniform::createTeamUniformList(engine->files, dir);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->UniformName, "a_Home");
    EXPECT_EQ(list[1]->UniformName, "b_Road");
    EXPECT_EQ(list[2]->UniformName, "c_Alt");
    EXPECT_EQ(list[0]->TeamName, "Harbor");
    EXPECT_EQ(list[0]->UniformFilePath, dir + "/a_Home.jpg");
    Uniform::updateCustomUniformJerseyNumberColors(engine->files, dir, list);
    EXPECT_EQ(list[0]->JerseyNumberColor, kBlue);
    // A file that does not decode gives no texture, and is tried only once.
    EXPECT_EQ(list[0]->UniformTexture(), nullptr);
    // The first attempt may have logged its failure. With the log emptied, silence after the
    // second call shows that the file is not decoded again.
    engine->log.Clear();
    EXPECT_EQ(list[0]->UniformTexture(), nullptr);
    EXPECT_TRUE(engine->log.Lines().empty());
}

}  // namespace
}  // namespace kestrune
