/*
 * Tests the map description text and the walking tools built on a mask. parseMap reads a map name,
 * a player position and entries whose length depends on their kind, and mapText writes the same
 * text back. reachableFeet floods the ground a figure's feet can reach from a start point, and
 * canAddress asks whether a point can be reached. crowdedMap copies townspeople onto reachable
 * ground, chosen by a seed.
 */
#include "town_maps.h"

#include "town_art.h"

#include <gtest/gtest.h>

namespace {

// Map name, player x and y, then three entries. The npc ends with a portrait, the object with a
// destination and a scene kind, and the gull with its sheet alone.
const char* twoEntries =
    "Test\n100\n120\n"
    "npc\nAnna\n40\n50\n200\n40\n0\n30\n30\n12\nAnna.bmp\nAnnaHead.bmp\n"
    "object\nDoor\n70\n80\n1000\n1000\n1\n30\n30\n1\nDoor.bmp\nInside\n1\n"
    "gull\nGull\n5\n6\n1000\n1000\n1\n30\n30\n1\nGull.bmp\n";

TEST(TownMaps, ParsesEveryKindAndWritesTheSameText)
{
    MapDescription map;
    std::string error;
    ASSERT_TRUE(parseMap(twoEntries, &map, &error)) << error;
    EXPECT_EQ(map.playerX, 100);
    ASSERT_EQ(map.entries.size(), 3u);
    EXPECT_EQ(map.entries[0].portrait, "AnnaHead.bmp");
    EXPECT_EQ(map.entries[1].destination, "Inside");
    EXPECT_EQ(map.entries[1].sceneKind, 1);
    EXPECT_EQ(map.entries[2].kind, "gull");
    // Writing the parsed map back must reproduce the input byte for byte.
    EXPECT_EQ(mapText(map), twoEntries);
}

TEST(TownMaps, NumbersAreReadLikeAtoiAndShortEntriesFail)
{
    MapDescription map;
    std::string error;
    // " 12px" reads as 12 and "abc" as 0, as atoi would. A map with no entries is accepted.
    ASSERT_TRUE(parseMap("T\n 12px\nabc\n", &map, &error));
    EXPECT_EQ(map.playerX, 12);
    EXPECT_EQ(map.playerY, 0);
    MapDescription cut;
    EXPECT_FALSE(parseMap("T\n1\n2\nnpc\nAnna\n40\n", &cut, &error));
    EXPECT_NE(error.find("line 4"), std::string::npos) << error;
}

// A 200 x 200 field split by a wall with one gap; water fills the bottom.
Image fieldWithWall(bool gap)
{
    // The wall is column x 100, the gap (when asked for) is rows 60 to 99, 40 pixels tall, and the
    // water is rows 170 to 199 across the whole width.
    Image mask(200, 200, maskFree);
    for (int y = 0; y < 200; ++y) mask.set(100, y, maskWall);
    if (gap)
        for (int y = 60; y < 100; ++y) mask.set(100, y, maskFree);
    for (int y = 170; y < 200; ++y)
        for (int x = 0; x < 200; ++x) mask.set(x, y, maskWall);
    return mask;
}

TEST(TownMaps, FeetReachOnlyWhatTheStepsCanReach)
{
    // Feet start at (40, 80) on the left of the wall.
    Reach closed = reachableFeet(fieldWithWall(false), 40, 80);
    EXPECT_TRUE(closed.at(40, 80));
    EXPECT_FALSE(closed.at(160, 80)) << "the wall separates the halves";
    EXPECT_FALSE(closed.at(40, 180)) << "feet stay out of the water";
    // Row 28 is inside the closed top 30 rows.
    EXPECT_FALSE(closed.at(40, 28)) << "the top 30 rows are closed";
    Reach open = reachableFeet(fieldWithWall(true), 40, 80);
    EXPECT_TRUE(open.at(160, 80)) << "a 40-pixel gap lets a 30-pixel figure through";
    // (160, 40) lies above the gap, yet is addressable in the open field.
    EXPECT_TRUE(canAddress(open, 160, 40));
    EXPECT_FALSE(canAddress(closed, 160, 150)) << "too far and walled off";
}

TEST(TownMaps, CrowdKeepsEveryoneAndAddsCopiesOnReachableGround)
{
    MapDescription map;
    std::string error;
    ASSERT_TRUE(parseMap(twoEntries, &map, &error));
    // The player is moved to (25, 50) on the left of the wall before crowding.
    map.playerX = 25, map.playerY = 50;
    Image mask = fieldWithWall(false);
    // The map is asked for 40 townsfolk with seed 9, while the parsed map holds a single npc,
    // Anna.
    MapDescription crowd = crowdedMap(map, mask, 40, 9);
    int townsfolk = 0;
    Reach reach = reachableFeet(mask, 40, 80);
    for (const MapEntry& e : crowd.entries) {
        if (e.kind != "npc") continue;
        ++townsfolk;
        EXPECT_EQ(e.name, "Anna");
        // The probe is the bottom centre of a 30-pixel figure, 15 right and 30 down from its
        // corner.
        EXPECT_TRUE(reach.near(e.x + 15, e.y + 30)) << e.x << "," << e.y;
    }
    EXPECT_EQ(townsfolk, 40);
    // 40 npcs plus the door and the gull: non-npc entries are neither copied nor dropped.
    EXPECT_EQ(crowd.entries.size(), 42u) << "the door and the gull stay";
    // A second call with the same seed must give the same text, so the crowd is deterministic.
    EXPECT_EQ(mapText(crowdedMap(map, mask, 40, 9)), mapText(crowd)) << "the same seed, the same crowd";
}

}  // namespace
