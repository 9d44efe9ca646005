#include "battle_test_support.h"
#include "fight.h"
#include "keys.h"

#include <allegro.h>

namespace {

using FightTest = BattleTest;
using S = BattleSound;

// Every cycle the hero, whose blow kills, attacks the first pirate standing
// (Enter on the command, the kind of blow and the target); pirate A always
// hits for 9, pirate B always misses.
TEST_F(FightTest, TurnOrderFollowsSpeed)
{
    struct Case {
        const char* name;
        int heroSpeed, speedA, speedB;
        int heroHp;
        FightOutcome outcome;
        std::vector<BattleSound> sounds;
    } cases[] = {
        {"hero faster", 3, 2, 2, 100, FightOutcome::victory,
         {S::heroHit, S::enemyDies, S::enemyMiss, S::heroHit, S::enemyDies}},
        {"all equal", 2, 2, 2, 100, FightOutcome::victory,
         {S::heroHit, S::enemyDies, S::enemyMiss, S::heroHit, S::enemyDies}},
        {"slower than A only", 2, 3, 2, 100, FightOutcome::victory,
         {S::enemyHit, S::heroHit, S::enemyDies, S::enemyMiss, S::heroHit, S::enemyDies}},
        {"slower than both", 2, 3, 3, 18, FightOutcome::defeat, {S::enemyHit, S::enemyMiss, S::enemyHit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatBlock block = newGameBlock();
        block.hp = c.heroHp;
        block.maxHp = 100;
        block.strengthLow = block.strengthHigh = 50;
        block.speed = c.heroSpeed;
        Battle& b = makeBattle(block, {{40, 9, 1, c.speedA}, {40, 1, 1, c.speedB}});
        pulseKey(KEY_ENTER, 100, 100, 600);
        EXPECT_EQ(runFight(b), c.outcome);
        EXPECT_EQ(b.sounds.played(), c.sounds);
        if (c.outcome == FightOutcome::victory) {
            EXPECT_EQ(b.hero->next, nullptr);
            EXPECT_EQ(b.hero->prev, b.hero);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(FightTest, AFallenPirateStrikesNoMoreAndTheFightGoesOnWithoutIt)
{
    // Cycle 1: the hero kills B (Right, then Enter); A and C still strike.
    // Cycle 2: the hero kills A, the first pirate left; C strikes.
    // Cycle 3: the hero kills C, and the fight is won.
    StatBlock block = newGameBlock();
    block.hp = 100;
    block.maxHp = 100;
    block.strengthLow = block.strengthHigh = 50;
    block.speed = 5;
    Battle& b = makeBattle(block, {{40, 1, 1, 1}, {40, 1, 1, 1}, {40, 1, 1, 1}});
    KeyScript keys(100);
    keys.press(KEY_ENTER);  // ATTACK
    keys.press(KEY_ENTER);  // NORM ATTACK
    keys.press(KEY_RIGHT);
    keys.press(KEY_ENTER);  // the second pirate
    pulseKey(KEY_ENTER, 6000, 100, 400);
    EXPECT_EQ(runFight(b), FightOutcome::victory);
    EXPECT_EQ(b.sounds.played(),
              (std::vector<BattleSound>{S::targetMove, S::heroHit, S::enemyDies, S::enemyMiss, S::enemyMiss,
                                        S::heroHit, S::enemyDies, S::enemyMiss, S::heroHit, S::enemyDies}));
    EXPECT_EQ(b.hero->prev, b.hero);
}

TEST_F(FightTest, PiratesMadeWithoutHpHaveFallenBeforeTheFight)
{
    StatBlock block = newGameBlock();
    block.maxHp = 9;  // battle 1: trunc(0.1 * 9) = 0 HP each
    Battle& b = makeBattle(block, 1);
    EXPECT_EQ(runFight(b), FightOutcome::victory);
    EXPECT_TRUE(b.sounds.played().empty());
}

}  // namespace
