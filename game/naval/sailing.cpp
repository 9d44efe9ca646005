/*
 * Moves ship records. Hull points are set from fixed offsets to the ship's corner, turned about
 * the picture's centre by the heading, and stepped along with the ship. Each frame, steerPlayer
 * resets the player's points unrotated, turns it with the arrows, moves it by its speed and clamps
 * it; a rotation must follow each reset. setUpShips copies a fleet's values into the records for a
 * new battle.
 */
#include "sailing.h"

#include "heading.h"
#include "keys.h"

#include <allegro.h>

#include <cmath>

namespace {
// Offsets from (x, y), bow tip first (see the point roles in sailing.h).
const HullPoint playerOffsets[hullPointCount] = {
    {38, -2}, {33, 3}, {32, 8}, {29, 13}, {27, 21}, {52, 25}, {50, 19}, {48, 13}, {43, 3},
    {43, 3},  {45, 8}, {30, 28}, {30, 38}, {30, 48}, {48, 28}, {48, 38}, {48, 48}};
const HullPoint enemyOffsets[hullPointCount] = {
    {37, -2}, {30, 3}, {29, 9}, {25, 16}, {26, 21}, {51, 19}, {51, 15}, {46, 8}, {45, 2},
    {26, 13}, {51, 13}, {28, 29}, {28, 39}, {28, 48}, {46, 29}, {46, 39}, {46, 48}};

void resetBalls(ShipRecord& ship)
{
    // All nine slots go back to default-constructed balls.
    for (Cannonball& ball : ship.balls) ball = Cannonball();
}
}

void setHullPoints(ShipRecord& ship, Hull kind)
{
    const HullPoint* offsets = kind == Hull::player ? playerOffsets : enemyOffsets;
    for (int i = 0; i < hullPointCount; ++i) {
        // The points come out absolute on the screen and not yet turned by the heading.
        ship.points[i].x = ship.x + offsets[i].x;
        ship.points[i].y = ship.y + offsets[i].y;
    }
}

void stepShip(ShipRecord& ship, double distance)
{
    // The quadrant keeps stepAlong's result for the ship's own position; the points are moved the
    // same way so they stay with the ship.
    ship.quadrant = stepAlong(ship.heading, distance, ship.x, ship.y);
    for (HullPoint& point : ship.points) stepAlong(ship.heading, distance, point.x, point.y);
}

// Keeps the corner within 0..550 and 0..430; for example, an x of 580 becomes 550.
void clampToSea(ShipRecord& ship)
{
    if (ship.x > seaWidth - 50) ship.x = seaWidth - 50;
    if (ship.y > seaHeight - 50) ship.y = seaHeight - 50;
    if (ship.x < 0) ship.x = 0;
    if (ship.y < 0) ship.y = 0;
}

void steerPlayer(ShipRecord& player)
{
    // Resetting first means the rotation after this always starts from the unrotated offsets.
    setHullPoints(player, Hull::player);
    // Turning right passes through 360 before 0; turning left skips 360.
    if (keyDown(KEY_LEFT)) player.heading = player.heading == 0 ? 359 : player.heading - 1;
    if (keyDown(KEY_RIGHT)) player.heading = player.heading == 360 ? 0 : player.heading + 1;
    player.heading = wrapHeading(player.heading);
    // The ship moves its speed in pixels each frame, after the turn.
    stepShip(player, player.speed);
    clampToSea(player);
}

// The point's angle comes from atan(dy / dx), which only covers half a turn, so points left of the
// centre gain or lose 180. A vertical line uses ±90. The heading is then added, which turns
// clockwise because screen y grows downwards. For example, a point 10 right of the centre with
// heading 90 lands 10 below it. The radius is kept.
void rotatePoint(HullPoint& point, int halfWidth, int halfHeight, const ShipRecord& ship)
{
    double centreX = ship.x + halfWidth;
    double centreY = ship.y + halfHeight;
    double dx = point.x - centreX;
    double dy = point.y - centreY;
    double radius = std::sqrt(dx * dx + dy * dy);
    if (radius == 0) return;  // the centre turns onto itself
    double slope = dx != 0 ? std::atan(dy / dx) * degreesPerRadian : (dy > 0 ? 90.0 : -90.0);
    double turned = slope + ship.heading;
    if (dx < 0 && dy < 0)
        turned -= 180;
    else if (dx < 0)
        turned += 180;
    point.x = centreX + radius * std::cos(turned / degreesPerRadian);
    point.y = centreY + radius * std::sin(turned / degreesPerRadian);
}

void rotateHullPoints(ShipRecord& ship, int halfWidth, int halfHeight)
{
    for (HullPoint& point : ship.points) rotatePoint(point, halfWidth, halfHeight, ship);
}

void bounceShip(ShipRecord& ship)
{
    // Goes back twice the speed. Only the corner is clamped after this, while the points have
    // moved too.
    stepShip(ship, -2.0 * ship.speed);
    // Each case turns the opposite way to the turn recorded in lastTurn; any other value leaves
    // the heading alone.
    switch (ship.lastTurn) {
    case 1: ship.heading += 1; break;
    case 2: ship.heading -= 1; break;
    case 3: ship.heading += 2; break;
    case 4: ship.heading -= 2; break;
    default: break;
    }
    ship.heading = wrapHeading(ship.heading);
    clampToSea(ship);
}

void setUpShips(ShipRecord& player, ShipRecord* enemies, const ShipRecord* fleet, int count)
{
    // The player starts at (200, 300) facing up. Its aim and boardingLevel are not taken from the
    // fleet.
    player.heading = 0;
    player.broadsides = 0;
    player.x = 200;
    player.y = 300;
    player.leftInFlight = player.rightInFlight = 0;
    player.lastLeftShot = player.lastRightShot = 0;
    resetBalls(player);
    player.hull = fleet[0].hull;
    player.reload = fleet[0].reload;
    player.speed = fleet[0].speed;
    player.damage = fleet[0].damage;
    player.ballSpeed = fleet[0].ballSpeed;
    player.range = fleet[0].range;

    for (int i = 0; i < count; ++i) {
        ShipRecord& enemy = enemies[i];
        const ShipRecord& source = fleet[i + 1];
        enemy.heading = 0;
        enemy.broadsides = 0;
        // Enemies start on the diagonal, 100 apart (enemy 2 at (200, 200)), except the first at
        // (100, 400).
        enemy.x = enemy.y = 100.0 * i;
        if (i == 0) {
            enemy.x = 100;
            enemy.y = 400;
        }
        // Large fleets move the second enemy as the battle always placed it:
        // the last index above 5 (and above 7) decides where it starts.
        if (i > 5) enemies[1].x = seaHeight - 90.0 * i;
        if (i > 7) enemies[1].y = seaWidth - 90.0 * i;
        enemy.mode = 0;
        enemy.leftInFlight = enemy.rightInFlight = 0;
        enemy.avoiding = 0;
        // Every enemy starts at 100 whatever the fleet's hull says.
        enemy.hull = 100;
        enemy.lastLeftShot = enemy.lastRightShot = 0;
        resetBalls(enemy);
        enemy.reload = source.reload;
        enemy.aim = source.aim;
        enemy.speed = source.speed;
        enemy.damage = source.damage;
        enemy.ballSpeed = source.ballSpeed;
        enemy.range = source.range;
        enemy.boardingLevel = source.boardingLevel;
    }
}
