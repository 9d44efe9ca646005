/*
 * Checks broadside firing, ball flight and splashes, hit resolution against the collision canvas,
 * and the deflector, on a world with the player and two enemies. SetUp places the fleet, starts
 * the battle timers and moves the virtual clock 10 s on, so every side has reloaded. launch writes
 * an active ball straight into a slot and skips fireBroadside, so resolveBalls can be tested at
 * any position, angle and age. Tests that need ship silhouettes on the canvas call buildStrips
 * before drawCanvas.
 */
#include "naval_fixture.h"

#include "battle_clock.h"
#include "canvas_colours.h"
#include "cannon_fire.h"
#include "clock.h"
#include "collision_canvas.h"
#include "heading.h"
#include "sailing.h"

#include <allegro.h>

#include <cmath>

namespace {
class CannonTest : public NavalTest {
protected:
    void SetUp() override
    {
        NavalTest::SetUp();
        placeFleet(2);
        startBattleTimers();
        advanceVirtualClock(10000);  // past the first reload
    }

    // Resets the slot, then sets position, angle, age and side. It adds one to that side's
    // in-flight count so that spending the ball brings the count back down, as checked after a
    // hit.
    Cannonball& launch(ShipRecord& ship, int slot, double x, double y, double angle, int age, bool left = false)
    {
        Cannonball& ball = ship.balls[slot];
        ball = Cannonball();
        ball.active = 1;
        ball.fromLeft = left ? 1 : 0;
        ball.fromRight = left ? 0 : 1;
        ball.x = x;
        ball.y = y;
        ball.angle = angle;
        ball.age = age;
        (left ? ship.leftInFlight : ship.rightInFlight) += 1;
        return ball;
    }
};

// A right broadside fills slots 0–2 and a left one fills 3–5, and nextBall moves on by 3 and wraps
// from 9 to 0. At heading 300 the right slots get 300 + 100, 300 + 90 and 300 + 80, each less 360:
// 40, 30 and 20.
TEST_F(CannonTest, BroadsidesTakeSlotsZeroThreeSixInTurn)
{
    ShipRecord& player = world.player;
    player.heading = 300;
    ASSERT_TRUE(fireBroadside(player, Side::right));
    ASSERT_TRUE(fireBroadside(player, Side::left));
    EXPECT_EQ(player.nextBall, 6);
    EXPECT_EQ(player.broadsides, 2);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(player.balls[slot].active, 1) << slot;
    // Right side: aft port 16 gets heading + 100 (wrapped past 360).
    EXPECT_EQ(player.balls[0].angle, 40);
    EXPECT_EQ(player.balls[1].angle, 30);
    EXPECT_EQ(player.balls[2].angle, 20);
    EXPECT_EQ(player.balls[0].x, player.points[16].x);
    EXPECT_EQ(player.balls[2].y, player.points[14].y);
    // Left side: the fore port 11 gets heading + 100.
    EXPECT_EQ(player.balls[3].x, player.points[11].x);
    EXPECT_EQ(player.balls[3].angle, 40);
    EXPECT_EQ(player.balls[3].fromLeft, 1);
    EXPECT_EQ(player.leftInFlight, 3);
    EXPECT_EQ(player.rightInFlight, 3);

    // Both sides must be down and reloaded before they fire again.
    EXPECT_FALSE(fireBroadside(player, Side::right));
    // Clearing the in-flight count alone still fails, so the reload time is a separate gate. The
    // side fired at 10 000 ms may fire again only once more than 3 s have passed, here at 14 000.
    player.rightInFlight = 0;
    EXPECT_FALSE(fireBroadside(player, Side::right));  // same second
    advanceVirtualClock(3000);
    EXPECT_FALSE(fireBroadside(player, Side::right));  // 3 seconds are not more than 3
    advanceVirtualClock(1000);
    ASSERT_TRUE(fireBroadside(player, Side::right));
    EXPECT_EQ(player.balls[6].active, 1);
    EXPECT_EQ(player.nextBall, 9);
    player.rightInFlight = 0;
    advanceVirtualClock(4000);
    ASSERT_TRUE(fireBroadside(player, Side::right));
    EXPECT_EQ(player.nextBall, 3);  // 9 went back to 0 first
}

// At heading 0 the right middle ball (heading + 90) flies straight right at 2 px a frame: 80
// frames give 160 px, and the ball is still live at age 80.
TEST_F(CannonTest, ABallFlies160PixelsIn80FramesThenSplashes)
{
    ShipRecord& player = world.player;
    player.heading = 0;  // right side fires toward 80..100 degrees
    ASSERT_TRUE(fireBroadside(player, Side::right));
    Cannonball start = player.balls[1];  // heading + 90: straight right
    for (int frame = 0; frame < 80; ++frame) flyBalls(world, player);
    const Cannonball& ball = player.balls[1];
    EXPECT_EQ(ball.age, 80);
    EXPECT_NEAR(ball.x - start.x, 160, 1e-9);
    EXPECT_NEAR(ball.y - start.y, 0, 1e-9);
    EXPECT_EQ(player.rightInFlight, 3);

    int splashX = static_cast<int>(ball.x) + 1, splashY = static_cast<int>(ball.y) + 1;
    // The 81st flight spends all three right balls together, since they share an age. The splash
    // is painted one pixel right and down of the ball's truncated position.
    flyBalls(world, player);
    EXPECT_EQ(player.balls[1].active, 0);
    EXPECT_EQ(player.rightInFlight, 0);
    EXPECT_EQ(pixel(world.page, splashX, splashY), makecol(200, 220, 255));  // on the page being drawn
}

// The left broadside's middle ball moves 2 px left in one frame, the mirror of the right side's 2
// px right.
TEST_F(CannonTest, LeftBallsFlyTheOtherWay)
{
    ShipRecord& player = world.player;
    ASSERT_TRUE(fireBroadside(player, Side::left));
    Cannonball start = player.balls[1];
    flyBalls(world, player);
    EXPECT_NEAR(player.balls[1].x - start.x, -2, 1e-9);
}

// resolveBalls takes the index of the ship whose balls it checks: 0 for the player, or 1 for
// enemies[0] as in the next test. A ball of age 8 crosses the target unharmed. At age 9 it hits,
// taking the firer's damage 13 off the hull (100 to 87), spending the ball, zeroing rightInFlight
// and drawing the explosion. A boarded target takes no damage, but the ball is spent anyway.
TEST_F(CannonTest, HitsTakeTheFirersDamageOnceArmed)
{
    buildStrips();
    ShipRecord& player = world.player;
    ShipRecord& target = world.enemies[1];
    target.x = 300;
    target.y = 100;
    player.damage = 13;
    drawCanvas(world);
    // (x + 2, y) over the middle of the target's hull.
    launch(player, 0, 337, 125, 90, 8);
    resolveBalls(world, 0);
    EXPECT_EQ(target.hull, 100) << "a ball of 8 frames passes over";
    EXPECT_EQ(player.balls[0].active, 1);

    player.balls[0].age = 9;
    drawCanvas(world);  // the young ball painted itself over the hull
    resolveBalls(world, 0);
    EXPECT_EQ(target.hull, 87);
    EXPECT_EQ(player.balls[0].active, 0);
    EXPECT_EQ(player.rightInFlight, 0);
    EXPECT_EQ(pixel(world.page, 338, 126), makecol(255, 160, 0));  // the explosion

    target.hull = hullBoarded;
    drawCanvas(world);
    launch(player, 3, 337, 125, 90, 20);
    resolveBalls(world, 0);
    EXPECT_EQ(target.hull, hullBoarded);
    EXPECT_EQ(player.balls[3].active, 0) << "spent all the same";
}

// An enemy's own armed ball over its own hull counts as a hit: at age 5 the hull stays at 100, and
// at age 9 it drops to 90.
TEST_F(CannonTest, ABallTurningBackOnItsOwnShipDamagesIt)
{
    buildStrips();
    ShipRecord& enemy = world.enemies[0];
    enemy.x = 300;
    enemy.y = 300;
    drawCanvas(world);
    launch(enemy, 0, 337, 325, 270, 5);
    resolveBalls(world, 1);
    EXPECT_EQ(enemy.hull, 100);
    enemy.balls[0].age = 9;
    drawCanvas(world);
    resolveBalls(world, 1);
    EXPECT_EQ(enemy.hull, 90);
}

// The player is moved to (0, 400), away from the ball at (200, 200), and the shown page is cleared
// to (15, 15, 15). Each resolve then turns an armed ball by 90 degrees: 90 to 180 to 270, and 300
// to 390, which wraps to 30. At age 8 the ball keeps its angle and is drawn in (40, 40, 60) on
// both canvas and page.
TEST_F(CannonTest, TheDeflectorTurnsABallOncePerFrame)
{
    ShipRecord& player = world.player;
    player.x = 0;
    player.y = 400;
    drawCanvas(world);
    clear_to_color(world.shownPage, makecol(15, 15, 15));
    Cannonball& ball = launch(player, 0, 200, 200, 90, 9);
    resolveBalls(world, 0);
    EXPECT_EQ(ball.angle, 180);
    resolveBalls(world, 0);
    EXPECT_EQ(ball.angle, 270);
    ball.angle = 300;
    resolveBalls(world, 0);
    EXPECT_EQ(ball.angle, 30);  // past 360 wraps
    // A young ball does not glance, and a ball is drawn on canvas and page.
    ball.age = 8;
    resolveBalls(world, 0);
    EXPECT_EQ(ball.angle, 30);
    EXPECT_EQ(pixel(world.canvas, 201, 201), makecol(40, 40, 60));
    EXPECT_EQ(pixel(world.page, 201, 201), makecol(40, 40, 60));
}

// With the enemy's hull at 0, resolveBalls(world, 1) leaves its age-20 ball active and undrawn, so
// the canvas under it stays sea.
TEST_F(CannonTest, ADisabledShipNeitherResolvesNorDrawsItsBalls)
{
    ShipRecord& enemy = world.enemies[0];
    drawCanvas(world);
    launch(enemy, 0, 200, 200, 90, 20);
    enemy.hull = 0;
    resolveBalls(world, 1);
    EXPECT_EQ(pixel(world.canvas, 201, 201), colourSea);
    EXPECT_EQ(enemy.balls[0].active, 1);
}

// key[] is set by hand and cleared straight after. D fires the right broadside into slots 0–2 and
// A fires the left into 3–5, and each ball has flown once by the time firePlayerGuns returns.
TEST_F(CannonTest, PlayerGunsFireOnDAndA)
{
    key[KEY_D] = 1;
    key[KEY_A] = 1;
    firePlayerGuns(world);
    key[KEY_D] = key[KEY_A] = 0;
    EXPECT_EQ(world.player.rightInFlight, 3);
    EXPECT_EQ(world.player.leftInFlight, 3);
    EXPECT_EQ(world.player.balls[0].fromRight, 1);
    EXPECT_EQ(world.player.balls[3].fromLeft, 1);
    EXPECT_EQ(world.player.balls[0].age, 1);  // and they flew once
}
}
