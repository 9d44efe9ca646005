// The maps parse, their figures and doors are where feet can reach them, and
// each mask agrees with its picture.
#include "data_files.h"
#include "tree_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Drops the directory and the last four characters: "maps/Davit.txt" gives "Davit"; with no '/',
// rfind's npos plus one is 0 and the whole name is kept.
std::string mapName(const std::string& gamePath)
{
    std::string file = gamePath.substr(gamePath.rfind('/') + 1);
    return file.substr(0, file.size() - 4);
}

struct LoadedMap {
    MapDescription map;
    Image front, mask;
};

// Reads the description, the picture "<name>Front.bmp" and the mask "<name>Behind.bmp"; a failed
// read is reported, but the map is still returned.
LoadedMap load(const std::string& descriptionPath, const std::string& name)
{
    LoadedMap m;
    m.map = readMap(descriptionPath);
    EXPECT_TRUE(readBmp(inRun(bitmapPath(name + "Front.bmp")), &m.front)) << name;
    EXPECT_TRUE(readBmp(inRun(bitmapPath(name + "Behind.bmp")), &m.mask)) << name;
    return m;
}

int count(const MapDescription& map, const std::string& kind)
{
    int n = 0;
    // The comparison adds 1 for each entry of the kind.
    for (const MapEntry& e : map.entries) n += e.kind == kind;
    return n;
}

// Objects of scene kind 1 lead somewhere, so their destination must exist as a text file in the
// port-town directory.
TEST(Maps, EveryFileAMapNamesExists)
{
    for (const char* path : dataFiles::mapFiles) {
        MapDescription map = readMap(path);
        for (const MapEntry& e : map.entries) {
            EXPECT_TRUE(std::filesystem::is_regular_file(inRun(bitmapPath(e.sheet)))) << path << ": " << e.sheet;
            if (e.kind == "npc") {
                EXPECT_TRUE(std::filesystem::is_regular_file(inRun(bitmapPath(e.portrait)))) << e.portrait;
            }
            if (e.kind == "object" && e.sceneKind == 1) {
                EXPECT_TRUE(std::filesystem::is_regular_file(inRun(std::string(dataFiles::portTownDir) + e.destination + ".txt"))) << e.destination;
            }
        }
    }
}

TEST(Maps, ThePortScrollsAndHoldsItsPeopleDoorsAndShip)
{
    // The first map file is the root port; being larger than the 600 by 480 screen is what makes
    // it scroll.
    LoadedMap davit = load(dataFiles::mapFiles[0], dataFiles::rootMapName);
    EXPECT_GT(davit.front.width, 600);
    EXPECT_GT(davit.front.height, 480);
    EXPECT_EQ(count(davit.map, "npc"), 6) << "five townspeople and the shop keeper";
    int doors = 0, ships = 0, scenery = 0;
    for (const MapEntry& e : davit.map.entries) {
        // These tests treat scene kind 1 as a door, 3 as a ship and 2 as the way out of an
        // interior; anything not an object or npc counts as scenery.
        doors += e.kind == "object" && e.sceneKind == 1;
        ships += e.kind == "object" && e.sceneKind == 3;
        scenery += e.kind != "object" && e.kind != "npc";
    }
    EXPECT_GE(doors, 2);
    EXPECT_EQ(ships, 1);
    EXPECT_GE(scenery, 1);
    // The player starts on screen: the camera starts at the map's corner.
    EXPECT_LT(davit.map.playerX, 600 - 30);
    // The margin of 30 is one figure cell, so the whole player figure lies inside the first
    // screen.
    EXPECT_LT(davit.map.playerY, 480 - 30);
}

TEST(Maps, EveryInteriorLeadsBackOut)
{
    // Index 0 is the outdoor port, so only the interiors from index 1 on need a way out.
    for (size_t i = 1; i < std::size(dataFiles::mapFiles); ++i) {
        MapDescription map = readMap(dataFiles::mapFiles[i]);
        bool exit = false;
        for (const MapEntry& e : map.entries) exit = exit || (e.kind == "object" && e.sceneKind == 2);
        EXPECT_TRUE(exit) << dataFiles::mapFiles[i];
    }
}

TEST(Maps, MasksAgreeWithTheirPictures)
{
    for (const char* path : dataFiles::mapFiles) {
        LoadedMap m = load(path, mapName(path));
        // Picture and mask must match in size, since a pixel of one is looked up at the same x, y
        // in the other.
        ASSERT_EQ(m.front.width, m.mask.width) << path;
        ASSERT_EQ(m.front.height, m.mask.height) << path;
        for (int y = 0; y < m.mask.height; ++y)
            for (int x = 0; x < m.mask.width; ++x) {
                Colour c = m.mask.at(x, y);
                // Magenta would be wall and foreground at once: the mask uses the four plain meanings only.
                ASSERT_TRUE(c == rgb(0, 0, 0) || c == rgb(255, 0, 0) || c == rgb(0, 0, 255) || c == rgb(255, 255, 255))
                    << path << " " << x << "," << y;
                // Water shows through magenta; nobody walks on it.
                if (m.front.at(x, y) == magenta) {
                    // Of the four allowed colours, a red of 255 leaves only red or white under
                    // water.
                    ASSERT_EQ(redOf(c), 255) << path << " water at " << x << "," << y;
                }
            }
        // Roofs, tree tops and awnings hide whoever walks behind them.
        if (std::string(path) == dataFiles::mapFiles[0]) {
            int front = 0;
            // A blue of 255 counts both blue and white mask pixels.
            for (Colour c : m.mask.pixels) front += blueOf(c) == 255;
            EXPECT_GT(front, 20000);
        }
    }
}

void expectReachable(const std::string& path, const MapDescription& map, const Image& mask)
{
    // Feet lie 15 pixels right of and 30 below a figure's top-left corner, the bottom middle of
    // its 30-pixel cell; the reach spreads out from the player's feet.
    Reach reach = reachableFeet(mask, map.playerX + 15, map.playerY + 30);
    for (const MapEntry& e : map.entries) {
        if (e.kind != "npc" && e.kind != "object") continue;
        int fx = e.x + 15, fy = e.y + 30;
        EXPECT_TRUE(canAddress(reach, fx, fy)) << path << ": nobody can reach " << e.name << " at " << e.x << "," << e.y;
        // Frozen townspeople are only checked for being reachable, not for standing on open
        // ground.
        if (e.kind == "npc" && !e.frozen) {
            EXPECT_TRUE(reach.near(fx, fy)) << path << ": " << e.name << " starts inside a wall";
        }
    }
}

TEST(Maps, ThePlayerCanWalkToEveryDoorShipAndTownsperson)
{
    for (const char* path : dataFiles::mapFiles) {
        LoadedMap m = load(path, mapName(path));
        expectReachable(path, m.map, m.mask);
    }
}

TEST(Maps, TheJustForFunPortsHoldTheirCrowds)
{
    Image mask;
    // Both crowd maps are checked against Davit's mask and must keep its objects and player start;
    // only their number of townspeople differs, 100 and 500.
    ASSERT_TRUE(readBmp(inRun(bitmapPath("DavitBehind.bmp")), &mask));
    MapDescription davit = readMap(dataFiles::mapFiles[0]);
    const int crowds[2] = {100, 500};
    for (int i = 0; i < 2; ++i) {
        MapDescription fun = readMap(dataFiles::funMaps[i]);
        EXPECT_EQ(count(fun, "npc"), crowds[i]) << dataFiles::funMaps[i];
        EXPECT_EQ(count(fun, "object"), count(davit, "object"));
        EXPECT_EQ(fun.playerX, davit.playerX);
        expectReachable(dataFiles::funMaps[i], fun, mask);
    }
}

}  // namespace
