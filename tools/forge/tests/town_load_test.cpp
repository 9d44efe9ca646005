// The game's own map loader takes every map of the tree: pictures, sheets,
// portraits and figures, with the player placed where the file says.
#include "data_files.h"
#include "headless.h"
#include "map_loader.h"
#include "avi_player.h"
#include "sprite.h"
#include "town_draw.h"
#include "town_map.h"
#include "tree_paths.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The game's loader is run from GAME_RUN_DIR so that the relative data paths resolve.
// getcwd(nullptr, 0) returns a malloc'd buffer, which TearDown frees after changing back.
class GameLoader : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        previous = getcwd(nullptr, 0);
        ASSERT_EQ(chdir(GAME_RUN_DIR), 0);
    }
    void TearDown() override
    {
        if (previous != nullptr) {
            EXPECT_EQ(chdir(previous), 0);
        }
        free(previous);
        HeadlessTest::TearDown();
    }
    char* previous = nullptr;
};

TEST_F(GameLoader, LoadsEveryMapWithAllItsFigures)
{
    // The names follow the order of dataFiles::mapFiles, because entry i of each is compared.
    const char* names[] = {"Davit", "Tavern", "Cottage"};
    for (size_t i = 0; i < std::size(names); ++i) {
        MapDescription described = readMap(dataFiles::mapFiles[i]);
        Sprite player;
        player.width = player.height = 30;
        // The hero sheet is loaded through Allegro from the run directory the fixture switched to.
        player.sheet = load_bitmap(dataFiles::heroSheet, nullptr);
        ASSERT_NE(player.sheet, nullptr);
        {
            TownMap map;
            // The player is added before loading. After the load, its position must equal the one
            // in the map file.
            addPlayer(map, &player);
            ASSERT_EQ(loadMap(map, names[i], townMapDirectory(), townPictureDirectory()), 0) << names[i];
            EXPECT_EQ(player.x, described.playerX);
            EXPECT_EQ(player.y, described.playerY);
            int figures = 0;
            for (KeyedNode* node = map.figures; node != nullptr; node = node->link) {
                ++figures;
                Sprite* figure = static_cast<Sprite*>(node->data);
                EXPECT_NE(figure->sheet, nullptr) << node->cKey;
                if (node->cKey == "npc") {
                    EXPECT_NE(figure->portrait, nullptr) << figure->name;
                }
            }
            // The player is one of map.figures, hence one more than the file's entries.
            EXPECT_EQ(figures, int(described.entries.size()) + 1) << names[i];
            // The picture and its walk mask must have the same width.
            EXPECT_EQ(map.mapPicture->w, map.maskPicture->w);
        }
        // The player's figure belongs to the game, not the map.
        destroy_bitmap(player.sheet);
    }
}

TEST_F(GameLoader, TheFirstFrameShowsWaterUnderThePortAndItsPier)
{
    Sprite player;
    player.width = player.height = 30;
    player.sheet = load_bitmap(dataFiles::heroSheet, nullptr);
    {
        TownMap map;
        addPlayer(map, &player);
        ASSERT_EQ(loadMap(map, dataFiles::rootMapName, townMapDirectory(), townPictureDirectory()), 0);
        // One player per water slot. Each is opened and started before createWaterTiles, which
        // reads them through water.players.
        AviPlayer players[4];
        WaterVideos water;
        for (int slot = 0; slot < 4; ++slot) {
            ASSERT_EQ(players[slot].open(dataFiles::waterVideos[slot]), 0);
            players[slot].start();
            water.players[slot] = &players[slot];
        }
        createWaterTiles(water);
        // With the camera at (300, 480), a map point (mx, my) appears at screen (mx - 300, my -
        // 480), which is how the two probes below are placed.
        map.cameraX = 300;
        map.cameraY = 480;
        drawTown(map, water);
        // Open water at map (500, 900), the pier's planks at map (680, 800).
        int sea = screenPixel(500 - 300, 900 - 480), pier = screenPixel(680 - 300, 800 - 480);
        // Sea: the low byte must exceed the byte at bits 16 to 23 by more than 60. Pier: the
        // reverse, by more than 40.
        EXPECT_GT(sea & 0xFF, ((sea >> 16) & 0xFF) + 60) << std::hex << sea;
        EXPECT_GT((pier >> 16) & 0xFF, (pier & 0xFF) + 40) << std::hex << pier;
        // The tiles are destroyed before the players they read from are closed.
        destroyWaterTiles(water);
        for (AviPlayer& p : players) p.close();
    }
    destroy_bitmap(player.sheet);
}

}  // namespace
