/*
 * Checks that the achievement store is found through the scene: Find and Services give null until
 * an object carries a store component, and Find gives null again once that object is inactive. A
 * recording store stands in for a real one, so the ids it accepted can be compared in order.
 */
#include <gtest/gtest.h>

#include "platform/services/RecordingAchievementStore.h"
#include "platform/services/Services.h"
#include "support/TestEngine.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

TEST(AchievementStore, PresentOnlyWhereAStoreObjectIsShown) {
    test::TestEngine t;
    t->RunFrame();
    EXPECT_EQ(AchievementStore::Find(*t), nullptr) << "the desktop has no store";
    EXPECT_EQ(t->Use<Services>().achievementStore(), nullptr);

    t->RegisterScene("Boot", [](Engine& e) {
        Object* o = e.CreateObject("store");
        o->AddComponent<RecordingAchievementStore>();
        o->KeepAcrossLoads();
    });
    t->LoadScene("Boot");
    t->RunFrame();
    AchievementStore* store = t->Use<Services>().achievementStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->object()->tag, AchievementStore::kTag);
    EXPECT_TRUE(store->SetAchievement("a009"));
    EXPECT_TRUE(store->SetAchievement("a012"));
    // A repeated id is accepted and recorded again, while the empty one is refused and leaves no
    // entry.
    EXPECT_TRUE(store->SetAchievement("a009"));
    EXPECT_FALSE(store->SetAchievement(""));
    EXPECT_EQ(static_cast<RecordingAchievementStore*>(store)->set,
              (std::vector<std::string>{"a009", "a012", "a009"}));

    store->object()->SetActive(false);
    EXPECT_EQ(AchievementStore::Find(*t), nullptr);
}

}  // namespace
