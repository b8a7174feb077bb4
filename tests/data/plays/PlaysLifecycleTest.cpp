/*
 * Loads the same scene twice and checks that the play library built by the first load is left
 * untouched by the second. Take walks the three P1 playbooks and records addresses, names and
 * routes, so comparing two snapshots reveals a rebuilt object as well as an altered value. The
 * scene creates the depth chart before the library, because the library looks for its starters
 * there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DepthChart.h"
#include "data/Plays.h"
#include "support/TestEngine.h"

using namespace kestrune;

namespace {

// Everything a reader could hold on to: page objects, their names and plays, every route.
struct Snapshot {
    std::vector<const void*> objects;
    std::vector<std::string> names;
    std::vector<std::vector<int16_t>> routes;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const Plays& p) {
    Snapshot s;
    for (const auto* book : {&p.offPlaybookP1, &p.defPlaybookP1, &p.spcPlaybookP1}) {
        for (const FormationData* page : *book) {
            s.objects.push_back(page);
            s.objects.push_back(page->GetFormationPositions());
            s.names.push_back(page->GetName());
            for (const PlayData* play : page->GetPlays()) {
                s.objects.push_back(play);
                s.names.push_back(play->GetPlayName());
                for (int slot = 0; slot < 11; ++slot) s.routes.push_back(play->GetRoute(slot));
            }
        }
    }
    // The address of the starter array is kept too, so binding the layout to another array would
    // break the equality.
    s.objects.push_back(p.singleBackForm.userPlayers.get());
    return s;
}

void BuildTitle(plat::Engine& e) {
    e.CreateObject("DepthChart")->AddComponent<DepthChart>();
    e.CreateObject("Plays")->AddComponent<Plays>();
}

TEST(PlaysLifecycle, ASecondLibraryDestroysItselfAndChangesNothing) {
    test::TestEngine t;
    t->RegisterScene("Title", BuildTitle);
    t->LoadScene("Title");
    t->RunFrame();
    Plays* first = Plays::self.get();
    ASSERT_NE(first, nullptr);
    Snapshot before = Take(*first);
    // 126 plays with 11 routes each make 1386. Without this count, two empty snapshots would
    // compare equal further down.
    ASSERT_EQ(before.routes.size(), (7u * 8 + 7 * 8 + 1 + 1 + 4 + 1 + 1 + 1 + 4 + 1) * 11);

    t->LoadScene("Title");
    t->RunFrames(2);

    EXPECT_EQ(Plays::self.get(), first);
    EXPECT_EQ(t->FindComponents<Plays>(true).size(), 1u) << "the second library's object is gone";
    EXPECT_EQ(Take(*first), before);
}

}  // namespace
