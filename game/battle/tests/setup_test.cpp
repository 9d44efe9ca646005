/*
 * Tests how a battle is set up. makeBattle fills the fixture's battle with a list headed by the
 * hero's combatant, made from a StatBlock, followed by the pirates. The pirates' number and values
 * depend on the battle number. The tests also check which background deck is drawn, how removeDead
 * relinks the list, and that a missing picture ends the program. A test that makes several battles
 * must release the pages and fighters and reset the fixture's battle, or run TearDown and SetUp,
 * before making the next one.
 */
#include "battle_test_support.h"
#include "combatant.h"
#include "random.h"

#include <allegro.h>

#include <cstdlib>
#include <unistd.h>

namespace {

using SetupTest = BattleTest;

// The table shows three pirates up to battle 3, two for battles 4 to 6 and one from battle 7.
// Pirate HP is three times the battle number: battle 6 gives 18.
TEST_F(SetupTest, BattleNumbersBringThreeTwoOrOnePirateScaledFromTheHero)
{
    struct Case {
        int battle;
        int count;
        int hp;
        int strengthLow, strengthHigh, vitality, speed;
    } cases[] = {
        // A hero with 30 max HP, strength 1..5, vitality 2, speed 2.
        {1, 3, 3, 1, 1, 1, 1},
        {3, 3, 9, 1, 2, 1, 1},
        {4, 2, 12, 1, 3, 1, 1},
        {6, 2, 18, 1, 4, 2, 2},
        {7, 1, 21, 1, 4, 2, 2},
        {9, 1, 27, 1, 5, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battle);
        StatBlock block = newGameBlock();
        block.attack = 4;  // the enemies never take attack, defence or agility
        block.defence = 4;
        block.agility = 4;
        Battle& b = makeBattle(block, c.battle);
        ASSERT_EQ(countEnemies(b.hero), c.count);
        int i = 1;
        for (Combatant* enemy = b.hero->next; enemy; enemy = enemy->next, ++i) {
            EXPECT_EQ(enemy->hp, c.hp);
            EXPECT_EQ(enemy->strengthLow, c.strengthLow);
            EXPECT_EQ(enemy->strengthHigh, c.strengthHigh);
            EXPECT_EQ(enemy->vitality, c.vitality);
            EXPECT_EQ(enemy->speed, c.speed);
            // The pirates' unused values must stay zero; only HP, strength, vitality and speed are
            // scaled.
            EXPECT_EQ(enemy->attack + enemy->defence + enemy->agility, 0);
            EXPECT_EQ(enemy->sp + enemy->experience + enemy->maxHp + enemy->maxSp, 0);
            EXPECT_EQ(enemy->name, "BADGUY");
            EXPECT_EQ(enemy->isHero, 0);
            // The i-th pirate, counting from 1, stands at (400 + 50i, 100 + 50i): the second
            // pirate of battle 4 is at (500, 200).
            EXPECT_EQ(enemy->x, 400 + 50 * i);
            EXPECT_EQ(enemy->y, 100 + 50 * i);
            EXPECT_EQ(enemy->bag, nullptr);
            // Only pirates get death frames; the hero's stay null (see the hero test below).
            EXPECT_NE(enemy->deathFrames[6], nullptr);
        }
        // Resets the fixture so that each case builds its battle from a fresh state.
        TearDown();
        SetUp();
    }
}

TEST_F(SetupTest, TheHeroTakesTheBlockAndHeadsTheList)
{
    KeyedList bag = nullptr;
    StatBlock block = newGameBlock(&bag);
    block.experience = 7;
    block.attack = 1;
    block.defence = 2;
    block.agility = 3;
    Battle& b = makeBattle(block, 4);
    const Combatant& hero = *b.hero;
    // HP and max HP come from the new-game block. The three added values give 1 + 2 + 3 = 6.
    EXPECT_EQ(hero.hp, 2);
    EXPECT_EQ(hero.maxHp, 30);
    EXPECT_EQ(hero.sp, 10);
    EXPECT_EQ(hero.experience, 7);
    EXPECT_EQ(hero.strengthHigh, 5);
    EXPECT_EQ(hero.attack + hero.defence + hero.agility, 6);
    EXPECT_EQ(hero.specialPower, 3);
    EXPECT_EQ(hero.name, "HERO");
    EXPECT_EQ(hero.carried, 1);
    EXPECT_EQ(hero.isHero, 1);
    EXPECT_EQ(hero.x, 100);
    EXPECT_EQ(hero.y, 150);
    EXPECT_EQ(hero.bag, &bag);
    EXPECT_EQ(hero.deathFrames[0], nullptr);

    Combatant* first = hero.next;
    Combatant* second = first->next;
    // The prev links run backwards through the pirates. The hero's prev points to the last pirate,
    // while that pirate's next is null, so a forward walk ends but the tail is one step back from
    // the head.
    EXPECT_EQ(first->prev, b.hero);
    EXPECT_EQ(second->prev, first);
    EXPECT_EQ(second->next, nullptr);
    EXPECT_EQ(hero.prev, second);
}

TEST_F(SetupTest, TheDeckIsDrawnAnewForEveryBattle)
{
    // rand() % 5 + 1 picks the deck: the generator's first draws after seed 1
    // are 41, 18467, 6334, 26500, 19169 -> Back2, Back3, Back5, Back1, Back5.
    const int expected[] = {2, 3, 5, 1, 5};
    // Each pass releases everything and resets the battle, so every makeBattle draws its own deck.
    for (int number : expected) {
        Battle& b = makeBattle(newGameBlock(), 7);
        EXPECT_EQ(getpixel(b.hero->background, 10, 10), deckColour(number));
        releasePages(b);
        releaseFighters(b.hero);
        battle.reset();
    }
}

// HP of zero or below is removed. Survivors keep their order and their prev links are rebuilt. In
// the all-dead case the hero's prev points back to the hero itself, because `before` never moves.
TEST_F(SetupTest, RemoveDeadUnlinksTheFallenAndTheHerosPrevFollows)
{
    struct Case {
        std::vector<int> hp;
        std::vector<int> survivors;  // indexes into hp
    } cases[] = {
        {{5, 0, 5}, {0, 2}},
        {{5, 5, -3}, {0, 1}},
        {{0, 5, 5}, {1, 2}},
        {{0, -1, 0}, {}},
        {{5, 5, 5}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        Battle& b = makeBattle(newGameBlock(), 1);
        std::vector<Combatant*> enemies;
        int i = 0;
        for (Combatant* enemy = b.hero->next; enemy; enemy = enemy->next) {
            enemy->hp = c.hp[i++];
            // i has already been incremented here, so x is the index plus one and x - 1 gives the
            // index back.
            enemy->x = i;  // tells them apart after the removal
            enemies.push_back(enemy);
        }
        removeDead(b.hero);
        std::vector<int> left;
        Combatant* before = b.hero;
        for (Combatant* enemy = b.hero->next; enemy; enemy = enemy->next) {
            EXPECT_EQ(enemy->prev, before);
            before = enemy;
            left.push_back(enemy->x - 1);
        }
        EXPECT_EQ(left, c.survivors);
        EXPECT_EQ(b.hero->prev, before);
        releasePages(b);
        releaseFighters(b.hero);
        battle.reset();
    }
}

using SetupDeathTest = BattleTest;

// chdir("/") makes the relative "./Game Data" path fail to load. Exit code 3 keeps a failed chdir
// apart from the expected exit code 1.
TEST_F(SetupDeathTest, AMissingPictureEndsTheProgramNamingIt)
{
    EXPECT_EXIT(
        {
            // The message goes to the console (stdout); the death test reads stderr.
            dup2(2, 1);
            if (chdir("/") != 0) std::exit(3);
            makeBattle(newGameBlock(), 1);
        },
        ::testing::ExitedWithCode(1), "Could not load file: \\./Game Data/Bitmaps/Back[1-5]\\.bmp");
}

}  // namespace
