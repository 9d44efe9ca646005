/*
 * Steers and fires the enemy ships using the collision canvas. enemyThink picks one manoeuvre per
 * frame: it starts avoiding when probeAhead sees a non-sea pixel ahead, chases when far with no
 * avoid timer, matches the player's heading when near, and otherwise keeps avoiding. Each
 * manoeuvre ends in sail. Avoidance lives in avoiding, avoidSide and avoidTimer, which
 * continueAvoid counts down from avoidFrames. enemyGunnery simulates both broadsides against where
 * the player is heading and fires under the same in-flight and reload rule as fireBroadside.
 */
#include "enemy_behaviour.h"

#include "battle_clock.h"
#include "canvas_colours.h"
#include "cannon_fire.h"
#include "heading.h"
#include "sailing.h"

#include <allegro.h>

#include <cmath>
#include <cstdlib>

namespace {
// Every manoeuvre ends the same way: points reset, one step, the clamp.
void sail(ShipRecord& enemy)
{
    setHullPoints(enemy, Hull::enemy);
    stepShip(enemy, enemy.speed);
    clampToSea(enemy);
}

void turnRight(ShipRecord& enemy, int degrees)
{
    // A heading above 359 is folded before the turn is added: 360 becomes 0, then 2.
    if (enemy.heading > 359) enemy.heading -= 360;
    enemy.heading = wrapHeading(enemy.heading + degrees);
}

void turnLeft(ShipRecord& enemy, int degrees)
{
    // A heading below 1 is snapped to 360 before the turn: 0.5 becomes 360, then 358.
    if (enemy.heading < 1) enemy.heading = 360;
    enemy.heading = wrapHeading(enemy.heading - degrees);
}

// Two degrees away from the obstacle: right for the left shoulder (2), left
// for the right shoulder (1).
void avoidTurn(ShipRecord& enemy, int side)
{
    if (side == 2) {
        turnRight(enemy, 2);
        // Avoidance turns record lastTurn 4 or 3; chase and match turns record 2 or 1.
        enemy.lastTurn = 4;
    } else if (side == 1) {
        turnLeft(enemy, 2);
        enemy.lastTurn = 3;
    }
}

int readProbe(const NavalWorld& world, const HullPoint& point, int lastSeen)
{
    // A probe off the sea keeps the previous reading. Since probeAhead starts from a non-sea
    // value, a probe that leaves the sea on its first step reports an obstacle.
    if (!(point.x > 0 && point.x < seaWidth && point.y > 0 && point.y < seaHeight)) return lastSeen;
    return getpixel(world.canvas, static_cast<int>(point.x), static_cast<int>(point.y));
}

struct SimulatedBall {
    Cannonball ball;
    Side side;
};

bool mayFire(const ShipRecord& enemy, Side side)
{
    bool left = side == Side::left;
    int inFlight = left ? enemy.leftInFlight : enemy.rightInFlight;
    int lastShot = left ? enemy.lastLeftShot : enemy.lastRightShot;
    // The same test fireBroadside makes, checked first so that a blocked side is not fired.
    return inFlight == 0 && enemy.reload < battleSeconds() - lastShot;
}

// The side whose simulated ball first passes within `aim` of the aim point.
bool predictHit(const ShipRecord& enemy, double aimX, double aimY, Side& side)
{
    // The six simulated balls start at the gun ports, right side first, with headings 80 to 100
    // degrees off the enemy's heading.
    static const int ports[6] = {16, 15, 14, 13, 12, 11};
    static const int offsets[6] = {100, 90, 80, 100, 90, 80};
    SimulatedBall balls[6];
    for (int k = 0; k < 6; ++k) {
        Cannonball& ball = balls[k].ball;
        balls[k].side = k < 3 ? Side::right : Side::left;
        ball.fromLeft = k < 3 ? 0 : 1;
        ball.fromRight = k < 3 ? 1 : 0;
        ball.x = enemy.points[ports[k]].x;
        ball.y = enemy.points[ports[k]].y;
        ball.angle = enemy.heading + offsets[k];
        if (ball.angle > 360) ball.angle -= 360;
    }
    // The step is the outer loop, so all six balls advance together and the earliest step wins.
    // Within a step, the right-side balls are tested first. The look-ahead is always
    // gunneryLookAhead steps, whatever the ship's range.
    for (int step = 1; step <= gunneryLookAhead; ++step)
        for (SimulatedBall& simulated : balls) {
            Cannonball& ball = simulated.ball;
            stepBall(ball, enemy.ballSpeed, ball.x, ball.y);
            // A square box test on truncated distances. With aim 4, an offset of 3.9 counts and
            // 4.2 does not.
            if (static_cast<int>(std::fabs(ball.x - aimX)) < enemy.aim &&
                static_cast<int>(std::fabs(ball.y - aimY)) < enemy.aim) {
                side = simulated.side;
                return true;
            }
        }
    return false;
}
}

void enemyThink(NavalWorld& world, ShipRecord& enemy)
{
    const ShipRecord& player = world.player;
    int dx = static_cast<int>(enemy.x - player.x);
    int dy = static_cast<int>(enemy.y - player.y);
    int distance = static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    // The probe is skipped while avoiding, so an avoidance turn runs out its timer before a new
    // threat is looked for.
    int threat = enemy.avoiding ? 0 : probeAhead(world, enemy);
    if (threat > 0) {
        beginAvoid(enemy, threat);
        enemy.avoiding = 1;
        enemy.avoidSide = threat;
        enemy.avoidTimer = avoidFrames;
    } else if (distance > chaseDistance && enemy.avoidTimer == 0) {
        enemy.mode = 1;
        chasePlayer(enemy, player);
        enemy.avoiding = 0;
        enemy.avoidTimer = 0;
    } else if (!enemy.avoiding && distance < matchDistance) {
        enemy.mode = 2;
        matchPlayer(enemy, player);
        enemy.avoiding = 0;
    } else {
        continueAvoid(enemy);
    }
}

int probeAhead(const NavalWorld& world, const ShipRecord& enemy)
{
    // Copies of the shoulder points are marched ahead probeSteps times by the ship's speed; at
    // speed 2 that reaches 98 pixels. Any non-sea colour counts as an obstacle, bow lines and
    // deflector included.
    HullPoint left = enemy.points[leftShoulder];
    HullPoint right = enemy.points[rightShoulder];
    int leftSeen = ~colourSea;
    int rightSeen = ~colourSea;
    for (int k = 1; k <= probeSteps; ++k) {
        stepAlong(enemy.heading, enemy.speed, left.x, left.y);
        stepAlong(enemy.heading, enemy.speed, right.x, right.y);
        leftSeen = readProbe(world, left, leftSeen);
        rightSeen = readProbe(world, right, rightSeen);
        // The right side is checked first, so when both are blocked the result is 1. avoidTurn
        // then turns left, away from it.
        if (rightSeen != colourSea) return 1;
        if (leftSeen != colourSea) return 2;
    }
    return 0;
}

void beginAvoid(ShipRecord& enemy, int side)
{
    avoidTurn(enemy, side);
    sail(enemy);
}

void continueAvoid(ShipRecord& enemy)
{
    // On the frame the timer has run out, the ship drops its avoidance state and sails on without
    // turning.
    if (enemy.avoidTimer < 1) {
        enemy.avoiding = 0;
        enemy.avoidTimer = 0;
        enemy.avoidSide = 0;
    } else {
        enemy.avoidTimer -= 1;
        avoidTurn(enemy, enemy.avoidSide);
    }
    sail(enemy);
}

void chasePlayer(ShipRecord& enemy, const ShipRecord& player)
{
    int dx = static_cast<int>(player.x - enemy.x);
    // Works with absolute offsets, then adds 270, 180 or 90 by the signs of dx and dy. For
    // example, dx -10 and dy 10 give 45 + 270 = 315.
    int dy = static_cast<int>(enemy.y - player.y);  // upwards positive
    double bearing = std::atan2(std::abs(dy), std::abs(dx)) * degreesPerRadian;
    if (dx < 0 && dy > 0)
        bearing += 270;
    else if (dx < 0 && dy < 0)
        bearing += 180;
    else if (dx > 0 && dy < 0)
        bearing += 90;
    enemy.bearing = bearing;
    double heading = enemy.heading;
    if (heading != bearing) {
        // Turns right when the bearing is larger by less than half a turn, or when the heading is
        // past 270 and the bearing under 90. Each frame turns one degree.
        bool right = (heading < bearing && static_cast<int>(std::fabs(heading - bearing)) < 180) ||
                     (heading > 270 && bearing < 90);
        if (right) {
            turnRight(enemy, 1);
            enemy.lastTurn = 2;
        } else {
            turnLeft(enemy, 1);
            enemy.lastTurn = 1;
        }
    }
    sail(enemy);
}

void matchPlayer(ShipRecord& enemy, const ShipRecord& player)
{
    double same = player.heading;
    double reverse = same >= 180 ? same - 180 : same + 180;
    int h = static_cast<int>(enemy.heading);
    // Takes whichever of the player's heading and its reverse is nearer, by a plain difference
    // with no wrap. With the player at 10 and the enemy at 350, the differences are 340 and 160,
    // so the reverse, 190, is chosen.
    bool towardSame = std::abs(static_cast<int>(same) - h) < std::abs(static_cast<int>(reverse) - h);
    double target = towardSame ? same : reverse;
    if (enemy.heading != target) {
        if (towardSame) {
            if (enemy.heading < 1) enemy.heading = 360;
            if (enemy.heading > 359) enemy.heading -= 360;
        } else {
            if (enemy.heading > 359) enemy.heading -= 360;
            if (enemy.heading < 1) enemy.heading = 360;
        }
        // Steps one degree toward the target by plain comparison, with wrapHeading keeping the
        // result in range.
        if (target > enemy.heading) {
            enemy.heading = wrapHeading(enemy.heading + 1);
            enemy.lastTurn = 2;
        } else {
            enemy.heading = wrapHeading(enemy.heading - 1);
            enemy.lastTurn = 1;
        }
    }
    sail(enemy);
}

void enemyGunnery(NavalWorld& world, ShipRecord& enemy, int halfWidth, int halfHeight)
{
    const ShipRecord& player = world.player;
    // Aims at the centre of the player's picture, moved one frame ahead along its heading.
    double aimX = player.x + halfWidth;
    double aimY = player.y + halfHeight;
    stepAlong(player.heading, player.speed, aimX, aimY);
    Side side = Side::right;
    // Only the side the prediction names is tried. If that side may not fire, the other is not
    // tried instead.
    if (predictHit(enemy, aimX, aimY, side)) {
        if (side == Side::right && mayFire(enemy, Side::right))
            fireBroadside(enemy, Side::right);
        else if (side == Side::left && mayFire(enemy, Side::left))
            fireBroadside(enemy, Side::left);
    }
    // Unlike firePlayerGuns, balls fly only while this enemy has some in flight.
    if (enemy.leftInFlight != 0 || enemy.rightInFlight != 0) flyBalls(world, enemy);
}
