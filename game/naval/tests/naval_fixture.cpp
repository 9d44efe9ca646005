/*
 * Builds the shared sea for the naval tests and writes placeholder game data to disk. SetUp resets
 * the battle timers, fills the tables and makes a fresh world: a canvas painted colourSea, two
 * pages with pageA composed on and pageB shown, and ship, ball, splash and explosion pictures
 * drawn in code. TearDown releases the strips and destroys every bitmap SetUp made, then resets
 * the timers again. Tests call placeFleet before buildStrips, because the strips are built for
 * world.enemyCount. writeNavalGameData and writeBoardingFightData create the data folders and save
 * plain BMPs and silent WAVs at the dataFiles paths.
 */
#include "naval_fixture.h"

#include "battle_clock.h"
#include "canvas_colours.h"
#include "data_files.h"
#include "heading.h"
#include "pages.h"
#include "sailing.h"
#include "ship_strips.h"

#include <allegro.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <vector>

BITMAP* makeShipPicture(int colour)
{
    BITMAP* picture = create_bitmap(testShipWidth, testShipHeight);
    // The picture starts as colourMask, so only the bow and hull drawn below stand out from the
    // ground.
    clear_to_color(picture, colourMask);
    // A pointed bow between the shoulders' look-ahead lines, then the hull.
    triangle(picture, 37, 0, 27, 16, 50, 16, colour);
    // The hull block's top edge, y 16, is the bow triangle's base, so bow and hull join with no
    // gap.
    rectfill(picture, 27, 16, 50, 50, colour);
    return picture;
}

BITMAP* makeSolidPicture(int size, int colour)
{
    BITMAP* picture = create_bitmap(size, size);
    clear_to_color(picture, colour);
    return picture;
}

void NavalTest::SetUp()
{
    HeadlessTest::SetUp();
    // The timers are reset and the tables filled before any ship exists, so every test that steps
    // a ship finds them ready.
    resetBattleTimers();
    fillTables();
    world = NavalWorld();
    world.canvas = createPage(seaWidth, seaHeight, colourSea);
    pageA = createPage(seaWidth, seaHeight);
    pageB = createPage(seaWidth, seaHeight);
    // The fixture keeps its own pointers in pageA and pageB, and TearDown destroys those, so a
    // test that hands the pages elsewhere clears them first.
    world.page = pageA;
    world.shownPage = pageB;
    world.pictures.ship = makeShipPicture(makecol(120, 70, 20));
    world.pictures.enemyShip = makeShipPicture(makecol(90, 90, 140));
    world.pictures.ball = makeSolidPicture(5, makecol(40, 40, 60));
    world.pictures.splash = makeSolidPicture(8, makecol(200, 220, 255));
    world.pictures.explosion = makeSolidPicture(8, makecol(255, 160, 0));
}

void NavalTest::TearDown()
{
    releaseStrips(world);
    for (BITMAP* bitmap : {world.pictures.ship, world.pictures.enemyShip, world.pictures.ball,
                           world.pictures.splash, world.pictures.explosion})
        destroyPage(bitmap);
    destroyPage(world.canvas);
    destroyPage(pageA);
    destroyPage(pageB);
    // Reset again so timers a test started, as BoardingTest does, do not run on into the next
    // test.
    resetBattleTimers();
    HeadlessTest::TearDown();
}

void NavalTest::placeFleet(int enemies)
{
    // setUpShips reads slot 0 for the player and slots 1 to `enemies` for the enemies, as the
    // set-up test shows, so the array has one slot more than maxEnemies.
    ShipRecord fleet[maxEnemies + 1];
    for (ShipRecord& ship : fleet) ship = defaultShip();
    world.enemyCount = enemies;
    setUpShips(world.player, world.enemies, fleet, enemies);
    // Hull points follow the ship's position, so they are set after setUpShips has placed every
    // ship.
    setHullPoints(world.player, Hull::player);
    for (int k = 0; k < enemies; ++k) setHullPoints(world.enemies[k], Hull::enemy);
}

// Uses the count from the last placeFleet, so call it after placeFleet.
void NavalTest::buildStrips() { prerenderShips(world, world.pictures.ship, world.pictures.enemyShip, world.enemyCount); }

namespace {
namespace fs = std::filesystem;

// Little-endian, low byte first: 11025 (0x2B11) is written as 0x11 then 0x2B.
void put16(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(value & 0xFF);
    bytes.push_back(value >> 8);
}

void put32(std::vector<uint8_t>& bytes, uint32_t value)
{
    // The low half goes first, so the four bytes come out in the little-endian order RIFF needs.
    put16(bytes, value & 0xFFFF);
    put16(bytes, value >> 16);
}

// A short 8-bit mono PCM WAV of silence.
void writeWav(const fs::path& path)
{
    const uint32_t samples = 64;
    std::vector<uint8_t> bytes;
    for (char c : std::string("RIFF")) bytes.push_back(c);
    // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk with
    // its header, 8 for the data header and the samples, 36 + 64 = 100.
    put32(bytes, 36 + samples);
    for (char c : std::string("WAVEfmt ")) bytes.push_back(c);
    // fmt chunk of 16 bytes: format 1 (PCM), 1 channel, 11025 samples a second, 11025 bytes a
    // second and 1 byte per block at 8 bits.
    put32(bytes, 16);
    put16(bytes, 1);
    put16(bytes, 1);
    put32(bytes, 11025);
    put32(bytes, 11025);
    put16(bytes, 1);
    put16(bytes, 8);
    for (char c : std::string("data")) bytes.push_back(c);
    put32(bytes, samples);
    // In unsigned 8-bit PCM, 128 is the midpoint, so every sample is silence.
    bytes.insert(bytes.end(), samples, 128);
    // The temporary stream is flushed and closed at the end of this statement.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void writePicture(const fs::path& path, BITMAP* picture)
{
    // Takes ownership: the bitmap is destroyed once saved, so callers pass one made just for this.
    save_bmp(path.string().c_str(), picture, nullptr);
    destroy_bitmap(picture);
}

BITMAP* screenSized(int colour)
{
    BITMAP* picture = create_bitmap(600, 480);
    clear_to_color(picture, colour);
    return picture;
}
}

void writeNavalGameData()
{
    // create_directories does nothing for folders that already exist, so both writers can run in
    // the same test.
    fs::create_directories(dataFiles::bitmapsDir);
    fs::create_directories(dataFiles::soundDir);
    writePicture(dataFiles::navalLogo, screenSized(makecol(10, 20, 60)));
    writePicture(dataFiles::navalLoadComplete, screenSized(makecol(20, 60, 10)));
    writePicture(dataFiles::ocean, screenSized(makecol(20, 60, 160)));
    writePicture(dataFiles::playerShip, makeShipPicture(makecol(120, 70, 20)));
    writePicture(dataFiles::enemyShip, makeShipPicture(makecol(90, 90, 140)));
    writePicture(dataFiles::cannonball, makeSolidPicture(5, makecol(40, 40, 60)));
    writePicture(dataFiles::splashPicture, makeSolidPicture(8, makecol(200, 220, 255)));
    writePicture(dataFiles::explosionPicture, makeSolidPicture(8, makecol(255, 160, 0)));
    writePicture(dataFiles::damagedShip, makeShipPicture(makecol(60, 40, 20)));
    writePicture(dataFiles::sunkShip, makeShipPicture(makecol(30, 30, 30)));
    writePicture(dataFiles::boardingYes, makeSolidPicture(40, makecol(0, 200, 0)));
    writePicture(dataFiles::boardingNo, makeSolidPicture(40, makecol(200, 0, 0)));
    writePicture(dataFiles::defeatPicture, makeSolidPicture(40, makecol(90, 0, 0)));
    writePicture(dataFiles::navalVictory, makeSolidPicture(100, makecol(255, 215, 0)));
    // Each sound is the same 64-sample silent WAV.
    for (const char* path : {dataFiles::battleMusic, dataFiles::cannonSound, dataFiles::hitSound,
                             dataFiles::splashSound, dataFiles::deflectSound, dataFiles::defeatLaugh})
        writeWav(path);
}

void writeBoardingFightData()
{
    fs::create_directories(dataFiles::bitmapsDir);
    fs::create_directories(dataFiles::soundDir);
    for (const char* deck : dataFiles::decks) {
        // Each deck is written full size, 800 by 675.
        BITMAP* picture = create_bitmap(800, 675);
        clear_to_color(picture, makecol(80, 60, 40));
        writePicture(deck, picture);
    }
    // A 40 by 60 figure: a coloured block from (10, 5) to (30, 55) on the mask ground.
    auto figure = [](const char* path, int colour) {
        BITMAP* picture = create_bitmap(40, 60);
        clear_to_color(picture, colourMask);
        rectfill(picture, 10, 5, 30, 55, colour);
        writePicture(path, picture);
    };
    for (const char* path : dataFiles::heroBreath) figure(path, makecol(30, 90, 200));
    for (const char* path : dataFiles::enemyBreath) figure(path, makecol(200, 40, 40));
    for (const char* path : dataFiles::enemyDeath) figure(path, makecol(120, 20, 20));
    figure(dataFiles::heroSlash, makecol(250, 250, 250));
    figure(dataFiles::enemySlash, makecol(250, 200, 200));
    writePicture(dataFiles::youAreDead, makeSolidPicture(100, makecol(60, 0, 0)));
    // Every victory layer gets the same gold square.
    for (const char* path : dataFiles::victoryLayers) writePicture(path, makeSolidPicture(100, makecol(255, 215, 0)));
    for (const char* path : {dataFiles::heroHitSound, dataFiles::heroMissSound, dataFiles::enemyHitSound,
                             dataFiles::enemyMissSound, dataFiles::commandSound, dataFiles::targetSound,
                             dataFiles::deathSound, dataFiles::defeatSound, dataFiles::victorySound})
        writeWav(path);
}
