/*
 * Drives the town loop on maps written by the fixture: walking speed and screen edges, view
 * scrolling, walls that block one axis, drawing order by feet, choice of whom to address, the
 * colour keys, and the quit path when a water video is missing. Some tests call runTown with
 * scripted key holds and end it with Esc through the fake menu. Others set key[] directly and call
 * townPass through runPasses, after drawing the collision bitmap themselves with prepareCollision.
 */
#include "town_fixture.h"

#include "engine.h"
#include "keys.h"
#include "messages.h"
#include "named_colours.h"
#include "sprite.h"
#include "story.h"
#include "town_draw.h"
#include "town_loop.h"

#include <allegro.h>

using TownLoopTest = TownTest;

namespace {
// The red wall of a mask: every pixel whose colour the function marks.
int wallAtColumn(int x, int wallX) { return x >= wallX ? makecol(255, 0, 0) : makecol(0, 0, 0); }
}

TEST_F(TownLoopTest, PlayerWalksAbout120PixelsASecondUntilTheScreensEdge)
{
    writeMap("Room", 600, 480, "Room\n100\n200\n");
    ASSERT_TRUE(startGame("Room"));
    // Esc pressed at 1000 ms reaches the fake menu, which quits because menuQuits is true, so
    // runTown returns.
    scriptKeyHold(KEY_RIGHT, 0, 1000);
    scriptKeyHold(KEY_ESC, 1000, 1050);
    runTown(*game->town, *game);
    EXPECT_GE(player->x, 100 + 110);
    EXPECT_LE(player->x, 100 + 130);
    EXPECT_EQ(menusOpened, 1);

    // A map exactly the view's size never scrolls: the player walks to the
    // edge of the screen, where the feet's probe meets the mask's edge.
    TearDown();
    // Running TearDown and SetUp by hand gives the second case a fresh directory, fresh services
    // and a new game.
    SetUp();
    writeMap("Room", 600, 480, "Room\n300\n200\n");
    ASSERT_TRUE(startGame("Room"));
    scriptKeyHold(KEY_RIGHT, 0, 5000);
    scriptKeyHold(KEY_DOWN, 0, 5000);
    scriptKeyHold(KEY_ESC, 5000, 5050);
    runTown(*game->town, *game);
    EXPECT_EQ(game->town->cameraX, 0);
    EXPECT_EQ(game->town->cameraY, 0);
    EXPECT_EQ(player->x, 600 - 17 - 15 + 2);
    EXPECT_EQ(player->y, 480 - 2 - 30 + 2);
}

TEST_F(TownLoopTest, ViewScrollsUnderThePlayerUntilTheMapsEdge)
{
    writeMap("Wide", 1000, 800, "Wide\n280\n240\n");
    ASSERT_TRUE(startGame("Wide"));
    TownMap& map = *game->town;
    prepareCollision(map);
    runPasses(map, 2);  // no step is due at clock 0; the next one finds the feet
    key[KEY_RIGHT] = 1;
    runPasses(map, 20);
    EXPECT_EQ(player->x, 300);  // walked to the middle, then the map moved
    // The first 10 passes walk the player from 280 to the middle at 300; the next 10 scroll the
    // camera by 2 each, 2 × (20 − 10) = 20.
    EXPECT_EQ(map.cameraX, 2 * (20 - 10));
    runPasses(map, 400);
    // The camera stops at 1000 − 600 = 400, the map width less the view width; after that the
    // player walks on toward the right edge.
    EXPECT_EQ(map.cameraX, 400);
    EXPECT_EQ(player->x, 985 - 400 - 15);
    key[KEY_RIGHT] = 0;
    key[KEY_LEFT] = 1;
    runPasses(map, 600);
    EXPECT_EQ(map.cameraX, 0);
    EXPECT_EQ(player->x, 0);  // the probe stops at the left edge
    key[KEY_LEFT] = 0;
    key[KEY_UP] = 1;
    runPasses(map, 200);
    EXPECT_EQ(map.cameraY, 0);
    EXPECT_EQ(player->y, 0);  // feet stay in row 30 and below
}

TEST_F(TownLoopTest, WallsStopTheAxisTheyBlockOnly)
{
    // Every column from 200 rightwards is red on the mask.
    writeMap("Walled", 600, 480, "Walled\n100\n100\n", [](int x, int) { return wallAtColumn(x, 200); });
    ASSERT_TRUE(startGame("Walled"));
    prepareCollision(*game->town);
    runPasses(*game->town, 2);
    key[KEY_RIGHT] = 1;
    key[KEY_DOWN] = 1;
    runPasses(*game->town, 60);
    // Right stops at 200 − 17 − 15 = 168, since the probe is 17 ahead of the feet and the feet are
    // 15 right of x; down is free, so 60 passes of 2 pixels add 120 to y.
    EXPECT_EQ(player->x, 200 - 17 - 15);
    EXPECT_EQ(player->y, 100 + 120);
}

TEST_F(TownLoopTest, FiguresWithLowerFeetAreDrawnLater)
{
    writeMap("Order", 600, 480, mapText("Order", 100, 100, {npcEntry("Mira", 110, 105)}));
    ASSERT_TRUE(startGame("Order"));
    TownMap& map = *game->town;
    // The second node is Mira; startGame added the player's node first.
    auto* mira = static_cast<Sprite*>(static_cast<MapSprite*>(map.figures->link->data));
    player->frameY = 0;
    mira->frameY = 60;
    map.figures->iKey = 130;        // player's feet
    map.figures->link->iKey = 135;  // Mira's
    WaterVideos none;
    drawTown(map, none);
    // Sheet colours from the fixture for column 1: red 1 × 80 + 10 = 90, with green 2 × 40 + 10 =
    // 90 for Mira's row 60 and 10 for the player's row 0.
    int miraColour = makecol(30 / 30 * 80 + 10, 60 / 30 * 40 + 10, 77);
    int playerColour = makecol(30 / 30 * 80 + 10, 0 / 30 * 40 + 10, 77);
    // Mira's feet are lower, so she is drawn after the player and covers the overlap at x 115.
    EXPECT_EQ(screenPixel(115, 110), miraColour);
    EXPECT_EQ(screenPixel(105, 110), playerColour);
    map.figures->iKey = 140;  // the player's feet now lower
    map.figures = sortByIntKey(map.figures);
    drawTown(map, none);
    // With the player's feet now lower, the player is drawn last and covers the same pixel.
    EXPECT_EQ(screenPixel(115, 110), playerColour);
}

namespace {
// One case: the player's facing, the crate's feet relative to the player's, and whether the crate
// becomes the target.
struct Placement {
    int facing;
    int dx, dy;  // the figure's feet from the player's
    bool addressed;
};
}

TEST_F(TownLoopTest, AddressesTheNearestFigureInFrontWithin70Pixels)
{
    // The crate starts at 0, 0; each case moves its feet relative to the player's feet at 315,
    // 270.
    writeMap("Square", 600, 480, mapText("Square", 300, 240, {objectEntry("Crate", 0, 0, "", 0)}));
    ASSERT_TRUE(startGame("Square"));
    TownMap& map = *game->town;
    Sprite* crate = static_cast<MapSprite*>(map.figures->link->data);
    // Facing 1 accepts an x offset strictly within half the player's width, 15, and facing 3 a y
    // offset within 5; diagonals need both offsets on the right side; the distance must be under
    // 70, so 69 passes and 70 fails; facing 0 never addresses anyone.
    const Placement cases[] = {
        {1, 0, 40, true},   {1, 15, 40, false}, {1, 14, 40, true},  {1, 0, -40, false},
        {2, 0, -40, true},  {2, 0, 40, false},  {3, 40, 4, true},   {3, 40, 5, false},
        {3, -40, 0, false}, {4, -40, -4, true}, {5, 60, 30, true},  {5, 69, 1, true},
        {5, 70, 1, false},  {6, -30, 30, true}, {7, 30, -30, true}, {8, -30, -30, true},
        {8, 30, -30, false}, {0, 0, 10, false},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << " at " << c.dx << "," << c.dy);
        player->facing = c.facing;
        player->footX = 315;
        player->footY = 270;
        crate->footX = 315 + c.dx;
        crate->footY = 270 + c.dy;
        // Cleared so each case starts without a target; the crate is an object, so no conversation
        // opens.
        map.target = nullptr;
        addressNearest(map, *game);
        EXPECT_EQ(map.target == crate, c.addressed);
    }
}

TEST_F(TownLoopTest, ColourKeysChangeTheDialogueWindowWithinLimits)
{
    writeMap("Room", 600, 480, "Room\n100\n200\n");
    ASSERT_TRUE(startGame("Room"));
    TownMap& map = *game->town;
    // After three passes red and green sit at their limits, 255 and 0, while the shade step falls
    // from 0.0055 only once, because 0.0045 is no longer above 0.005.
    map.window.red = 254;
    map.window.green = 1;
    map.window.shadeStep = 0.0055f;
    key[KEY_R] = 1;
    key[KEY_H] = 1;
    key[KEY_A] = 1;
    runPasses(map, 3);
    EXPECT_EQ(map.window.red, 255);
    EXPECT_EQ(map.window.green, 0);
    EXPECT_NEAR(map.window.shadeStep, 0.0045f, 1e-6);
}

TEST_F(TownLoopTest, AMissingWaterVideoEndsTheGameAfterItsMessage)
{
    writeMap("Room", 600, 480, "Room\n100\n200\n");
    ASSERT_TRUE(startGame("Room"));
    // With one water video gone, runTown quits before entering its loop and leaves exactly one
    // message.
    std::remove("Game Data/AVI/SmallWater3.avi");
    runTown(*game->town, *game);
    EXPECT_EQ(game->quit, 1);
    ASSERT_EQ(recordedMessages().size(), 1u);
    EXPECT_EQ(recordedMessages()[0], "Error opening ./Game Data/AVI/SmallWater3.avi");
}
