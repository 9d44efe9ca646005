/*
 * Tests the heading maths and ship movement with worked positions. foldHeading splits an angle
 * into a quadrant and a table index, and stepAlong moves by sin and minus cos, so heading 0 is up
 * the screen and 90 is right. The tests also cover how headings wrap and steer, how ships are held
 * at the edges and how points turn about the ship's centre. They check the bounce that undoes a
 * turn and where setUpShips places each fleet. Fixture tests call placeFleet first, which puts the
 * player at (200, 300) heading 0.
 */
#include "naval_fixture.h"

#include "heading.h"
#include "keys.h"
#include "sailing.h"

#include <allegro.h>

#include <cmath>
#include <vector>

namespace {
TEST(HeadingFold, QuadrantsAndBoundsFollowTheStrictTests)
{
    struct Case {
        double angle;
        int quadrant;
        int index;
    };
    // Exact multiples of 90 fail every strict test and stay in quadrant 1 with the angle as index;
    // otherwise the index is the truncated distance to 0, 180 or 360 on that side: 45.7 → 45,
    // 100.5 → 79, 200 → 20, 300 → 60, 359.7 → 0.
    const Case cases[] = {{0, 1, 0},      {45.7, 1, 45},   {90, 1, 90},     {100.5, 4, 79},
                          {180, 1, 180},  {200, 3, 20},    {270, 1, 270},   {300, 2, 60},
                          {359.7, 2, 0},  {360, 1, 360}};
    for (const Case& c : cases) {
        HeadingFold fold = foldHeading(c.angle);
        EXPECT_EQ(fold.quadrant, c.quadrant) << c.angle;
        EXPECT_EQ(fold.index, c.index) << c.angle;
    }
}

TEST(HeadingFold, AStepGoesAlongSinAndMinusCos)
{
    fillTables();
    // Every 15 degrees is checked, both ends of the circle included.
    for (int angle = 0; angle <= 360; angle += 15) {
        double x = 0, y = 0;
        stepAlong(angle, 10, x, y);
        EXPECT_NEAR(x, 10 * std::sin(angle / degreesPerRadian), 1e-9) << angle;
        EXPECT_NEAR(y, -10 * std::cos(angle / degreesPerRadian), 1e-9) << angle;
    }
}

TEST(HeadingFold, TurnedHeadingsWrapIntoTheCircle)
{
    // Only headings outside 0 to 360 change: 360 is subtracted or added, and 360 and 0 themselves
    // stay as they are.
    EXPECT_EQ(wrapHeading(-1), 359);
    EXPECT_EQ(wrapHeading(-2), 358);
    EXPECT_EQ(wrapHeading(361), 1);
    EXPECT_EQ(wrapHeading(360), 360);
    EXPECT_EQ(wrapHeading(0), 0);
}

class SailingTest : public NavalTest {};

TEST_F(SailingTest, SteeringRightPassesThrough360AndLeftSkipsIt)
{
    placeFleet(1);
    std::vector<double> seen;
    world.player.heading = 359;
    key[KEY_RIGHT] = 1;
    // One degree a frame to the right from 359 gives 360 as its own step, then 0, then 1.
    for (int i = 0; i < 3; ++i) {
        steerPlayer(world.player);
        seen.push_back(world.player.heading);
    }
    key[KEY_RIGHT] = 0;
    EXPECT_EQ(seen, (std::vector<double>{360, 0, 1}));

    seen.clear();
    key[KEY_LEFT] = 1;
    // Turning left from 1 gives 0 and then 359, never 360.
    for (int i = 0; i < 2; ++i) {
        steerPlayer(world.player);
        seen.push_back(world.player.heading);
    }
    key[KEY_LEFT] = 0;
    EXPECT_EQ(seen, (std::vector<double>{0, 359}));
}

TEST_F(SailingTest, BothArrowsInOneFrameTurnLeftThenRight)
{
    placeFleet(1);
    key[KEY_LEFT] = key[KEY_RIGHT] = 1;
    world.player.heading = 10;
    steerPlayer(world.player);
    EXPECT_EQ(world.player.heading, 10);
    world.player.heading = 0;
    steerPlayer(world.player);
    EXPECT_EQ(world.player.heading, 360);  // 0 -> 359 on the left, then 360 on the right
    key[KEY_LEFT] = key[KEY_RIGHT] = 0;
}

TEST_F(SailingTest, SailingUpFromTheStartStopsAtTheTopWithoutTurning)
{
    placeFleet(1);
    EXPECT_EQ(world.player.x, 200);
    EXPECT_EQ(world.player.y, 300);
    // At one pixel a frame, 299 frames bring y from 300 to 1.
    for (int frame = 1; frame <= 299; ++frame) steerPlayer(world.player);
    EXPECT_NEAR(world.player.y, 1, 1e-9);
    // These three frames would pass the top, but y is held at 0, with x and heading unchanged.
    steerPlayer(world.player);
    steerPlayer(world.player);
    steerPlayer(world.player);
    EXPECT_EQ(world.player.y, 0);
    EXPECT_NEAR(world.player.x, 200, 1e-9);
    EXPECT_EQ(world.player.heading, 0);
}

TEST_F(SailingTest, HeadingsDownAndLeftMoveStraight)
{
    placeFleet(1);
    for (double heading : {180.0, 270.0}) {
        // A copy, so the player in the world is left as placeFleet made it.
        ShipRecord ship = world.player;
        ship.x = 200;
        ship.y = 200;
        ship.speed = 3;
        ship.heading = heading;
        setHullPoints(ship, Hull::player);
        // At speed 3, heading 180 adds 3 to y and heading 270 takes 3 off x.
        stepShip(ship, ship.speed);
        if (heading == 180) {
            EXPECT_NEAR(ship.x, 200, 1e-9);
            EXPECT_NEAR(ship.y, 203, 1e-9);
        } else {
            EXPECT_NEAR(ship.x, 197, 1e-9);
            EXPECT_NEAR(ship.y, 200, 1e-9);
        }
        EXPECT_NEAR(ship.points[0].x - ship.x, 38, 1e-9);  // points move with the ship
        EXPECT_EQ(ship.heading, heading);
    }
}

TEST_F(SailingTest, TheRightEdgeHoldsTheShipWhileItStillTurns)
{
    placeFleet(1);
    world.player.x = 549;
    world.player.y = 200;
    world.player.heading = 90;
    key[KEY_LEFT] = 1;
    // Five left turns take 90 down to 85, while x stays held at seaWidth - 50 the whole time.
    for (int i = 0; i < 5; ++i) steerPlayer(world.player);
    key[KEY_LEFT] = 0;
    EXPECT_EQ(world.player.x, seaWidth - 50);
    EXPECT_EQ(world.player.heading, 85);
}

TEST_F(SailingTest, RotatePointTurnsClockwiseAboutTheCentre)
{
    ShipRecord ship;
    ship.x = 100;
    ship.y = 100;
    struct Case {
        double heading, px, py, ex, ey;
    };
    // Centre (138, 130): the bow tip 32 above it; a point to its left.
    const Case cases[] = {
        {0, 138, 98, 138, 98},     {90, 138, 98, 170, 130},  {180, 138, 98, 138, 162},
        {270, 138, 98, 106, 130},  {90, 118, 130, 138, 110}, {45, 148, 130, 145.0710678, 137.0710678},
        {90, 128, 120, 148, 120},  {30, 138, 130, 138, 130},
    };
    // Each point turns clockwise by the heading about (ship.x + 38, ship.y + 30). At 45, the point
    // 10 right of centre goes to 138 + 10 cos 45 = 145.07 and 130 + 10 sin 45 = 137.07.
    for (const Case& c : cases) {
        ship.heading = c.heading;
        HullPoint point{c.px, c.py};
        rotatePoint(point, 38, 30, ship);
        EXPECT_NEAR(point.x, c.ex, 1e-6) << c.heading << " " << c.px << "," << c.py;
        EXPECT_NEAR(point.y, c.ey, 1e-6) << c.heading << " " << c.px << "," << c.py;
    }
}

TEST_F(SailingTest, ABounceStepsBackTwiceTheSpeedAndUndoesTheLastTurn)
{
    placeFleet(1);
    ShipRecord& enemy = world.enemies[0];
    enemy.x = 300;
    enemy.y = 200;
    enemy.heading = 91;  // had just turned right by 1 from 90
    enemy.lastTurn = 2;
    enemy.speed = 2;
    // The step back is 2 × speed = 4 along the heading before the undo, 91, and only then does the
    // heading go back to 90.
    bounceShip(enemy);
    EXPECT_EQ(enemy.heading, 90);
    EXPECT_NEAR(enemy.x, 300 - 4 * std::sin(91 / degreesPerRadian), 1e-9);
    EXPECT_NEAR(enemy.y, 200 + 4 * std::cos(91 / degreesPerRadian), 1e-9);

    struct Case {
        int lastTurn;
        double before, after;
    };
    // lastTurn 1 adds 1 and 3 adds 2, while 2 takes off 1 and 4 takes off 2, wrapping so that 1 →
    // 359 and 359 → 1; 0 leaves the heading alone.
    const Case cases[] = {{1, 10, 11}, {3, 10, 12}, {4, 1, 359}, {3, 359, 1}, {0, 42, 42}};
    for (const Case& c : cases) {
        enemy.heading = c.before;
        enemy.lastTurn = c.lastTurn;
        bounceShip(enemy);
        EXPECT_EQ(enemy.heading, c.after) << c.lastTurn << " from " << c.before;
    }
}

TEST_F(SailingTest, SetUpPlacesFleetsAsTheBattleAlwaysDid)
{
    placeFleet(3);
    EXPECT_EQ(world.enemies[0].x, 100);
    EXPECT_EQ(world.enemies[0].y, 400);
    EXPECT_EQ(world.enemies[1].x, 100);
    EXPECT_EQ(world.enemies[2].x, 200);
    EXPECT_EQ(world.enemies[2].y, 200);

    // Larger fleets spread further out: with 7, enemy 1 is at x 480 − 90 × 6 = −60.
    placeFleet(7);
    EXPECT_EQ(world.enemies[1].x, 480 - 90 * 6);
    EXPECT_EQ(world.enemies[1].y, 100);
    EXPECT_EQ(world.enemies[6].x, 600);

    // With 9, enemy 1 is at (480 − 720, 600 − 720) = (−240, −120) and enemy 8 at (800, 800), all
    // outside the sea.
    placeFleet(9);
    EXPECT_EQ(world.enemies[1].x, 480 - 90 * 8);
    EXPECT_EQ(world.enemies[1].y, 600 - 90 * 8);
    EXPECT_EQ(world.enemies[8].x, 800);
    EXPECT_EQ(world.enemies[8].y, 800);
    // Outside the sea at the start, pulled in by the first clamp.
    clampToSea(world.enemies[8]);
    EXPECT_EQ(world.enemies[8].x, 550);
    EXPECT_EQ(world.enemies[8].y, 430);
}

TEST_F(SailingTest, SetUpTakesTheGunsFromTheFleetButEnemiesStartAt100)
{
    // fleet[0] feeds the player, fleet[1] enemy 0 and fleet[2] enemy 1.
    ShipRecord fleet[3] = {defaultShip(), defaultShip(), defaultShip()};
    fleet[0].speed = 2;
    fleet[1].hull = 400;
    fleet[1].aim = 3;
    fleet[1].reload = 1;
    fleet[2].boardingLevel = 7;
    world.player.lastPrompt = 33;
    world.enemies[0].avoidTimer = 12;
    setUpShips(world.player, world.enemies, fleet, 2);
    EXPECT_EQ(world.player.speed, 2);
    // Both hulls come out at 100, whatever the fleet's value; fleet[1].hull = 400 has no effect.
    EXPECT_EQ(world.player.hull, 100);
    EXPECT_EQ(world.enemies[0].hull, 100);
    EXPECT_EQ(world.enemies[0].aim, 3);
    EXPECT_EQ(world.enemies[0].reload, 1);
    EXPECT_EQ(world.enemies[1].boardingLevel, 7);
    // Fields the set-up does not name carry over from the previous battle.
    EXPECT_EQ(world.player.lastPrompt, 33);
    EXPECT_EQ(world.enemies[0].avoidTimer, 12);
}
}
