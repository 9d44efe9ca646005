/*
 * Tests the shotgun sword special. Two plain functions set the damage line from power and maximum
 * SP, and decide whether a number of taps reaches it. specialCommand runs the timed sequence with
 * scripted keys: Enter picks SPECIAL, then come a countdown, a tapping time for Space, a verdict
 * and the blow. A landed sword hits every pirate.
 */
#include "battle_test_support.h"
#include "clock.h"
#include "hero_turn.h"
#include "keys.h"
#include "shotgun_sword.h"

#include <allegro.h>

namespace {

// For power 3, each row's line is 600 divided by max SP, and 600 when max SP is 0. The presses
// needed are a quarter of the line: 60 needs 15 and 14 fall short.
TEST(ShotgunSword, TheDamageLineAndTheVerdict)
{
    struct Case {
        int power, maxSp, line;
        int presses;
        bool lands;
    } cases[] = {
        {3, 10, 60, 15, true},
        {3, 10, 60, 14, false},
        {3, 30, 20, 5, true},
        {3, 30, 20, 4, false},
        {3, 3, 200, 50, true},
        {3, 3, 200, 49, false},
        {3, 0, 600, 100, false},  // no maximum SP: no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSp);
        EXPECT_EQ(damageLinePosition(c.power, c.maxSp), c.line);
        EXPECT_EQ(swordLands(c.presses * tapsPerPress, c.power, c.maxSp), c.lands) << c.presses;
    }
}

using ShotgunTest = BattleTest;
using S = BattleSound;

// SPECIAL is chosen at 100 ms; the countdown ends at about 3.15 s and the
// tapping at about 8.15 s.
TEST_F(ShotgunTest, FifteenTapsLandOnEveryPirateAndFourteenDoNot)
{
    // Fifteen presses take each pirate from 10 to 7 HP, the power of 3, and show "3". Fourteen
    // leave 10 HP and show "MISS!".
    struct Case {
        int presses;
        int hpAfter;
        BattleSound sound;
        const char* shown;
    } cases[] = {{15, 7, S::heroHit, "3"}, {14, 10, S::heroMiss, "MISS!"}};
    for (const Case& c : cases) {
        StatBlock block = newGameBlock();  // SP 10 of 10, power 3
        Battle& b = makeBattle(block, 4);
        for (Combatant* enemy = b.hero->next; enemy; enemy = enemy->next) enemy->hp = 10;
        scriptKeyHold(KEY_ENTER, 100, 130);
        // The Space pulses start at 3400 ms, after the countdown ends at about 3.15 s.
        pulseKey(KEY_SPACE, 3400, 200, c.presses);
        EXPECT_TRUE(specialCommand(b));
        // The special costs 3 SP, hit or miss.
        EXPECT_EQ(b.hero->sp, 7);
        for (Combatant* enemy = b.hero->next; enemy; enemy = enemy->next) {
            EXPECT_EQ(enemy->hp, c.hpAfter);
            EXPECT_TRUE(textShownAt(screen, c.shown, enemy->x + 50, enemy->y - 25, makecol(255, 255, 255)));
        }
        EXPECT_EQ(b.sounds.played(), std::vector<BattleSound>{c.sound});
        EXPECT_EQ(getpixel(screen, 350 + 20, 150 + 30), makecol(255, 255, 0)) << "HeroSlash at hero x + 250";
        // 3 s countdown, 5 s tapping, 1.5 s verdict, 1 s blow.
        EXPECT_GE(clockMs(), 130 + 3000 + 5000 + 1500 + 1000);
        EXPECT_LT(clockMs(), 130 + 3000 + 5000 + 1500 + 1000 + 100);
        // Fresh fixture for the next case.
        TearDown();
        SetUp();
    }
}

// Presses during the countdown, Enter presses and a held Space all fail to add up: the hold counts
// once. That gives 1 + 3 = 4 presses, one short of the 5 needed at 30 max SP, so the pirate keeps
// its 10 HP.
TEST_F(ShotgunTest, OnlyPressesOfSpaceInTheTappingTimeCount)
{
    StatBlock block = newGameBlock();
    block.maxSp = 30;  // the line at 10 %: five presses land
    block.sp = 30;
    Battle& b = makeBattle(block, 7);
    b.hero->next->hp = 10;
    scriptKeyHold(KEY_ENTER, 100, 130);
    pulseKey(KEY_SPACE, 1000, 200, 5);            // in the countdown
    scriptKeyHold(KEY_SPACE, 3400, 6000);         // held: one press
    pulseKey(KEY_ENTER, 6100, 200, 3);            // not Space
    pulseKey(KEY_SPACE, 6800, 200, 3);            // 4 presses in all
    EXPECT_TRUE(specialCommand(b));
    EXPECT_EQ(b.hero->next->hp, 10);
    EXPECT_EQ(b.sounds.played(), std::vector<BattleSound>{S::heroMiss});
}

// Forty presses land. The first pirate goes from 3 to 0 HP and the second from 4 to 1, so the hit
// sound is followed by one death sound.
TEST_F(ShotgunTest, APirateTheSwordKillsDiesAndSinks)
{
    Battle& b = makeBattle(newGameBlock(), 4);
    b.hero->next->hp = 3;
    b.hero->next->next->hp = 4;
    scriptKeyHold(KEY_ENTER, 100, 130);
    pulseKey(KEY_SPACE, 3400, 100, 40);
    EXPECT_TRUE(specialCommand(b));
    EXPECT_EQ(b.hero->next->hp, 0);
    EXPECT_EQ(b.hero->next->next->hp, 1);
    EXPECT_EQ(b.sounds.played(), (std::vector<BattleSound>{S::heroHit, S::enemyDies}));
}

}  // namespace
