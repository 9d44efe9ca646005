/*
 * Exercises startEncounter and the fleet table behind it. buildFleet is checked directly for every
 * naval number. EncounterTest then runs encounters against a one-hero party with fakeNaval and
 * fakeTurnBased installed; these record their arguments, change the hero, and win or lose as
 * heroSurvives says. Numbers 1–10, 30 and 31 sail, 11–19 fight turn-based battles 1–9, and the
 * others fight nothing. WholeEncounterTest puts the real fights back with boarding always won, and
 * a death test checks that failing to restore the graphics mode exits with a message.
 */
#include "naval_fixture.h"
#include "pilot.h"

#include "battle.h"
#include "battle_clock.h"
#include "character.h"
#include "clock.h"
#include "encounter.h"
#include "game_state.h"
#include "item_bag.h"
#include "keys.h"
#include "messages.h"
#include "naval_battle.h"
#include "random.h"
#include "system.h"

#include <allegro.h>

#include <algorithm>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
// Arguments of the last fight recorder; -1 means that kind of fight has not been called since
// SetUp.
struct Call {
    int enemies = -1;
    int battleNumber = -1;
    ShipRecord fleet[maxEnemies + 1];
};
Call lastCall;
bool heroSurvives = true;

// Copies the player's ship and the enemies, enemies + 1 records in all, and sets hp to 17 so a
// test can see whether the hero is written back.
StatBlock* fakeNaval(StatBlock* hero, const ShipRecord* fleet, int enemies)
{
    lastCall.enemies = enemies;
    std::copy(fleet, fleet + enemies + 1, lastCall.fleet);
    hero->hp = 17;  // the fight changed the hero
    return heroSurvives ? hero : nullptr;
}

// Records the battle number and adds 40 experience, a change that only a won fight should keep.
StatBlock* fakeTurnBased(StatBlock* hero, int battleNumber)
{
    lastCall.battleNumber = battleNumber;
    hero->experience += 40;
    return heroSurvives ? hero : nullptr;
}

// Boarding fight that is always won, so real naval battles end in victory whenever the player
// boards.
StatBlock* winBoarding(StatBlock* hero, int) { return hero; }

// Each case gives an encounter number, its enemy count and its reward. The player's ship in
// ships[0] is the same in every fleet: speed 1, reload 3, hull 100.
TEST(FleetTable, SizesChangesAndRewards)
{
    struct Case {
        int number, enemies, reward;
    };
    const Case cases[] = {{1, 1, 3},   {2, 1, 5},    {3, 2, 10},   {4, 3, 20},   {5, 3, 30},   {6, 3, 50},
                          {7, 4, 100}, {8, 5, 150},  {9, 7, 300},  {10, 1, 500}, {30, 9, 800}, {31, 9, 1000}};
    for (const Case& c : cases) {
        Fleet fleet;
        ASSERT_TRUE(buildFleet(c.number, fleet)) << c.number;
        EXPECT_EQ(fleet.enemies, c.enemies) << c.number;
        EXPECT_EQ(fleet.reward, c.reward) << c.number;
        const ShipRecord& player = fleet.ships[0];
        EXPECT_EQ(player.speed, 1);
        EXPECT_EQ(player.reload, 3);
        EXPECT_EQ(player.hull, 100);
    }
    // Numbers 11–19 are turn-based, and 20–29, 32 and 0 fight nothing, as the encounter tests
    // below show, so none of them, nor -1, has a fleet.
    for (int number : {0, 11, 15, 19, 20, 23, 29, 32, -1}) {
        Fleet fleet;
        EXPECT_FALSE(buildFleet(number, fleet)) << number;
    }

    // Enemy stats vary by number and by slot: fleet 8 mixes speeds 3 and 1, fleet 31 has one
    // speed-4 ship at slot 3 among speeds 3 and 1, and fleet 10 has a single hard ship.
    Fleet fleet;
    buildFleet(2, fleet);
    EXPECT_EQ(fleet.ships[1].aim, 4);
    EXPECT_EQ(fleet.ships[1].damage, 13);
    EXPECT_EQ(fleet.ships[1].ballSpeed, 3);
    EXPECT_EQ(fleet.ships[1].range, 80);
    buildFleet(8, fleet);
    EXPECT_EQ(fleet.ships[1].speed, 3);
    EXPECT_EQ(fleet.ships[2].range, 150);
    EXPECT_EQ(fleet.ships[2].reload, 2);
    EXPECT_EQ(fleet.ships[3].speed, 1);
    buildFleet(10, fleet);
    const ShipRecord& hard = fleet.ships[1];
    EXPECT_EQ(hard.aim, 3);
    EXPECT_EQ(hard.reload, 1);
    EXPECT_EQ(hard.speed, 4);
    EXPECT_EQ(hard.damage, 20);
    EXPECT_EQ(hard.ballSpeed, 3);
    EXPECT_EQ(hard.range, 100);
    EXPECT_EQ(hard.boardingLevel, 5);
    buildFleet(31, fleet);
    for (int k : {1, 2, 4, 5, 6}) EXPECT_EQ(fleet.ships[k].speed, 3) << k;
    EXPECT_EQ(fleet.ships[3].speed, 4);
    EXPECT_EQ(fleet.ships[7].speed, 1);
    EXPECT_EQ(fleet.ships[9].speed, 1);
    buildFleet(6, fleet);
    EXPECT_EQ(fleet.ships[1].speed, 3);
    EXPECT_EQ(fleet.ships[2].speed, 1);
}

// Builds a one-hero party with max HP 10, a bag holding Tonic, money 7 and a music sample, then
// installs the two recorders. TearDown restores the real fights and frees the party, items and
// sample.
class EncounterTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        game.party = nullptr;
        Character* hero = makeNewGameHero(nullptr);
        hero->maxHp = 10;
        addPartyMember(game.party, hero);
        addItem(game.items, "Tonic");
        // create_sample(8 bits, mono, 11025 Hz, 64 samples) gives game.music a real sample for the
        // encounter to handle.
        game.music = create_sample(8, 0, 11025, 64);
        game.money = 7;
        setEncounterFights(fakeNaval, fakeTurnBased);
        heroSurvives = true;
        lastCall = Call();
    }
    void TearDown() override
    {
        useRealEncounterFights();
        releaseParty(game.party);
        releaseItems(game.items);
        destroy_sample(game.music);
        game.music = nullptr;
        HeadlessTest::TearDown();
    }

    Character& hero() { return *partyHero(game); }

    // A seed whose first draws give bonus `b` and choice `s` for `number`.
    static uint32_t seedFor(int number, int b, int s)
    {
        for (uint32_t seed = 1; seed < 2000000; ++seed) {
            seedRandomWith(seed);
            int bonus = bonusDraw(number);
            if (bonus == b && randomUpTo(4) == s) return seed;
        }
        ADD_FAILURE() << "no seed for " << number << " b " << b << " s " << s;
        return 0;
    }

    GameState game;
};

// Number 9 sails against 7 enemies, the first at speed 3, and pays 300 on a win. The fake's hp of
// 17 reaches the hero, his name and items survive the round trip, and the sea's 600x480 mode was
// set.
TEST_F(EncounterTest, AWonNavalEncounterPaysAndWritesTheHeroBack)
{
    startEncounter(&game, 9);
    EXPECT_EQ(lastCall.enemies, 7);
    EXPECT_EQ(lastCall.fleet[1].speed, 3);
    EXPECT_EQ(game.money, 7 + 300);
    EXPECT_EQ(hero().hp, 17);
    EXPECT_EQ(hero().name, "Zorad");
    ASSERT_NE(game.items, nullptr);
    EXPECT_EQ(itemName(game.items), "Tonic");
    const auto& calls = systemCallLog();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "set_gfx_mode 600x480"), calls.end());
}

// On a loss nothing is paid and no recorder's change reaches the hero. hp is 2, not the 17
// fakeNaval set, and attack and max HP are unchanged. The 40 experience of turn-based battle 4
// (number 14) is not added either.
TEST_F(EncounterTest, ALostFightPaysNothingAndLeavesTheHeroAsHeWas)
{
    heroSurvives = false;
    int attack = hero().attack, maxHp = hero().maxHp;
    startEncounter(&game, 10);
    EXPECT_EQ(game.money, 7);
    EXPECT_EQ(hero().hp, 2);
    EXPECT_EQ(hero().attack, attack);
    EXPECT_EQ(hero().maxHp, maxHp);
    startEncounter(&game, 14);
    EXPECT_EQ(lastCall.battleNumber, 4);
    EXPECT_EQ(hero().experience, 0);
}

// Numbers 11–19 fight battles 1–9; the nine wins keep 9 × 40 = 360 experience and pay no money.
TEST_F(EncounterTest, TurnBasedEncountersFightLevelNumberMinusTen)
{
    for (int number = 11; number <= 19; ++number) {
        startEncounter(&game, number);
        EXPECT_EQ(lastCall.battleNumber, number - 10);
    }
    EXPECT_EQ(game.money, 7) << "no reward";
    EXPECT_EQ(hero().experience, 9 * 40);
}

// Each case seeds so the first draws are bonus b and choice s, then expects these stat changes.
// The cases show choice 0 raising attack, 1 defence, 2 agility, 3 max HP and 4 max SP, and every
// case with bonus 0 changing nothing. Cases run one after another on the same hero, and before is
// copied each time, so only that case's change is measured.
TEST_F(EncounterTest, StatBonusCases)
{
    struct Case {
        int number, b, s;
        int attack, defence, agility, maxHp, maxSp;  // changes
    };
    const Case cases[] = {
        {12, 0, 3, 0, 0, 0, 0, 0},  {12, 0, 4, 0, 0, 0, 0, 0}, {12, 2, 0, 2, 0, 0, 0, 0},
        {19, 1, 3, 0, 0, 0, 6, 0},  {17, 11, 4, 0, 0, 0, 0, 14}, {15, 6, 1, 0, 6, 0, 0, 0},
        {14, 1, 2, 0, 0, 1, 0, 0},  {3, 0, 3, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Character before = hero();
        seedRandomWith(seedFor(c.number, c.b, c.s));
        startEncounter(&game, c.number);
        const Character& after = hero();
        EXPECT_EQ(after.attack - before.attack, c.attack) << c.number << " b " << c.b << " s " << c.s;
        EXPECT_EQ(after.defence - before.defence, c.defence) << c.number << " b " << c.b << " s " << c.s;
        EXPECT_EQ(after.agility - before.agility, c.agility) << c.number << " b " << c.b << " s " << c.s;
        EXPECT_EQ(after.maxHp - before.maxHp, c.maxHp) << c.number << " b " << c.b << " s " << c.s;
        EXPECT_EQ(after.maxSp - before.maxSp, c.maxSp) << c.number << " b " << c.b << " s " << c.s;
    }
    EXPECT_EQ(hero().maxHp, 16) << "the won encounter 19 with s = 3 raised 10 to 16";
}

// Numbers 0, 20, 29 and 32 call neither recorder, pay nothing and never set the sea's graphics
// mode.
TEST_F(EncounterTest, OtherNumbersFightNothingAndLeaveTheMusicStopped)
{
    for (int number : {0, 20, 29, 32}) {
        startEncounter(&game, number);
        EXPECT_EQ(lastCall.enemies, -1);
        EXPECT_EQ(lastCall.battleNumber, -1);
    }
    EXPECT_EQ(game.money, 7);
    const auto& calls = systemCallLog();
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "set_gfx_mode 600x480"), calls.end());
}

// Escape is held from 0 to 5000 ms and applied before the call, so the encounter returns only once
// Escape is up again, at 5000 ms or later.
TEST_F(EncounterTest, TheEntryWaitsForEscapesRelease)
{
    scriptKeyHold(KEY_ESC, 0, 5000);
    applyScriptedKeys();
    startEncounter(&game, 1);
    EXPECT_GE(clockMs(), 5000);
    EXPECT_FALSE(keyDown(KEY_ESC));
}

// Runs the real fights: it resets timers and naval records, writes the game data and makes every
// boarding a win. TearDown clears the hooks the tests install.
class WholeEncounterTest : public EncounterTest {
protected:
    void SetUp() override
    {
        EncounterTest::SetUp();
        useRealEncounterFights();
        resetBattleTimers();
        resetNavalRecords();
        writeNavalGameData();
        setBoardingFight(winBoarding);
    }
    void TearDown() override
    {
        setFrameObserver(nullptr);
        releasePilotKeys();
        useBattleForBoarding();
        resetBattleTimers();
        EncounterTest::TearDown();
    }
    ScopedTempDirectory dir;
};

// Number 1 pays 3 even when the battle is left with Escape at 1000 ms, and control returns only
// after the hold ends at 1200 ms.
TEST_F(WholeEncounterTest, LeavingWithEscapeStillPays)
{
    scriptKeyHold(KEY_SPACE, 100, 150);
    scriptKeyHold(KEY_ESC, 1000, 1200);
    startEncounter(&game, 1);
    EXPECT_EQ(game.money, 7 + 3);
    EXPECT_GE(clockMs(), 1200) << "Escape was released before the town goes on";
}

// Enter pulses every 500 ms for the whole run, and a Space tap is added before each encounter for
// its load-complete picture. A player hull above 0 marks a won battle, which must have boarded
// every enemy and paid the fleet's reward; a lost one pays nothing. At least one win must have
// paid.
TEST_F(WholeEncounterTest, EveryNavalEncounterIsFoughtToItsEnd)
{
    setFrameObserver(boardingPilot);
    for (int t = 300; t < 4000000; t += 500) scriptKeyHold(KEY_ENTER, t, t + 40);
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 31}) {
        Fleet fleet;
        buildFleet(number, fleet);
        int money = game.money;
        scriptKeyHold(KEY_SPACE, clockMs() + 100, clockMs() + 150);
        startEncounter(&game, number);
        bool won = lastPlayerShip().hull > 0;
        int taken = 0;
        for (int k = 0; k < fleet.enemies; ++k) taken += lastEnemyShip(k).hull == hullBoarded;
        if (won) {
            EXPECT_EQ(taken, fleet.enemies) << number;
            EXPECT_EQ(game.money, money + fleet.reward) << number;
        } else {
            EXPECT_EQ(game.money, money) << number;
        }
    }
    EXPECT_GT(game.money, 7) << "the pilot wins the small ones";
}
}

namespace {
using EncounterDeathTest = EncounterTest;

// Runs in a child process. The headless system fails at graphics, messages are shown instead of
// recorded, and dup2 points standard output at standard error, where EXPECT_EXIT matches the text.
// The encounter must then exit with code 1 and the video-mode message.
TEST_F(EncounterDeathTest, AModeThatCannotBeSetBackEndsTheProgramWithTheMessage)
{
    HeadlessFaults faults;
    faults.graphics = true;
    EXPECT_EXIT(
        {
            useHeadlessSystem(faults);
            recordMessages(false);  // shown, on the standard output without X
            dup2(2, 1);
            startEncounter(&game, 1);
        },
        ::testing::ExitedWithCode(1), "Failure to init video mode!");
}
}
