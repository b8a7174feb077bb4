/*
 * Checks the small building blocks that code reports failure with: results, asserts, guards and
 * the rules for one-instance components. Tiny helper functions and components put these into
 * passing and failing cases, and the tests read back the return value, the assert hook's arguments
 * or the engine's log. The assert hook and the static Ref fields are shared by the whole process,
 * so a test that changes them puts them back or does it in a death test's child.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Assert.h"
#include "platform/core/Guard.h"
#include "platform/core/Result.h"
#include "platform/core/Singleton.h"
#include "support/TestEngine.h"

namespace kestrune::plat {
namespace {

Result<int> ParseDigit(char c) {
    // The std::string wrapper makes the + join text; a bare literal plus a char would be pointer
    // arithmetic.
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
    // SetAssertHook hands back the hook it replaces, which is kept so that it can be restored. The
    // new one captures locals by reference and so must not stay set after this test returns.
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

// A failed result has no value to read: reading it anyway stops the program, in every build.
TEST(ResultDeathTest, ReadingTheValueOfAFailedResultIsAProgrammerError) {
    // The threadsafe style runs each death statement in a freshly started child process, so
    // emptying the hook there leaves this process's hook in place.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Result<std::string> bad = Fail("no such team");
    // The hook is emptied first because the tests' own hook lets the program go on, and then
    // nothing would die.
    EXPECT_DEATH(
        {
            SetAssertHook({});
            (void)bad.value();
        },
        "the value of a failed result was read");
    EXPECT_DEATH(
        {
            SetAssertHook({});
            (void)bad->size();
        },
        "the value of a failed result was read");
}

int Halve(int n, bool& reached) {
    // For 7 the remainder is 1, so -1 comes back before reached is set; 8 passes and gives 4.
    KESTRUNE_GUARD_OR(n % 2 == 0, -1);
    reached = true;
    return n / 2;
}
void Mark(const int* p, bool& reached) {
    KESTRUNE_GUARD(p != nullptr);
    reached = true;
}

// A guard that holds lets the operation go on silently; one that fails returns at once and
// logs the condition with its file and line.
TEST(Guard, AFailedGuardLogsItsConditionAndPlaceAndReturns) {
    test::TestEngine t;
    bool reached = false;
    EXPECT_EQ(Halve(8, reached), 4);
    EXPECT_TRUE(reached);
    const int one = 1;
    reached = false;
    Mark(&one, reached);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(t->log.Lines().empty());

    reached = false;
    EXPECT_EQ(Halve(7, reached), -1);
    EXPECT_FALSE(reached);
    Mark(nullptr, reached);
    EXPECT_FALSE(reached);
    ASSERT_EQ(t->log.Lines().size(), 2u);
    EXPECT_NE(t->log.Lines()[0].find("guard failed: n % 2 == 0 at "), std::string::npos);
    EXPECT_NE(t->log.Lines()[0].find("ResultTest.cpp:"), std::string::npos);
    EXPECT_NE(t->log.Lines()[1].find("guard failed: p != nullptr at "), std::string::npos);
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
    // Reads as empty once the object is gone, so it can be tested after the frame, when b itself
    // must no longer be read.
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
    // i2 is read only after this check, because it dies with its object.
    ASSERT_TRUE(i2Obj);
    EXPECT_FALSE(i2->claimed);
    EXPECT_EQ(FirstIdle::self.get(), i1);

    auto* n1 = eng->CreateObject("n1")->AddComponent<Newest>();
    auto* n2 = eng->CreateObject("n2")->AddComponent<Newest>();
    (void)n1;
    EXPECT_EQ(Newest::instance.get(), n2);

    // Once the holder dies the field is empty and the next copy claims it.
    eng->Destroy(a->object());
    // No frame runs between the Destroy and this claim: a reference to a destroyed object is empty
    // at once.
    auto* c = eng->CreateObject("c")->AddComponent<FirstWins>();
    EXPECT_TRUE(c->claimed);
    // The statics outlive this test's engine, so they are emptied by hand.
    FirstWins::self.reset();
    FirstIdle::self.reset();
    Newest::instance.reset();
}

}  // namespace
}  // namespace kestrune::plat
