/*
 * Tests PointerInput, which turns wheel deltas into whole notches of 120 and filters clicks around
 * a double click.
 */
#include "core/actions/PointerInput.h"

#include <gtest/gtest.h>
#include <vector>

using namespace ov;

// Parts of a notch add up; what is left keeps its sign; a turn the other way starts afresh.
TEST(PointerInput, WheelPartsAddUpToWholeNotches) {
    // {100, -100, -40}: 100 is kept as a remainder. -100 reverses direction and starts from zero,
    // leaving -100. Then -40 makes -140, which is one notch down with -20 left.
    const struct {
        std::vector<int> turns;
        std::vector<int> notches;
    } cases[] = {
        {{120, -120}, {1, -1}},
        {{60, 60, 60, 60}, {0, 1, 0, 1}},
        {{-250, -110}, {-2, -1}},
        {{100, -100, -40}, {0, 0, -1}},
        {{0, 360}, {0, 3}},
        {{1000000}, {100}},
    };
    for (const auto& c : cases) {
        PointerInput pointer;
        std::vector<int> notches;
        for (int turn : c.turns) notches.push_back(pointer.TakeNotches(turn));
        EXPECT_EQ(notches, c.notches) << ::testing::PrintToString(c.turns);
    }
}

TEST(PointerInput, TheReleaseAfterADoubleClickIsNoClick) {
    PointerInput pointer;
    EXPECT_TRUE(pointer.ReleaseIsClick());
    pointer.DoubleClicked();
    EXPECT_FALSE(pointer.ReleaseIsClick());
    EXPECT_TRUE(pointer.ReleaseIsClick());
}

TEST(PointerInput, ADoubleClickDropsOnlyTheClickThatWaits) {
    PointerInput pointer;
    // An active timer means a single click is waiting. DoubleClicked stops it and the next fire is
    // ignored; with no timer running, the next fire counts.
    pointer.clickTimer.setInterval(60000);
    pointer.clickTimer.start();
    pointer.DoubleClicked();
    EXPECT_FALSE(pointer.ClickTimerFired()) << "the first click of the double click";
    EXPECT_FALSE(pointer.clickTimer.isActive());
    pointer.DoubleClicked();
    EXPECT_TRUE(pointer.ClickTimerFired()) << "no click waited: the next one is not dropped";
}
