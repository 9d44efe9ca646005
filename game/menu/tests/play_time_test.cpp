// The play clock's text.
#include "clock.h"
#include "game_state.h"
#include "headless.h"
#include "play_time.h"

#include <gtest/gtest.h>

TEST(PlayTimeTest, EachPartHasAtLeastTwoDigits)
{
    // Hours are never cut to two digits (360000 s gives "100:00:00"), and negative seconds show as
    // zero.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00:00:00"},       {5, "00:00:05"},          {59, "00:00:59"},
        {60, "00:01:00"},      {3599, "00:59:59"},       {3725, "01:02:05"},
        {36000, "10:00:00"},   {359999, "99:59:59"},     {360000, "100:00:00"},
        {3599999, "999:59:59"}, {36000000, "10000:00:00"}, {-5, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatPlayTime(seconds), text) << seconds;
}

class PlayClockTest : public HeadlessTest {};

TEST_F(PlayClockTest, CountsWholeSecondsSinceEntryPlusTheCarriedSeconds)
{
    // The limit would otherwise stop a clock moved past an hour.
    setVirtualClockLimit(0);  // this test moves the clock past the guard's hour
    GameState game;
    advanceVirtualClock(5000);
    game.startClock = clockMs();
    EXPECT_EQ(playTimeText(game), "00:00:00");
    // 3725999 ms is 3725 whole seconds, so the 999 ms are dropped.
    advanceVirtualClock(3725999);
    EXPECT_EQ(playTimeText(game), "01:02:05");
    // 32275 carried seconds plus the 3725 counted make exactly 36000, ten hours.
    game.carriedSeconds = 36000 - 3725;
    EXPECT_EQ(playTimeText(game), "10:00:00");
}
