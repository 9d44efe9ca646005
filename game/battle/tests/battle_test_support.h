// Test support for the battle: a "Game Data" tree of small pictures and
// sounds, a battle rig with chosen fighters, and key scripting.
#pragma once

#include "battle_screen.h"
#include "headless.h"

#include <memory>
#include <string>
#include <vector>

// Colours the fixture pictures are painted in, so pixels tell them apart.
int deckColour(int number);        // Back1..5.bmp, the whole 800 x 675
int heroFrameColour(int frame);    // HeroBreath1..8.bmp, 0-based frame
int enemyFrameColour(int frame);   // ABadBreath1..8.bmp
int deathFrameColour(int frame);   // ADeath1..7.bmp
constexpr int frameWidth = 40;     // every fighter picture
constexpr int frameHeight = 60;

// Writes the battle's whole data tree below the current directory.
void writeBattleData();

// The hero of a new game, with a bag.
StatBlock newGameBlock(KeyedList* bag = nullptr);

// Scripts key presses one after another from `startMs`.
struct KeyScript {
    explicit KeyScript(int64_t startMs = 0) : now(startMs) {}
    void press(int code, int holdMs = 30, int gapMs = 30);
    void wait(int ms) { now += ms; }
    int64_t now;
};
// Presses `code` every `periodMs` from `fromMs`, `count` times.
void pulseKey(int code, int64_t fromMs, int periodMs, int count);

// The fixture: headless machine, virtual clock, the data tree in a temporary
// directory (written once per test suite), seeded generator.
class BattleTest : public HeadlessTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A battle whose hero comes from `block` and whose enemies are made for
    // `battleNumber`, with pages and sounds, ready for runFight or a command.
    Battle& makeBattle(const StatBlock& block, int battleNumber);
    // The same with enemies of chosen values: {hp, strength, vitality, speed}.
    struct EnemyValues {
        int hp;
        int strength;
        int vitality;
        int speed;
    };
    Battle& makeBattle(const StatBlock& block, const std::vector<EnemyValues>& enemies);

    std::unique_ptr<Battle> battle;

private:
    // A plain pointer: a death test's child ends with exit(), which runs
    // static destructors and would remove the directory under the parent.
    static ScopedTempDirectory* data;
};

// True when every pixel of `text` in the 8 x 8 font shows `colour` at (x, y).
bool textShownAt(BITMAP* bitmap, const std::string& text, int x, int y, int colour);
