/*
 * Builds the on-disk data and game record that town tests run against: bitmaps, map descriptions
 * and water videos in a temporary directory, then a GameState holding a new town, player sprite
 * and story. The fake town services installed in SetUp record into TownTest's static vectors and
 * counters, and SetUp resets them before each test, so a test sees only what its own run caused.
 * TearDown undoes SetUp in reverse: it releases the game, removes the fake services and clears the
 * conversation flag before the directory goes.
 */
#include "town_fixture.h"

#include "avi_writer.h"
#include "data_files.h"
#include "dialogue.h"
#include "engine.h"
#include "keys.h"
#include "map_loader.h"
#include "named_colours.h"
#include "pacing.h"
#include "sprite.h"
#include "story.h"
#include "town_loop.h"
#include "town_services.h"

#include <allegro.h>

#include <filesystem>
#include <sstream>

// Static so the free service functions below, which have no test object, can write to them.
std::vector<int> TownTest::encounters;
std::vector<std::string> TownTest::itemsAdded;
int TownTest::menusOpened = 0;
bool TownTest::menuQuits = true;

// Parent directories are created first so any path inside the temporary tree works; colour is
// called once per pixel, row by row.
void writeBitmap(const std::string& path, int width, int height, const std::function<int(int, int)>& colour)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    BITMAP* bitmap = create_bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) putpixel(bitmap, x, y, colour(x, y));
    save_bmp(path.c_str(), bitmap, nullptr);
    destroy_bitmap(bitmap);
}

// The header is the title, then player x and y, one per line; entries are appended as given, so
// each must end with its own newline.
std::string mapText(const std::string& title, int playerX, int playerY, const std::vector<std::string>& entries)
{
    std::ostringstream text;
    text << title << "\n" << playerX << "\n" << playerY << "\n";
    for (const std::string& entry : entries) text << entry;
    return text.str();
}

namespace {
// Every figure gets the same fixed lines between its position and its sheet name: 250, then the
// step interval and the frozen flag, then 30, 30 and 5.
std::string commonLines(const std::string& kind, const std::string& name, int x, int y, int frozen, int stepInterval)
{
    std::ostringstream text;
    text << kind << "\n" << name << "\n" << x << "\n" << y << "\n250\n" << stepInterval << "\n" << frozen
         << "\n30\n30\n5\nsheet.bmp\n";
    return text.str();
}

// A tiny video of two frames at 10 a second.
void writeWater(const std::string& path, int shade)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    AviWriter avi;
    // 8 × 8 pixels at 10 frames a second; each frame is a flat grey of the given shade, at 3 bytes
    // per pixel.
    avi.open(path, 8, 8, 10);
    std::vector<uint8_t> frame(8 * 8 * 3, static_cast<uint8_t>(shade));
    avi.addFrame(frame.data());
    avi.addFrame(frame.data());
    avi.close();
}

// menuQuits decides whether the fake menu ends the game, which is how runTown's loop is made to
// finish on Esc.
void recordMenu(GameState& game)
{
    ++TownTest::menusOpened;
    if (TownTest::menuQuits) game.quit = 1;
}

void recordEncounter(GameState&, int number) { TownTest::encounters.push_back(number); }

// Keeps a count per item name in iKey: a name already present is incremented, while a new name is
// appended with count 1 and set as the last node's string key.
void recordItem(GameState& game, const std::string& name)
{
    TownTest::itemsAdded.push_back(name);
    KeyedNode* node = findByStringKey(game.items, name);
    if (node) {
        node->iKey += 1;
        return;
    }
    game.items = appendByIntKey(game.items, nullptr, 1);
    lastNode(game.items)->cKey = name;
}
}

std::string npcEntry(const std::string& name, int x, int y, int frozen, int stepInterval)
{
    return commonLines("npc", name, x, y, frozen, stepInterval) + "portrait.bmp\n";
}

std::string objectEntry(const std::string& name, int x, int y, const std::string& destination, int sceneKind)
{
    // Objects are always frozen and step every 50; destination and scene kind follow the common
    // lines.
    return commonLines("object", name, x, y, 1, 50) + destination + "\n" + std::to_string(sceneKind) + "\n";
}

std::string sceneryEntry(const std::string& kind, const std::string& name, int x, int y)
{
    return commonLines(kind, name, x, y, 1, 50);
}

void TownTest::SetUp()
{
    // The base fixture runs first; the temporary directory then holds every relative Game Data
    // path written below.
    HeadlessTest::SetUp();
    directory = std::make_unique<ScopedTempDirectory>();
    configureGameDialogue();
    TownServices services;
    services.openMenu = recordMenu;
    services.startEncounter = recordEncounter;
    services.addItem = recordItem;
    // Only these three services are faked; the rest keep the defaults of a fresh TownServices.
    setTownServices(services);
    encounters.clear();
    itemsAdded.clear();
    menusOpened = 0;
    menuQuits = true;
    // Otherwise a conversation left open by an earlier test would carry over.
    conversationActive = 0;
    const std::string bitmaps = "Game Data/Bitmaps/";
    writeBitmap(bitmaps + "Loading.bmp", 600, 480, [](int, int) { return makecol(10, 20, 30); });
    // Each cell of the sheet has its own colour: row by direction, column by frame.
    writeBitmap(bitmaps + "sheet.bmp", 90, 180, [](int x, int y) { return makecol(x / 30 * 80 + 10, y / 30 * 40 + 10, 77); });
    writeBitmap(bitmaps + "portrait.bmp", 20, 20, [](int, int) { return makecol(200, 100, 50); });
    // One video per water slot, each a slightly different shade so their tiles can be told apart.
    for (int slot = 0; slot < 4; ++slot)
        writeWater(dataFiles::waterVideos[slot], 40 + slot);
}

void TownTest::TearDown()
{
    // A test that never started a game leaves game null.
    if (game) releaseTestGame(*game);
    game.reset();
    // Empty services are restored so no later test sees these fakes; the directory is removed
    // last, after the game's bitmaps are freed.
    setTownServices(TownServices());
    conversationActive = 0;
    directory.reset();
    HeadlessTest::TearDown();
}

void TownTest::writeMap(const std::string& name, int width, int height, const std::string& description,
                        const std::function<int(int, int)>& mask)
{
    // The Front picture is a grey pattern with no magenta in it; the Behind picture is drawn by
    // mask, or all black when no mask is given.
    writeBitmap("Game Data/Bitmaps/" + name + "Front.bmp", width, height,
                [](int x, int y) { return makecol(100 + x % 50, 100 + y % 50, 100); });
    writeBitmap("Game Data/Bitmaps/" + name + "Behind.bmp", width, height,
                mask ? mask : [](int, int) { return makecol(0, 0, 0); });
    directory->writeFile("Game Data/Port Town/" + name + ".txt", description);
}

bool TownTest::startGame(const std::string& name)
{
    // The town, the player and its sheet belong to the game record and are freed by
    // releaseTestGame.
    game = std::make_unique<GameState>();
    game->town = new TownMap;
    player = new Sprite;
    player->x = 300;
    player->y = 240;
    player->animInterval = 250;
    player->stepInterval = 1;
    player->width = 30;
    player->height = 30;
    player->sheet = load_bitmap("Game Data/Bitmaps/sheet.bmp", nullptr);
    game->player = player;
    addPlayer(*game->town, player);
    game->story = newStory();
    // True only when loadMap returns 0.
    return loadMap(*game->town, name, townMapDirectory(), townPictureDirectory()) == 0;
}

void TownTest::prepareCollision(TownMap& map)
{
    // The same steps runTown takes before its loop, for tests that call townPass directly.
    clear_bitmap(map.collision);
    draw_sprite(map.collision, map.maskPicture, 0, 0);
}

void TownTest::runPasses(TownMap& map, int passes)
{
    for (int i = 0; i < passes; ++i) {
        townPass(map, *game);
        // Each pass is followed by the pacing wait, as in runTown's loop, so steps and animations
        // that depend on the clock become due.
        waitNextFrame();
    }
}

bool TownTest::screenShowsMessage(const std::string& text)
{
    // This assumes an 8 × 8 font: 8 pixels per character and a single 8-pixel row.
    int width = static_cast<int>(text.size()) * 8;
    BITMAP* expected = create_bitmap(width, 8);
    clear_to_color(expected, colMagenta);
    textprintf_ex(expected, font, 0, 0, colWhite, colMagenta, "%s", text.c_str());
    bool same = true;
    // Comparison stops at the first pixel that differs.
    for (int y = 0; y < 8 && same; ++y)
        for (int x = 0; x < width && same; ++x) same = getpixel(expected, x, y) == getpixel(screen, x, y);
    destroy_bitmap(expected);
    return same;
}

void releaseTestGame(GameState& game)
{
    // The sheet is freed through the player before the player is deleted.
    if (game.player && game.player->sheet) destroy_bitmap(game.player->sheet);
    delete game.town;
    delete game.player;
    freeList(game.items);
    // Cleared so the record keeps no pointers to freed memory.
    game.town = nullptr;
    game.player = nullptr;
    game.items = nullptr;
}
