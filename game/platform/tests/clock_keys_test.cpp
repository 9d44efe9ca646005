/*
 * Tests of the headless virtual clock and the scripted keyboard. Scripted holds and events take
 * effect when the virtual clock reaches their times, whether restMs, advanceVirtualClock or
 * waitKeyRelease moves it. The frame pacer gives sixty passes per 1000 ms, and a virtual clock
 * with a limit stops a runaway loop with a message.
 */
#include "clock.h"
#include "headless.h"
#include "keys.h"
#include "pacing.h"

#include <allegro.h>

using ClockKeysTest = HeadlessTest;

TEST_F(ClockKeysTest, ScriptedKeysFollowTheVirtualClock)
{
    // The third argument is the release time, not a length: Escape is down from 10 to 30 ms and
    // Enter from 20 to 25 ms.
    scriptKeyHold(KEY_ESC, 10, 30);
    scriptKeyHold(KEY_ENTER, 20, 25);
    EXPECT_FALSE(keyDown(KEY_ESC));
    restMs(10);
    EXPECT_TRUE(keyDown(KEY_ESC));
    EXPECT_FALSE(keyDown(KEY_ENTER));
    // This moves the clock from 10 to 22, inside Enter's hold from 20 to 25.
    advanceVirtualClock(12);
    // key[] itself is written after a wait, for code that reads it directly.
    EXPECT_TRUE(key[KEY_ENTER]);
    restMs(5);
    EXPECT_FALSE(keyDown(KEY_ENTER));
    EXPECT_TRUE(keyDown(KEY_ESC));
    // Only Escape's release at 30 is still pending; both of Enter's events and Escape's press have
    // been applied.
    EXPECT_EQ(pendingScriptedKeys(), 1);
    waitKeyRelease(KEY_ESC);
    EXPECT_EQ(clockMs(), 30);
    EXPECT_FALSE(key[KEY_ESC]);
}

TEST_F(ClockKeysTest, EventsScriptedOutOfOrderApplyInTimeOrder)
{
    scriptKeyEvent(50, KEY_A, false);
    scriptKeyEvent(20, KEY_A, true);
    restMs(20);
    EXPECT_TRUE(keyDown(KEY_A));
    restMs(30);
    EXPECT_FALSE(keyDown(KEY_A));
}

TEST_F(ClockKeysTest, ClearingTheScriptReleasesHeldKeys)
{
    scriptKeyHold(KEY_UP, 0, 100);
    EXPECT_TRUE(keyDown(KEY_UP));
    clearKeyScript();
    EXPECT_FALSE(keyDown(KEY_UP));
    EXPECT_EQ(pendingScriptedKeys(), 0);
}

TEST_F(ClockKeysTest, OutOfRangeKeyCodesReadAsUp)
{
    EXPECT_FALSE(keyDown(0));
    EXPECT_FALSE(keyDown(KEY_MAX));
    EXPECT_FALSE(keyDown(-5));
}

TEST(PacingTest, NextBoundaryIsTheFollowingSixtiethOfASecond)
{
    struct Case {
        int64_t now, boundary;
    } cases[] = {{0, 17}, {16, 17}, {17, 34}, {33, 34}, {34, 50}, {999, 1000}, {1000, 1017}};
    for (const Case& c : cases) EXPECT_EQ(nextFrameBoundary(c.now), c.boundary) << "now " << c.now;
}

TEST_F(ClockKeysTest, PacedLoopMakesSixtyPassesASecond)
{
    int passes = 0;
    while (clockMs() < 1000) {
        ++passes;
        waitNextFrame();
    }
    // Passes run at clock 0, 17, 34 and so on up to 984; the sixtieth pass ends at 1000.
    EXPECT_EQ(passes, 60);
}

TEST(VirtualClockGuardTest, ALoopPastTheLimitStopsWithAMessage)
{
    EXPECT_DEATH(
        {
            useVirtualClock(0);
            setVirtualClockLimit(1000);
            for (;;) restMs(1);
        },
        "virtual clock passed 1000 ms");
}
