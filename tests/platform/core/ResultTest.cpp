#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Assert.h"
#include "platform/core/Result.h"
#include "platform/core/Singleton.h"
#include "support/TestEngine.h"

namespace kestrune::plat {
namespace {

Result<int> ParseDigit(char c) {
    if (c < '0' || c > '9') return Fail(std::string("not a digit: ") + c);
    return c - '0';
}

TEST(Result, CarriesValueOrReason) {
    auto good = ParseDigit('7');
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(*good, 7);
    auto bad = ParseDigit('x');
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "not a digit: x");
    EXPECT_EQ(bad.value_or(-1), -1);
    Status s = Fail("disk full");
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.error(), "disk full");
    EXPECT_TRUE(Ok().ok());
}

TEST(Assert, HookSeesFailureAndPassingChecksStayQuiet) {
    int calls = 0;
    std::string seen;
    AssertHook old = SetAssertHook([&](std::string_view expr, std::string_view msg,
                                       std::string_view, int) {
        ++calls;
        seen = std::string(expr) + "|" + std::string(msg);
    });
    int n = 3;
    KESTRUNE_ASSERT(n == 3, "fine");
    KESTRUNE_ASSERT(n == 4, "n must be four");
    SetAssertHook(std::move(old));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "n == 4|n must be four");
}

// The tests' own hook: a broken invariant is a test failure, and the program goes on.
TEST(Assert, ABrokenInvariantFailsTheTestInsteadOfAborting) {
    EXPECT_NONFATAL_FAILURE(KESTRUNE_ASSERT(sizeof(int) == 0, "no int is that small"),
                            "no int is that small");
}

struct FirstWins : Component {
    static inline Ref<FirstWins> self;
    bool claimed = false;
    void OnCreate() override { claimed = ClaimFirst(self, this); }
};
struct FirstIdle : Component {
    static inline Ref<FirstIdle> self;
    bool claimed = false;
    void OnCreate() override { claimed = ClaimFirstKeepIdle(self, this); }
};
struct Newest : Component {
    static inline Ref<Newest> instance;
    void OnCreate() override { ClaimNewest(instance, this); }
};

TEST(Singleton, RulesForSecondCopyAndReclaimAfterDeath) {
    test::TestEngine eng;
    auto* a = eng->CreateObject("a")->AddComponent<FirstWins>();
    Object* bObj = eng->CreateObject("b");
    Ref<Object> bRef(bObj);
    auto* b = bObj->AddComponent<FirstWins>();
    EXPECT_TRUE(a->claimed);
    EXPECT_FALSE(b->claimed);
    EXPECT_EQ(FirstWins::self.get(), a);
    eng->RunFrames(1);
    EXPECT_FALSE(bRef);

    auto* i1 = eng->CreateObject("i1")->AddComponent<FirstIdle>();
    Ref<Object> i2Obj(eng->CreateObject("i2"));
    auto* i2 = i2Obj->AddComponent<FirstIdle>();
    eng->RunFrames(1);
    EXPECT_TRUE(i1->claimed);
    ASSERT_TRUE(i2Obj);
    EXPECT_FALSE(i2->claimed);
    EXPECT_EQ(FirstIdle::self.get(), i1);

    auto* n1 = eng->CreateObject("n1")->AddComponent<Newest>();
    auto* n2 = eng->CreateObject("n2")->AddComponent<Newest>();
    (void)n1;
    EXPECT_EQ(Newest::instance.get(), n2);

    // Once the holder dies the field is empty and the next copy claims it.
    eng->Destroy(a->object());
    auto* c = eng->CreateObject("c")->AddComponent<FirstWins>();
    EXPECT_TRUE(c->claimed);
    FirstWins::self.reset();
    FirstIdle::self.reset();
    Newest::instance.reset();
}

}  // namespace
}  // namespace kestrune::plat
