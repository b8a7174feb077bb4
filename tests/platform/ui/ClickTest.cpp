/*
 * Checks which of several overlapping widgets gets a click. Each case starts from the same scene,
 * lets arrange change it and runs a frame. The scene then gets a raw pointer click, whose effect
 * is read from the calls the listeners record, followed by a direct UiTest::Click and a
 * UiTest::Tap. The results can differ, because the direct click ignores what lies on top while the
 * tap has to get through it.
 */
#include <string>

#include "platform/ui/FadeGroup.h"
#include "UiFixture.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

// Two buttons at the same place; "upper" is the later sibling and so lies on top.
struct ClickCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture; the objects they change
    // come in as arguments.
    void (*arrange)(Object* upper, Object* blocker);
    // Calls recorded after the raw pointer click alone; empty means that no button fired.
    std::vector<std::pair<std::string, int>> expected;
    ClickResult upperDirect;  // UiTest::Click on the upper button (no hit testing)
    ClickResult upperTap;     // UiTest::Tap on it (a pointer click at its centre)
};

class ClickRouting : public test::UiFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRouting, ReachesOnlyTheTopMostShownInteractableButton) {
    const ClickCase& c = GetParam();
    Object* panel = Panel("window", nullptr, {0, 0}, {400, 300});
    Button* lower = MakeButton("lower", panel, {0, 0});
    Button* upper = MakeButton("upper", panel, {0, 0});
    lower->onClick.AddListener(Ref<Component>(ops), "SelectDifficulty", 1);
    upper->onClick.AddListener(Ref<Component>(ops), "SelectDifficulty", 2);
    // A root panel made after the window, so it lies above both buttons once shown. It starts
    // hidden, and the cases about it turn it on.
    Object* blocker = Panel("blocker", nullptr, {0, 0}, {50, 50});
    blocker->AddComponent<Image>();
    blocker->SetActive(false);
    c.arrange(upper->object(), blocker);
    t->RunFrame();

    events().Click(At({10, 5}));
    EXPECT_EQ(ops->calls, c.expected);

    // Drops what the pointer click recorded, so that the size below counts the direct click alone.
    ops->calls.clear();
    const ClickResult direct = UiTest::Click(*t, "window/upper");
    EXPECT_EQ(direct, c.upperDirect) << UiTest::Describe(direct);
    EXPECT_EQ(ops->calls.size(), direct == ClickResult::Clicked ? 1u : 0u);
    // The second Tap belongs to the failure message, which gtest evaluates only when the
    // comparison fails, so a passing case taps once.
    EXPECT_EQ(UiTest::Tap(*t, "window/upper"), c.upperTap) << UiTest::Describe(UiTest::Tap(*t, "window/upper"));
}

// A widget that refuses a click still stops it: under a non-interactable upper button the lower
// one gets nothing. Hiding the upper one or switching off its raycasts does open the way down. In
// the last case the upper button works when clicked directly, but its tap is Covered because the
// pointer reaches the lower one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickRouting,
    ::testing::Values(
        ClickCase{"upper_takes_it", [](Object*, Object*) {}, {{"SelectDifficulty", 2}}, ClickResult::Clicked, ClickResult::Clicked},
        ClickCase{"hidden_upper_lets_it_through",
                  [](Object* u, Object*) { u->SetActive(false); }, {{"SelectDifficulty", 1}}, ClickResult::Hidden,
                  ClickResult::Hidden},
        ClickCase{"non_interactable_upper_swallows_it",
                  [](Object* u, Object*) { u->GetComponent<Button>()->interactable = false; }, {},
                  ClickResult::NotInteractable, ClickResult::NotInteractable},
        ClickCase{"closed_fade_group_swallows_it",
                  [](Object* u, Object*) { u->AddComponent<FadeGroup>()->interactable = false; }, {},
                  ClickResult::NotInteractable, ClickResult::NotInteractable},
        ClickCase{"disabled_button_component_still_covers",
                  [](Object* u, Object*) { u->GetComponent<Button>()->SetEnabled(false); }, {},
                  ClickResult::NoControl, ClickResult::NoControl},
        ClickCase{"image_on_top_blocks", [](Object*, Object* b) { b->SetActive(true); }, {}, ClickResult::Clicked,
                  ClickResult::Covered},
        ClickCase{"image_without_raycast_lets_it_through",
                  [](Object*, Object* b) {
                      b->SetActive(true);
                      b->GetComponent<Image>()->raycastTarget = false;
                  },
                  {{"SelectDifficulty", 2}}, ClickResult::Clicked, ClickResult::Clicked},
        ClickCase{"group_that_lets_the_pointer_pass",
                  [](Object* u, Object*) { u->AddComponent<FadeGroup>()->blocksRaycasts = false; },
                  {{"SelectDifficulty", 1}}, ClickResult::Clicked, ClickResult::Covered}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
