/*
 * Builds the battle tests' world. writeBattleData paints small solid-colour pictures and tiny WAV
 * files at the dataFiles paths, so the game's loaders find real files and pixels can name the
 * picture they came from. The fixture writes that tree once per suite into a temporary directory.
 * Each test then gets the battle mode and seed 1, and TearDown frees any battle made by
 * makeBattle. KeyScript and pulseKey schedule key holds in milliseconds, and textShownAt checks
 * drawn text pixel by pixel.
 */
#include "battle_test_support.h"

#include "clock.h"
#include "combatant.h"
#include "data_files.h"
#include "keys.h"
#include "random.h"
#include "system.h"

#include <allegro.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

// Created in SetUpTestSuite and deleted in TearDownTestSuite.
ScopedTempDirectory* BattleTest::data = nullptr;

// Green is 40 * number, so decks 1..5 are 40..200 and distinct.
int deckColour(int number) { return makecol(0, 40 * number, 0); }
// Frames 0..7 differ by one step of green, 10..17, so a pixel tells which frame is shown.
int heroFrameColour(int frame) { return makecol(200, 10 + frame, 0); }
int enemyFrameColour(int frame) { return makecol(0, 10 + frame, 200); }
int deathFrameColour(int frame) { return makecol(100, 100, 10 + frame); }

namespace {
void writePicture(const std::string& file, int width, int height, int colour)
{
    BITMAP* picture = create_bitmap(width, height);
    clear_to_color(picture, colour);
    save_bmp(file.c_str(), picture, nullptr);
    destroy_bitmap(picture);
}

// A masked picture: magenta all round a filled body. Paths as the game opens them.
void writeFigure(const std::string& file, int colour)
{
    BITMAP* picture = create_bitmap(frameWidth, frameHeight);
    // Bright magenta is Allegro's mask colour for true-colour sprites. The body fills 5..34 by
    // 5..54 of the 40 x 60 frame.
    clear_to_color(picture, makecol(255, 0, 255));
    rectfill(picture, 5, 5, frameWidth - 6, frameHeight - 6, colour);
    save_bmp(file.c_str(), picture, nullptr);
    destroy_bitmap(picture);
}

void put32(std::ofstream& out, uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); }
void put16(std::ofstream& out, uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); }

// 8-bit mono PCM, 16 samples.
void writeSound(const std::string& file)
{
    std::ofstream out(file, std::ios::binary);
    const int samples = 16;
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk and 8
    // for the data header make 36, plus the sample bytes.
    put32(out, 36 + samples);
    out.write("WAVEfmt ", 8);
    // fmt chunk of 16 bytes: PCM (1), one channel, 8000 Hz, 8000 bytes per second, 1-byte blocks,
    // 8 bits per sample.
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 8000);
    put32(out, 8000);
    put16(out, 1);
    put16(out, 8);
    out.write("data", 4);
    put32(out, samples);
    // Unsigned 8-bit samples centre on 128; these alternate between 148 and 108.
    for (int i = 0; i < samples; ++i) out.put(static_cast<char>(128 + (i % 2 ? 20 : -20)));
}
}

void writeBattleData()
{
    using namespace dataFiles;
    std::filesystem::create_directories(bitmapsDir);
    std::filesystem::create_directories(soundDir);
    // Decks are written for numbers 1..5, at the full 800 x 675 size.
    for (int i = 0; i < 5; ++i) writePicture(decks[i], 800, 675, deckColour(i + 1));
    for (int i = 0; i < 8; ++i) {
        writeFigure(heroBreath[i], heroFrameColour(i));
        writeFigure(enemyBreath[i], enemyFrameColour(i));
    }
    for (int i = 0; i < 7; ++i) writeFigure(enemyDeath[i], deathFrameColour(i));
    writeFigure(heroSlash, makecol(255, 255, 0));
    writeFigure(enemySlash, makecol(0, 255, 255));
    for (int i = 0; i < 5; ++i) writeFigure(victoryLayers[i], makecol(250, 0, 10 * (i + 1)));
    writePicture(youAreDead, 800, 675, makecol(90, 0, 0));
    for (const char* sound : {battleMusic, heroHitSound, heroMissSound, enemyHitSound, enemyMissSound, commandSound,
                              targetSound, deathSound, victorySound, defeatSound, itemSound})
        writeSound(sound);
}

StatBlock newGameBlock(KeyedList* bag)
{
    StatBlock block;
    // HP starts at 2 of 30, so heals show as changes: 2 to 12 for a Tonic, 2 to 30 for an Elixir.
    block.hp = 2;
    block.maxHp = 30;
    block.sp = 10;
    block.maxSp = 10;
    block.strengthLow = 1;
    block.strengthHigh = 5;
    block.vitality = 2;
    block.speed = 2;
    block.name = "Zorad";
    block.carried = 1;
    block.bag = bag;
    return block;
}

void KeyScript::press(int code, int holdMs, int gapMs)
{
    // The hold runs from now to now + holdMs, and the next press starts after gapMs.
    // KeyScript(100).press(KEY_UP) holds 100..130, and the next press starts at 160.
    scriptKeyHold(code, now, now + holdMs);
    now += holdMs + gapMs;
}

void pulseKey(int code, int64_t fromMs, int periodMs, int count)
{
    // Each hold lasts 30 ms. The 64-bit product keeps long pulse trains, such as 600 presses every
    // 100 ms, from overflowing int.
    for (int i = 0; i < count; ++i) scriptKeyHold(code, fromMs + int64_t{i} * periodMs, fromMs + int64_t{i} * periodMs + 30);
}

void BattleTest::SetUpTestSuite()
{
    startHeadlessAllegro();
    data = new ScopedTempDirectory;
    writeBattleData();
}

void BattleTest::TearDownTestSuite()
{
    delete data;
    data = nullptr;
}

void BattleTest::SetUp()
{
    HeadlessTest::SetUp();
    // Every test starts in the battle mode with seed 1, so random rolls repeat from run to run.
    setGraphicsMode(battleWidth, battleHeight);
    seedRandomWith(1);
}

void BattleTest::TearDown()
{
    // A test that never called makeBattle leaves battle empty, and nothing is released.
    if (battle) {
        releasePages(*battle);
        releaseFighters(battle->hero);
        battle.reset();
    }
    // This clears a forced page failure so it cannot carry over into the next test.
    failBattlePagesForTesting(false);
    HeadlessTest::TearDown();
}

Battle& BattleTest::makeBattle(const StatBlock& block, int battleNumber)
{
    // Any earlier battle is dropped here without releasing its pages or fighters. That is why
    // tests with several cases call TearDown and SetUp between them.
    battle = std::make_unique<Battle>();
    battle->hero = makeHero(block);
    makeEnemies(battle->hero, battleNumber);
    EXPECT_TRUE(makePages(*battle));
    battle->sounds.load();
    return *battle;
}

Battle& BattleTest::makeBattle(const StatBlock& block, const std::vector<EnemyValues>& enemies)
{
    // The enemy count chooses the battle number: 3 or more gives 1, 2 gives 4, otherwise 7. The
    // enemy list made for that number must be at least as long as `enemies`, or the walk below
    // reaches a null enemy.
    int battleNumber = enemies.size() >= 3 ? 1 : enemies.size() == 2 ? 4 : 7;
    makeBattle(block, battleNumber);
    Combatant* enemy = battle->hero->next;
    for (const EnemyValues& values : enemies) {
        enemy->hp = values.hp;
        // Equal low and high strength make each blow's damage fixed.
        enemy->strengthLow = enemy->strengthHigh = values.strength;
        enemy->vitality = values.vitality;
        enemy->speed = values.speed;
        enemy = enemy->next;
    }
    return *battle;
}

bool textShownAt(BITMAP* bitmap, const std::string& text, int x, int y, int colour)
{
    // The built-in font is 8 px per character.
    int width = static_cast<int>(text.size()) * 8;
    // A null bitmap or empty text gives false.
    if (!bitmap || width == 0) return false;
    BITMAP* reference = create_bitmap(width, 8);
    clear_to_color(reference, 0);
    // Glyph pixels are drawn as 1 on 0, so only pixels equal to 1 are compared; pixels between and
    // around the glyphs may be any colour.
    textout_ex(reference, font, text.c_str(), 0, 0, 1, 0);
    bool shown = true;
    for (int row = 0; row < 8 && shown; ++row)
        for (int column = 0; column < width && shown; ++column)
            if (getpixel(reference, column, row) == 1 && getpixel(bitmap, x + column, y + row) != colour) shown = false;
    destroy_bitmap(reference);
    return shown;
}
