/*
 * Checks enemy steering and gunnery: probeAhead's look ahead from the bow shoulders, enemyThink's
 * switch between chasing and matching the player, chasePlayer's bearing, obstacle avoidance, and
 * enemyGunnery's fire decision. EnemyTest places one enemy on an all-sea canvas, paints obstacles
 * with rectfill, and clears the canvas again between steps. enemyAt places enemies[0] and
 * recomputes its hull points, so it is called after every move. GunneryTest adds running timers
 * and a clock 20 s on, with the enemy and player placed so the right broadside's middle ball
 * crosses the player's aim point.
 */
#include "naval_fixture.h"

#include "battle_clock.h"
#include "canvas_colours.h"
#include "cannon_fire.h"
#include "clock.h"
#include "collision_canvas.h"
#include "enemy_behaviour.h"
#include "sailing.h"

#include <allegro.h>

#include <vector>

namespace {
class EnemyTest : public NavalTest {
protected:
    void SetUp() override
    {
        NavalTest::SetUp();
        placeFleet(1);
        clear_to_color(world.canvas, colourSea);
    }

    // Returns enemies[0] itself, so a reference a test took earlier stays valid after later calls.
    ShipRecord& enemyAt(double x, double y, double heading = 0)
    {
        ShipRecord& enemy = world.enemies[0];
        enemy.x = x;
        enemy.y = y;
        enemy.heading = heading;
        setHullPoints(enemy, Hull::enemy);
        return enemy;
    }
};

// probeAhead returns 0 for clear water, 1 when the right shoulder meets something first and 2 for
// the left. Another ship's colour and a bow line both count, but a ship lying across the hull
// behind the shoulders (y 320, with the enemy at y 300) is not seen.
TEST_F(EnemyTest, TheProbeReportsTheShoulderThatMeetsSomethingFirst)
{
    ShipRecord& enemy = enemyAt(300, 300);
    EXPECT_EQ(probeAhead(world, enemy), 0);
    // Right shoulder (point 10) is at x = 351, the left (point 9) at x = 326.
    rectfill(world.canvas, 349, 270, 353, 272, shipColour(3));
    EXPECT_EQ(probeAhead(world, enemy), 1);
    clear_to_color(world.canvas, colourSea);
    rectfill(world.canvas, 324, 270, 328, 272, colourBowLine);
    EXPECT_EQ(probeAhead(world, enemy), 2);
    clear_to_color(world.canvas, colourSea);
    rectfill(world.canvas, 324, 320, 360, 322, shipColour(0));
    EXPECT_EQ(probeAhead(world, enemy), 0) << "behind the shoulders";
}

TEST_F(EnemyTest, TheSeaEdgeIsNoObstacleOnceTheProbeSawSea)
{
    // Sailing up at y = 0: the shoulders start inside, read sea, then leave.
    ShipRecord& enemy = enemyAt(300, 0);
    EXPECT_EQ(probeAhead(world, enemy), 0);
    // A shoulder whose very first step lies outside reports at once.
    enemy = enemyAt(300, -12);
    // The shoulder outside at y -12 is reported as 1, the right one.
    EXPECT_EQ(probeAhead(world, enemy), 1);
}

// The player stays at (200, 300). Beyond 75 px the enemy chases (mode 1); at 75 px it matches
// (mode 2), turning one degree toward the player's heading or its reverse, whichever is nearer.
// From 50, heading 10 is 40 away, so 49; from 170, the reverse 190 is 20 away, so 171.
TEST_F(EnemyTest, ChaseBeyond75AndMatchAtOrWithin)
{
    world.player.heading = 10;
    ShipRecord& enemy = enemyAt(280, 300, 50);  // player at (200, 300): 80 px
    enemyThink(world, enemy);
    EXPECT_EQ(enemy.mode, 1);

    enemy = enemyAt(275, 300, 50);  // 75 px
    enemyThink(world, enemy);
    EXPECT_EQ(enemy.mode, 2);
    EXPECT_EQ(enemy.heading, 49) << "turning toward the player's heading 10";

    enemy = enemyAt(275, 300, 170);
    enemyThink(world, enemy);
    EXPECT_EQ(enemy.heading, 171) << "turning toward the reverse, 190";
}

// The enemy turns one degree the shorter way toward the bearing and holds when they are equal. For
// example, 10 to 9 for bearing 315 crosses 0, 300 to 299 for 135 goes 165 down against 195 up, and
// 350 to 351 for 0 wraps past 360.
TEST_F(EnemyTest, ChaseBearingsFollowTheGamesFormula)
{
    struct Case {
        double playerX, playerY, heading, bearing, after;
    };
    // Enemy at (300, 300). Player left (dx < 0, dy = 0): bearing 0.
    const Case cases[] = {
        {100, 300, 10, 0, 9},     {100, 300, 0, 0, 0},      {400, 200, 10, 45, 11},
        {200, 200, 10, 315, 9},   {200, 400, 350, 225, 349}, {400, 400, 300, 135, 299},
        {400, 400, 100, 135, 101}, {380, 300, 350, 0, 351},
    };
    for (const Case& c : cases) {
        world.player.x = c.playerX;
        world.player.y = c.playerY;
        ShipRecord& enemy = enemyAt(300, 300, c.heading);
        chasePlayer(enemy, world.player);
        EXPECT_NEAR(enemy.bearing, c.bearing, 1e-9) << c.playerX << "," << c.playerY;
        EXPECT_EQ(enemy.heading, c.after) << c.playerX << "," << c.playerY << " from " << c.heading;
    }
}

// An obstacle before the right shoulder, present only on the first frame, starts a left turn of 2
// degrees a frame that continues after the canvas is cleared. 0 becomes 358, and 46 frames give 0
// - 92 = 268. Avoiding is then still 1 with the timer at 0 and lastTurn 3, and the next think, far
// from the player at (500, 400), returns to the chase.
TEST_F(EnemyTest, AvoidanceTurns92DegreesOver46Frames)
{
    world.player.x = 500;
    world.player.y = 400;
    ShipRecord& enemy = enemyAt(200, 200, 0);
    rectfill(world.canvas, 249, 170, 253, 172, shipColour(2));  // ahead of the right shoulder
    std::vector<double> headings;
    for (int frame = 0; frame < 46; ++frame) {
        enemyThink(world, enemy);
        headings.push_back(enemy.heading);
        clear_to_color(world.canvas, colourSea);
    }
    EXPECT_EQ(headings.front(), 358);
    EXPECT_EQ(headings.back(), 268);
    EXPECT_EQ(enemy.avoiding, 1);
    EXPECT_EQ(enemy.avoidTimer, 0);
    EXPECT_EQ(enemy.lastTurn, 3);
    enemyThink(world, enemy);  // far from the player: back to the chase
    EXPECT_EQ(enemy.mode, 1);
    EXPECT_EQ(enemy.avoiding, 0);
}

// A wall before the left shoulder turns the enemy right 2 degrees a frame and records lastTurn 4.
// Forty-five more frames on clear water add 90, giving 91. The player at (230, 230) is then within
// 75 px, so the next think drops the avoidance and sails straight on at 91, moving right.
TEST_F(EnemyTest, ALeftShoulderObstacleTurnsRightAndNearbyAvoidanceEndsStraight)
{
    world.player.x = 230;
    world.player.y = 230;
    ShipRecord& enemy = enemyAt(200, 200, 359);
    rectfill(world.canvas, 220, 150, 228, 190, shipColour(2));
    enemyThink(world, enemy);
    EXPECT_EQ(enemy.heading, 1) << "359 becomes -1, then 1";
    EXPECT_EQ(enemy.lastTurn, 4);
    clear_to_color(world.canvas, colourSea);
    for (int frame = 0; frame < 45; ++frame) enemyThink(world, enemy);
    EXPECT_EQ(enemy.heading, 91);
    double x = enemy.x;
    enemyThink(world, enemy);  // within 75 px: the avoidance ends, sailing straight
    EXPECT_EQ(enemy.avoiding, 0);
    EXPECT_EQ(enemy.avoidSide, 0);
    EXPECT_EQ(enemy.heading, 91);
    EXPECT_GT(enemy.x, x);
}

class GunneryTest : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        startBattleTimers();
        advanceVirtualClock(20000);
        // The right broadside's middle ball (from point 15 at (346, 239),
        // heading 90) passes the player's aim point (438, 239).
        enemyAt(300, 200, 0);
        world.player.x = 400;
        world.player.y = 210;
        world.player.heading = 0;
        world.player.speed = 1;
    }
};

// With the right broadside's path through the aim point and the side reloaded, the three right
// balls fire, and each has flown once.
TEST_F(GunneryTest, APredictedHitFiresThatSide)
{
    ShipRecord& enemy = world.enemies[0];
    enemyGunnery(world, enemy, testShipWidth / 2, testShipHeight / 2);
    EXPECT_EQ(enemy.rightInFlight, 3);
    EXPECT_EQ(enemy.leftInFlight, 0);
    EXPECT_EQ(enemy.balls[0].age, 1) << "and the balls fly at once";
}

// Three balls already in flight on the right stop that side from firing, and the left is not fired
// instead, so no broadside is counted.
TEST_F(GunneryTest, ASideInFlightIsNotFiredAgainNorReplacedByTheOther)
{
    ShipRecord& enemy = world.enemies[0];
    enemy.rightInFlight = 3;
    enemyGunnery(world, enemy, testShipWidth / 2, testShipHeight / 2);
    EXPECT_EQ(enemy.broadsides, 0);
    EXPECT_EQ(enemy.leftInFlight, 0);
}

// A 6 px miss falls outside the default aim window; aim 7 widens the window to cover the miss, and
// one broadside fires.
TEST_F(GunneryTest, NoHitInsideTheAimWindowNoFire)
{
    ShipRecord& enemy = world.enemies[0];
    world.player.y = 216;  // aim point 6 px below the ball's path
    enemyGunnery(world, enemy, testShipWidth / 2, testShipHeight / 2);
    EXPECT_EQ(enemy.broadsides, 0);
    enemy.aim = 7;
    enemyGunnery(world, enemy, testShipWidth / 2, testShipHeight / 2);
    EXPECT_EQ(enemy.broadsides, 1);
}

// With reload 1 and the first shot at 20 000 ms, 1 s later is not more than the reload and does
// not fire, while 2 s later does. rightInFlight is cleared each time so only the reload decides.
TEST_F(GunneryTest, ReloadOneFiresAgainTwoSecondsLater)
{
    ShipRecord& enemy = world.enemies[0];
    enemy.reload = 1;
    enemyGunnery(world, enemy, testShipWidth / 2, testShipHeight / 2);
    ASSERT_EQ(enemy.broadsides, 1);
    enemy.rightInFlight = 0;
    setHullPoints(enemy, Hull::enemy);
    advanceVirtualClock(1000);
    enemyGunnery(world, enemy, testShipWidth / 2, testShipHeight / 2);
    EXPECT_EQ(enemy.broadsides, 1);
    enemy.rightInFlight = 0;
    advanceVirtualClock(1000);
    enemyGunnery(world, enemy, testShipWidth / 2, testShipHeight / 2);
    EXPECT_EQ(enemy.broadsides, 2);
}
}
