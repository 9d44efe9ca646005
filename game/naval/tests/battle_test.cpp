/*
 * Runs whole naval battles headlessly through runNavalBattle, driven by scripted key holds on a
 * virtual clock. The boarding fight is replaced by fakeFight, so each test chooses the fight's
 * outcome and how long it takes. SetUp resets the battle timers and naval records, writes the game
 * data, installs fakeFight and fills the fleet with default ships, then holds Space at 100–150 ms
 * to get past the load-complete picture. Each test adds its own keys or installs boardingPilot as
 * frame observer, runs a battle and checks the returned hero, fight count, clock, last ship
 * records or screen pixels. TearDown removes every hook again and restores the turn-based battle
 * for boarding.
 */
#include "naval_fixture.h"
#include "pilot.h"

#include "battle.h"
#include "battle_clock.h"
#include "clock.h"
#include "keys.h"
#include "naval_battle.h"
#include "sailing.h"
#include "system.h"

#include <allegro.h>

#include <algorithm>
#include <initializer_list>
#include <malloc.h>

namespace {
// State shared with fakeFight: SetUp resets fights, heroWins and fightMs, while lastLevel and
// fightEndMs are only read after a fight has written them.
int fights = 0;
int lastLevel = 0;
bool heroWins = true;
int fightMs = 0;         // how long a boarding fight takes
int64_t fightEndMs = 0;

// Counts the call and keeps the level asked for. It moves the virtual clock on by fightMs so the
// fight takes time, stamps its end, and returns the hero on a win or null on a loss.
StatBlock* fakeFight(StatBlock* hero, int level)
{
    ++fights;
    lastLevel = level;
    advanceVirtualClock(fightMs);
    fightEndMs = clockMs();
    return heroWins ? hero : nullptr;
}

class BattleTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        resetBattleTimers();
        resetNavalRecords();
        writeNavalGameData();
        fights = 0;
        heroWins = true;
        fightMs = 0;
        setBoardingFight(fakeFight);
        // Every slot gets defaultShip and tests then change single fields; index 0 is the player's
        // ship, as the fleet[0].hull change below shows.
        for (ShipRecord& ship : fleet) ship = defaultShip();
        scriptKeyHold(KEY_SPACE, 100, 150);  // past the load-complete picture
    }
    // Removes the observer and pilot keys a test may have set and puts the turn-based battle back
    // for boarding, so no hook outlives its test.
    void TearDown() override
    {
        setFrameObserver(nullptr);
        releasePilotKeys();
        useBattleForBoarding();
        resetBattleTimers();
        HeadlessTest::TearDown();
    }

    // Enter tapped every half second from `fromMs` on.
    void pulseEnter(int64_t fromMs, int64_t toMs)
    {
        // Each tap lasts 40 ms and toMs is exclusive: pulseEnter(300, 1300) taps at 300 and 800.
        for (int64_t t = fromMs; t < toMs; t += 500) scriptKeyHold(KEY_ENTER, t, t + 40);
    }

    ScopedTempDirectory dir;
    ShipRecord fleet[maxEnemies + 1];
    int token = 0;
    // The battle only hands the hero on; it never looks inside.
    StatBlock* hero = reinterpret_cast<StatBlock*>(&token);
};

// The player's y starts at 300. Sailing from the Space tap at 100 ms to Escape at 2000 ms is 1900
// ms, about 119 frames of 16 ms, so about 119 pixels, allowed to differ by 3.
TEST_F(BattleTest, EscapeLeavesTheBattleAndReturnsTheHero)
{
    scriptKeyHold(KEY_ESC, 2000, 2100);
    EXPECT_EQ(runNavalBattle(hero, fleet, 3), hero);
    EXPECT_EQ(fights, 0);
    // The clock bounds show the battle left within Escape's 100 ms hold rather than waiting for
    // its release.
    EXPECT_GE(clockMs(), 2000);
    EXPECT_LT(clockMs(), 2100);
    // About 62.5 frames a second: the player sailed up one pixel a frame.
    EXPECT_NEAR(300 - lastPlayerShip().y, (2000 - 100) / 16.0, 3);
    EXPECT_EQ(screenPixel(5, 5), makecol(20, 60, 160)) << "the sea was shown";
}

// boardingPilot steers the player to the enemy while Enter pulses from 300 ms on. The single
// default enemy must be fought once, at level 5, and marked boarded, with the player's hull still
// above zero.
TEST_F(BattleTest, BoardingTheOnlyEnemyWinsAndShowsTheVictory)
{
    setFrameObserver(boardingPilot);
    pulseEnter(300, 120000);
    EXPECT_EQ(runNavalBattle(hero, fleet, 1), hero);
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(lastLevel, 5);
    EXPECT_EQ(lastEnemyShip(0).hull, hullBoarded);
    EXPECT_GT(lastPlayerShip().hull, 0);
    EXPECT_EQ(screenPixel(251, 151), makecol(255, 215, 0)) << "the victory picture at (201, 101)";
}

TEST_F(BattleTest, LosingTheBoardingFightEndsWithoutTheDefeatPrompt)
{
    heroWins = false;
    fightMs = 1250;  // ends between two taps of Enter
    setFrameObserver(boardingPilot);
    pulseEnter(300, 120000);
    EXPECT_EQ(runNavalBattle(hero, fleet, 1), nullptr);
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(lastPlayerShip().hull, hullHeroLost);
    // If the fight began on a tap at t, it ends at t + 1250, 250 ms before the tap at t + 1500;
    // returning within 100 ms of its end means no prompt sat waiting for that tap.
    EXPECT_LT(clockMs(), fightEndMs + 100) << "no defeat prompt waited for the next Enter";
}

// Without an observer the player never boards, and the one enemy, given damage 50 and reload 1,
// sinks it. Enter is tapped only every 2 s, so an end inside a tap's 40 ms after 300 + 2000k shows
// the defeat prompt held the battle for Enter. A hull at or below zero that is not hullHeroLost
// tells sinking apart from a lost boarding fight.
TEST_F(BattleTest, ASunkShipEndsWithTheDefeatPromptAndNoHero)
{
    fleet[1].damage = 50;
    fleet[1].reload = 1;
    for (int64_t t = 300; t < 600000; t += 2000) scriptKeyHold(KEY_ENTER, t, t + 40);
    EXPECT_EQ(runNavalBattle(hero, fleet, 1), nullptr);
    EXPECT_LT((clockMs() - 300) % 2000, 40) << "the defeat prompt held the battle until Enter";
    EXPECT_LE(lastPlayerShip().hull, 0);
    EXPECT_NE(lastPlayerShip().hull, hullHeroLost);
}

// The same fleet runs with 3 and then 9 enemies, and each enemy must be fought exactly once and
// left boarded. After each battle a fresh Space tap is scripted for the next load-complete
// picture, since SetUp's tap at 100 ms is long past.
TEST_F(BattleTest, LargeFleetsCanBeBoardedToVictory)
{
    fleet[0].hull = 1000;  // a ship that lasts while the pilot learns nothing
    setFrameObserver(boardingPilot);
    pulseEnter(300, 3000000);
    for (int enemies : {3, 9}) {
        fights = 0;
        EXPECT_EQ(runNavalBattle(hero, fleet, enemies), hero) << enemies;
        EXPECT_EQ(fights, enemies);
        for (int k = 0; k < enemies; ++k) EXPECT_EQ(lastEnemyShip(k).hull, hullBoarded) << enemies << " " << k;
        scriptKeyHold(KEY_SPACE, clockMs() + 100, clockMs() + 150);
    }
}

// The first battle runs before measuring, so one-time allocations are already counted. Ten more
// battles must then grow glibc's in-use heap (mallinfo2's uordblks) by under 64 KiB, and eleven
// fights in all show every battle was won.
TEST_F(BattleTest, TenBattlesInARowLeaveNothingBehind)
{
    setFrameObserver(boardingPilot);
    pulseEnter(300, 3000000);
    auto battle = [&] {
        EXPECT_EQ(runNavalBattle(hero, fleet, 1), hero);
        scriptKeyHold(KEY_SPACE, clockMs() + 100, clockMs() + 150);
    };
    battle();
    size_t before = mallinfo2().uordblks;
    for (int round = 0; round < 10; ++round) battle();
    size_t after = mallinfo2().uordblks;
    EXPECT_EQ(fights, 11);
    EXPECT_LT(after, before + 64 * 1024) << "pictures, strips, pages, prompts and sounds are all released";
}

// Writes the boarding data and selects the turn-based battle, with a StatBlock hero whose bag
// points at a null local KeyedList. Enter taps every 250 ms drive both the sea and the fight. The
// call log must show the fight's 800x675 mode and a later 600x480, and the screen must be 600 wide
// again. Either outcome is accepted: a win returns this block with the enemy boarded, and a loss
// leaves the player's hull at hullHeroLost.
TEST_F(BattleTest, BoardingFightsTheTurnBasedBattleAndComesBackToTheSea)
{
    writeBoardingFightData();
    useBattleForBoarding();
    StatBlock block;
    block.hp = block.maxHp = 30;
    block.sp = block.maxSp = 10;
    block.strengthLow = 1;
    block.strengthHigh = 5;
    block.vitality = block.speed = 2;
    block.name = "Zorad";
    KeyedList bag = nullptr;
    block.bag = &bag;
    setFrameObserver(boardingPilot);
    for (int64_t t = 300; t < 3000000; t += 250) scriptKeyHold(KEY_ENTER, t, t + 40);
    StatBlock* result = runNavalBattle(&block, fleet, 1);
    const auto& calls = systemCallLog();
    auto fight = std::find(calls.begin(), calls.end(), "set_gfx_mode 800x675");
    ASSERT_NE(fight, calls.end()) << "the boarding fight ran in its own mode";
    EXPECT_NE(std::find(fight, calls.end(), "set_gfx_mode 600x480"), calls.end()) << "and the sea's came back";
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, 600);
    if (result) {
        EXPECT_EQ(result, &block);
        EXPECT_EQ(lastEnemyShip(0).hull, hullBoarded);
    } else {
        EXPECT_EQ(lastPlayerShip().hull, hullHeroLost);
    }
}

// After a first battle left by Escape at 3000 ms, battleSeconds must read at least 2.
// clearKeyScript drops the remaining keys, and a second battle of about 2 s must raise the count
// by at least 2 more, so the counter is not restarted between battles.
TEST_F(BattleTest, TheSecondCounterRunsOnAcrossBattles)
{
    scriptKeyHold(KEY_ESC, 3000, 3100);
    runNavalBattle(hero, fleet, 1);
    int after = battleSeconds();
    EXPECT_GE(after, 2);
    clearKeyScript();
    scriptKeyHold(KEY_SPACE, clockMs() + 100, clockMs() + 150);
    scriptKeyHold(KEY_ESC, clockMs() + 2000, clockMs() + 2100);
    runNavalBattle(hero, fleet, 1);
    EXPECT_GE(battleSeconds(), after + 2);
}
}
