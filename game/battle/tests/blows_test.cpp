/*
 * Tests the blow rules and what they show. rollDamage is checked over its strength range and
 * heroBlowOutcome at the hit thresholds for normal and fast blows. enemyStrikes and heroStrikes
 * run in a built battle, checked by HP, sounds played, elapsed virtual time and screen pixels.
 * Fighter pictures are told apart by the fixture's colours.
 */
#include "battle_test_support.h"
#include "blows.h"
#include "clock.h"
#include "random.h"

#include <allegro.h>

#include <set>

namespace {

// Only strength and attack are set; everything else keeps the Combatant defaults.
Combatant fighter(int low, int high, int attack)
{
    Combatant c;
    c.strengthLow = low;
    c.strengthHigh = high;
    c.attack = attack;
    return c;
}

TEST(DamageRoll, CoversTheStrengthRangeAboveAttack)
{
    seedRandomWith(3);
    std::set<int> seen;
    Combatant striker = fighter(2, 6, 1);  // 3 + rand() % 4
    // With seed 3 the run is repeatable, and 400 draws reach all four values.
    for (int i = 0; i < 400; ++i) seen.insert(rollDamage(striker));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

TEST(DamageRoll, ASpanBelowOneGivesStrengthLowPlusAttackWithoutADraw)
{
    for (int attack : {5, 6, 40}) {  // span 0, -1, -34 for strength 1..5
        seedRandomWith(9);
        EXPECT_EQ(rollDamage(fighter(1, 5, attack)), 1 + attack);
        seedRandomWith(9);
        // This is the value the next draw would give. If rollDamage had drawn, randomNext below
        // would return a different one.
        int first = randomNext();
        seedRandomWith(9);
        rollDamage(fighter(1, 5, attack));
        EXPECT_EQ(randomNext(), first) << "no draw was taken";
    }
    seedRandomWith(9);
    EXPECT_EQ(rollDamage(fighter(1, 5, 4)), 5);  // span 1: one value, one draw
}

TEST(HeroBlow, NormalAndFastBlowsAtTheirBoundaries)
{
    Combatant hero;
    hero.speed = 2;
    Combatant target;
    target.vitality = 3;
    target.defence = 2;  // the blow must reach 5
    struct Case {
        BlowKind kind;
        int base;
        bool hit;
        int damage;
    } cases[] = {
        {BlowKind::normal, 4, false, 0},
        {BlowKind::normal, 5, true, 5},
        {BlowKind::normal, 9, true, 9},
        {BlowKind::fast, 2, false, 0},  // 2 + speed 2 = 4 < 5
        {BlowKind::fast, 3, true, 2},   // hits where a normal 3 misses; 1.5 goes up to 2
        {BlowKind::fast, 4, true, 2},
        {BlowKind::fast, 5, true, 3},   // 2.5 goes up to 3
        {BlowKind::fast, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        // The case's base stands in for the rolled damage.
        BlowOutcome outcome = heroBlowOutcome(hero, target, c.kind, c.base);
        EXPECT_EQ(outcome.hit, c.hit);
        EXPECT_EQ(outcome.damage, c.damage);
    }
}

using BlowTest = BattleTest;

TEST_F(BlowTest, AnEnemyBlowHitsWhenItReachesVitalityPlusDefence)
{
    StatBlock block = newGameBlock();
    block.hp = 30;
    block.vitality = 2;
    block.defence = 1;
    struct Case {
        int strength;
        int hpAfter;
        BattleSound sound;
    } cases[] = {{2, 30, BattleSound::enemyMiss}, {3, 27, BattleSound::enemyHit}, {7, 23, BattleSound::enemyHit}};
    for (const Case& c : cases) {
        // A single enemy whose fixed strength is the case's blow. Against vitality 2 plus defence
        // 1, 2 misses, 3 takes 3 and 7 takes 7.
        Battle& b = makeBattle(block, {{5, c.strength, 1, 1}});
        int64_t start = clockMs();
        enemyStrikes(b, *b.hero->next);
        EXPECT_EQ(b.hero->hp, c.hpAfter);
        EXPECT_EQ(b.sounds.played().back(), c.sound);
        // The blow takes at least 1500 ms of virtual time, with under 40 ms allowed over.
        EXPECT_GE(clockMs() - start, 1500);
        EXPECT_LT(clockMs() - start, 1540);
        // The fixture is rebuilt because makeBattle does not free the previous battle.
        TearDown();
        SetUp();
    }
}

TEST_F(BlowTest, TheStrikersSlashShowsOverTheHeroWithTheResult)
{
    StatBlock block = newGameBlock();
    block.hp = 30;
    Battle& b = makeBattle(block, {{5, 4, 1, 1}, {5, 1, 1, 1}});
    enemyStrikes(b, *b.hero->next);
    // The pixel is the centre of a 40 x 60 figure at (100, 200).
    EXPECT_EQ(getpixel(screen, 100 + 20, 200 + 30), makecol(0, 255, 255)) << "BadSlash at (hero x, hero y + 50)";
    // The "4" is the striking enemy's fixed strength, shown as its damage.
    EXPECT_TRUE(textShownAt(screen, "4", 185, 135, makecol(255, 255, 255)));
    EXPECT_TRUE(textShownAt(screen, "<<<WAIT>>>", 353, 635, makecol(255, 255, 255)));
    // The second enemy stands at x 500 and is drawn at the current breathing frame.
    EXPECT_EQ(getpixel(screen, 500 + 20, 200 + 30), enemyFrameColour(b.breathFrame)) << "the other enemy breathes";
}

TEST_F(BlowTest, AKillingBlowPlaysTheDeathAndSinksThePirate)
{
    StatBlock block = newGameBlock();
    block.strengthLow = block.strengthHigh = 6;
    // The first pirate's 6 HP equals the hero's fixed strength of 6, so one normal blow kills it.
    Battle& b = makeBattle(block, {{6, 1, 1, 1}, {20, 1, 1, 1}});
    Combatant* target = b.hero->next;
    int64_t start = clockMs();
    heroStrikes(b, *target, BlowKind::normal);
    EXPECT_EQ(target->hp, 0);
    EXPECT_EQ(b.sounds.played(), (std::vector<BattleSound>{BattleSound::heroHit, BattleSound::enemyDies}));
    // 1000 ms of the blow, 7 death steps 25 ms apart, 76 sinking frames.
    EXPECT_GE(clockMs() - start, 1000 + 175 + 76 * 16);
    // The upper bound allows 17 ms per sinking frame plus 40 ms.
    EXPECT_LT(clockMs() - start, 1000 + 175 + 76 * 17 + 40);
    // Sunk: the deck shows where the pirate stood, the other one breathes.
    EXPECT_EQ(getpixel(screen, target->x + 20, target->y + 30), getpixel(b.hero->background, 470, 180));
    EXPECT_EQ(getpixel(screen, 500 + 20, 200 + 30), enemyFrameColour(b.breathFrame));
    EXPECT_EQ(countEnemies(b.hero), 2) << "the fallen stay in the list until the cycle ends";
}

TEST_F(BlowTest, AMissTakesNothingAndShowsMiss)
{
    StatBlock block = newGameBlock();  // strength 1..5 against vitality 9
    Battle& b = makeBattle(block, {{6, 1, 9, 1}});
    Combatant* target = b.hero->next;
    heroStrikes(b, *target, BlowKind::normal);
    EXPECT_EQ(target->hp, 6);
    EXPECT_EQ(b.sounds.played().back(), BattleSound::heroMiss);
    EXPECT_TRUE(textShownAt(screen, "MISS!", target->x + 50, target->y - 25, makecol(255, 255, 255)));
    // The slash is looked for 250 px left of the target.
    EXPECT_EQ(getpixel(screen, target->x - 250 + 20, target->y + 30), makecol(255, 255, 0)) << "HeroSlash";
}

}  // namespace
