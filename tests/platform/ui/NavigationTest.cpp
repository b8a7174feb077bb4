/*
 * Checks how clicks, submits and directional moves pick a control, and which controls they must
 * pass over. The tests place buttons on the fixture's canvas, drive the shared event system
 * directly, then read back the selected object, the calls recorded by `ops` or a log of selection
 * events. Selection carries over from one input to the next, so the order of inputs matters within
 * a test. Neighbours come either from links set in code or from the buttons' positions.
 */
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace kestrune;
using namespace kestrune::plat;

namespace {

class HiddenParent : public test::UiFixture {};

TEST_F(HiddenParent, MakesEveryChildUnclickableUntilShownAgain) {
    Object* window = Panel("pauseWindow", nullptr, {0, 0}, {600, 200});
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        Button* b = MakeButton("b" + std::to_string(i), window, {-200.0f + 200.0f * i, 0});
        // The index is bound as the argument, so a recorded call tells which button fired.
        b->onClick.AddListener(Ref<Component>(ops), "Choose", i);
        buttons.push_back(b);
    }
    // Gives the later submit and move a selected control to act on; without it they could fail
    // merely because nothing was selected.
    buttons[1]->Select();
    window->SetActive(false);
    t->RunFrame();

    for (int i = 0; i < 3; ++i) {
        // Tries the same button by screen position and by object path. The first result is not
        // read here; the empty call list below shows that neither route reached a listener.
        events().Click(At({-200.0f + 200.0f * i, 0}));
        EXPECT_EQ(UiTest::Click(*t, "pauseWindow/b" + std::to_string(i)), ClickResult::Hidden);
    }
    EXPECT_FALSE(events().Submit()) << "the selected control is hidden with its window";
    EXPECT_FALSE(events().Navigate(MoveDirection::Right));
    EXPECT_TRUE(ops->calls.empty());

    window->SetActive(true);
    t->RunFrame();
    // At({200, 0}) is pixel (840, 360), the centre of button 2. Selection was on button 1, so the
    // second {"Choose", 2} from Submit proves that the click moved it.
    events().Click(At({200, 0}));
    EXPECT_TRUE(events().Submit());
    EXPECT_EQ(ops->calls, (std::vector<std::pair<std::string, int>>{{"Choose", 2}, {"Choose", 2}}))
        << "the click also selects the button it pressed";
}

class ExplicitNavigation : public test::UiFixture {
protected:
    void SetUp() override {
        // A column a, b, c whose neighbours are set in code, as the match windows do.
        for (const char* n : {"a", "b", "c", "side"}) {
            Button* btn = MakeButton(n, nullptr, {0, 0});
            btn->object()->AddComponent<test::SelectSpy>(&log);
            b.push_back(btn);
        }
        // The arguments run up, down, left, right: from a, down leads to b and right to side. The
        // buttons share one position, so only these links tell them apart.
        b[0]->SetExplicitNavigation(nullptr, b[1], nullptr, b[3]);
        b[1]->SetExplicitNavigation(b[0], b[2], nullptr, nullptr);
        b[2]->SetExplicitNavigation(b[1], nullptr, nullptr, nullptr);
        t->RunFrame();
    }
    std::vector<std::string> log;
    std::vector<Button*> b;
};

TEST_F(ExplicitNavigation, MovesTheSelectionAndRaisesTheSelectionEvent) {
    events().SetSelected(b[0]);
    EXPECT_EQ(log, (std::vector<std::string>{"a:select"}));
    events().SetSelected(b[0]);
    EXPECT_EQ(log.size(), 1u) << "selecting the selected control again is no event";

    // The rows form one walk, each starting where the last ended, so reordering them changes the
    // expected results. An empty event list means the selection stayed put.
    const struct {
        MoveDirection move;
        const char* selected;
        std::vector<std::string> events;
    } steps[] = {
        {MoveDirection::Down, "b", {"a:deselect", "b:select"}},
        {MoveDirection::Down, "c", {"b:deselect", "c:select"}},
        {MoveDirection::Down, "c", {}},   // no neighbour below c
        {MoveDirection::Left, "c", {}},
        {MoveDirection::Up, "b", {"c:deselect", "b:select"}},
        {MoveDirection::Up, "a", {"b:deselect", "a:select"}},
        {MoveDirection::Right, "side", {"a:deselect", "side:select"}},
    };
    for (const auto& s : steps) {
        log.clear();
        events().Navigate(s.move);
        // Stops the test before the next line would dereference a null selection.
        ASSERT_NE(events().selected(), nullptr);
        EXPECT_EQ(events().selected()->name, s.selected);
        EXPECT_EQ(log, s.events) << "moving to " << s.selected;
    }
}

TEST_F(ExplicitNavigation, SkipsANeighbourThatCannotTakeFocus) {
    const struct {
        const char* name;
        void (*block)(Button*);
    } cases[] = {
        {"hidden", [](Button* x) { x->object()->SetActive(false); }},
        {"not interactable", [](Button* x) { x->interactable = false; }},
        {"destroyed", [](Button* x) { x->engine().Destroy(x->object()); }},
    };
    for (const auto& c : cases) {
        Button* fresh = MakeButton("x", nullptr, {0, 0});
        // Replaces the link to b made in SetUp, so up from c can lead only to the blocked button.
        b[2]->navigation.selectOnUp = fresh;
        events().SetSelected(b[2]);
        c.block(fresh);
        // Cleared after selecting c, because the first pass logs "c:select" there; what remains is
        // only what the move raises.
        log.clear();
        events().Navigate(MoveDirection::Up);
        EXPECT_EQ(events().selected(), b[2]->object()) << c.name;
        EXPECT_TRUE(log.empty()) << c.name;
    }
}

// A 3x3 grid of buttons 150 apart; moves find the neighbour by position.
struct AutoCase {
    const char* from;
    MoveDirection move;
    const char* to;
    NavigationMode mode = NavigationMode::Automatic;
};

class AutomaticNavigation : public test::UiFixture, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutomaticNavigation, FindsTheNearestControlThatWay) {
    const AutoCase& c = GetParam();
    const char* names[3][3] = {{"tl", "tc", "tr"}, {"ml", "mc", "mr"}, {"bl", "bc", "br"}};
    Button* start = nullptr;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Column 0 to 2 gives x of -150, 0, 150 and row 0 to 2 gives y of 150, 0, -150, so
            // "tl" is at (-150, 150) and up means greater y.
            Button* btn = MakeButton(names[row][col], nullptr, {150.0f * (col - 1), 150.0f * (1 - row)});
            if (std::string(names[row][col]) == c.from) start = btn;
        }
    // An off-grid control that must never be chosen, however close.
    MakeButton("hiddenNear", nullptr, {40, 0})->object()->SetActive(false);
    ASSERT_NE(start, nullptr);
    // Only the starting button gets the case's mode; the others keep their default.
    start->navigation.mode = c.mode;
    t->RunFrame();
    events().SetSelected(start);
    events().Navigate(c.move);
    EXPECT_EQ(events().selected()->name, c.to);
}

// A case whose `from` and `to` match expects the selection to stay: "tl" has nothing above it and
// must not wrap round, and a mode limited to one axis ignores moves along the other.
INSTANTIATE_TEST_SUITE_P(
    Grid, AutomaticNavigation,
    ::testing::Values(AutoCase{"mc", MoveDirection::Right, "mr"}, AutoCase{"mc", MoveDirection::Left, "ml"},
                      AutoCase{"mc", MoveDirection::Up, "tc"}, AutoCase{"mc", MoveDirection::Down, "bc"},
                      AutoCase{"tl", MoveDirection::Up, "tl"}, AutoCase{"tl", MoveDirection::Right, "tc"},
                      AutoCase{"br", MoveDirection::Left, "bc"},
                      AutoCase{"mc", MoveDirection::Up, "mc", NavigationMode::Horizontal},
                      AutoCase{"mc", MoveDirection::Right, "mr", NavigationMode::Horizontal},
                      AutoCase{"mc", MoveDirection::Left, "mc", NavigationMode::Vertical},
                      AutoCase{"mc", MoveDirection::Down, "mc", NavigationMode::None}));

}  // namespace
