// From the title to a match and back, headless: the second title is built as the first, and
// nothing of the match stays behind.
#include <gtest/gtest.h>

#include "scenes/RoundTrip.h"
#include "support/TestEngine.h"

namespace kestrune {
namespace {

TEST(TitleRoundTrip, TheEndOfGameButtonReturnsToTheTitle) {
    test::TestEngine t;
    test::RoundTrip trip(*t);
    trip.Run();
    EXPECT_EQ(t->ObjectCount(), trip.titleObjects);
    ASSERT_TRUE(TitleScreenScript::self);
    EXPECT_TRUE(TitleScreenScript::self->mainMenu->activeInHierarchy());
}

}  // namespace
}  // namespace kestrune
