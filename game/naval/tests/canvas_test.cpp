/*
 * Checks the pre-rotated ship strips, the silhouette strips and the loading bar that buildStrips
 * produces. It also checks how drawCanvas paints silhouettes and bow lines, which touchedShip then
 * reads. Ship colour k marks fleet index k: 0 for the player and k + 1 for enemies[k]. framesEqual
 * compares two frames of a strip, which lie side by side, each one ship width wide.
 */
#include "naval_fixture.h"

#include "canvas_colours.h"
#include "collision_canvas.h"
#include "heading.h"
#include "sailing.h"
#include "ship_strips.h"

#include <allegro.h>

namespace {
class CanvasTest : public NavalTest {};

// Frame k spans columns k * width to k * width + width - 1. The comparison covers the strip's full
// height and stops at the first differing pixel.
bool framesEqual(BITMAP* strip, int width, int a, int b)
{
    for (int y = 0; y < strip->h; ++y)
        for (int x = 0; x < width; ++x)
            if (getpixel(strip, a * width + x, y) != getpixel(strip, b * width + x, y)) return false;
    return true;
}

TEST_F(CanvasTest, StripFramesFollowTheWholeDegreesOfTheHeading)
{
    placeFleet(1);
    buildStrips();
    BITMAP* strip = world.strips.enemy;
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->w, testShipWidth * stripWidths);
    EXPECT_EQ(stripFrame(359.7), 359);
    EXPECT_EQ(stripFrame(360), 360);
    EXPECT_TRUE(framesEqual(strip, testShipWidth, 0, 1)) << "degrees 0 and 1 share Allegro's angle 0";
    EXPECT_TRUE(framesEqual(strip, testShipWidth, 0, 360));
    EXPECT_FALSE(framesEqual(strip, testShipWidth, 0, 90));
    // The silhouette strips paint the ship in its own colour, the rest mask.
    BITMAP* silhouette = world.enemies[0].silhouette;
    EXPECT_EQ(getpixel(silhouette, 39, 25), shipColour(1));
    EXPECT_EQ(getpixel(silhouette, 5, 25), colourMask);
    EXPECT_EQ(getpixel(world.strips.playerSilhouette, 39, 25), shipColour(0));
}

// Building nine enemy strips must leave the bar's fill ending at x 470 on row 340. Pixel 471 is
// the grey inner frame, 472 is white and 473 is grey again. Each enemy k gets its silhouette in
// colour k + 1.
TEST_F(CanvasTest, TheLoadingBarEndsAt470ForNineShips)
{
    placeFleet(9);
    clear_to_color(screen, makecol(0, 0, 0));
    buildStrips();
    int grey = makecol(204, 204, 204);
    EXPECT_EQ(screenPixel(150, 340), grey);
    EXPECT_EQ(screenPixel(470, 340), grey);
    EXPECT_EQ(screenPixel(471, 340), grey) << "the inner frame";
    EXPECT_EQ(screenPixel(472, 340), makecol(255, 255, 255));
    EXPECT_EQ(screenPixel(473, 340), grey);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(getpixel(world.enemies[k].silhouette, 39, 25), shipColour(k + 1));
}

// enemies[1] and the player keep their placed positions, and each silhouette is found 39 right and
// 25 down of its ship. A disabled enemy with hull 0 stays painted, but a player with hull 0 is
// left off. enemies[0]'s bow tip sits at (437, 98), so its bow line runs from y 95 up to y 58,
// with rows 96 and 57 left as sea.
TEST_F(CanvasTest, TheCanvasHoldsSilhouettesAndBowLinesOnSea)
{
    placeFleet(2);
    buildStrips();
    world.enemies[0].x = 400;
    world.enemies[0].y = 100;
    world.enemies[0].hull = 0;  // disabled ships stay on the canvas
    setHullPoints(world.enemies[0], Hull::enemy);
    drawCanvas(world);
    EXPECT_EQ(pixel(world.canvas, 439, 125), shipColour(1));
    EXPECT_EQ(pixel(world.canvas, 139, 125), shipColour(2));
    EXPECT_EQ(pixel(world.canvas, 237, 325), shipColour(0));
    // Bow lines from 3 to 40 speeds ahead of the bow tip (437, 98).
    EXPECT_EQ(pixel(world.canvas, 437, 95), colourBowLine);
    EXPECT_EQ(pixel(world.canvas, 437, 58), colourBowLine);
    EXPECT_EQ(pixel(world.canvas, 437, 96), colourSea);
    EXPECT_EQ(pixel(world.canvas, 437, 57), colourSea);
    EXPECT_EQ(pixel(world.canvas, 5, 5), colourSea);

    world.player.hull = 0;
    drawCanvas(world);
    EXPECT_EQ(pixel(world.canvas, 237, 325), colourSea) << "a lost ship leaves the canvas";
}

// The player's bow inside enemies[1]'s hull returns 2, that enemy's fleet colour index. The
// enemy's own points meet only its own hull and sea, so it returns colourUntouched. Moved to (299,
// 100), the player lies by enemies[1]'s bow line at (337, 170), and the line does not count as a
// touch.
TEST_F(CanvasTest, ABowTouchesHullsButNotBowLinesNorItsOwnHull)
{
    placeFleet(2);
    buildStrips();
    ShipRecord& enemy = world.enemies[1];
    enemy.x = 300;
    enemy.y = 200;
    setHullPoints(enemy, Hull::enemy);
    ShipRecord& player = world.player;
    // The player's bow tip (38, -2) just inside the enemy's hull.
    player.x = 300;
    player.y = 240;
    setHullPoints(player, Hull::player);
    drawCanvas(world);
    EXPECT_EQ(touchedShip(world, 0, player), 2);
    EXPECT_EQ(touchedShip(world, 2, enemy), colourUntouched) << "its own hull and the sea";

    // Sailing along another ship's bow line is no touch.
    player.x = 299;
    player.y = 100;
    setHullPoints(player, Hull::player);
    drawCanvas(world);
    EXPECT_EQ(pixel(world.canvas, 337, 170), colourBowLine);
    EXPECT_EQ(touchedShip(world, 0, player), colourUntouched);
}

// The whole canvas is filled with colour 1, so only the bounds check can make a read come back
// untouched. At x -60 the hull points lie off the sea and none is read; at x 10 they fall inside
// and return 1.
TEST_F(CanvasTest, PointsOutsideTheSeaAreNotRead)
{
    placeFleet(1);
    clear_to_color(world.canvas, shipColour(1));
    ShipRecord& player = world.player;
    player.x = -60;
    player.y = 200;
    setHullPoints(player, Hull::player);
    EXPECT_EQ(touchedShip(world, 0, player), colourUntouched);
    player.x = 10;
    setHullPoints(player, Hull::player);
    EXPECT_EQ(touchedShip(world, 0, player), 1);
}
}
