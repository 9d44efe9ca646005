/*
 * Fires three-ball broadsides and moves, resolves and draws a ship's cannonballs each frame.
 * fireBroadside fills three consecutive slots of the ship's balls and adds them to that side's
 * in-flight count. flyBalls advances each active ball until its age reaches the ship's range and
 * then splashes it. resolveBalls tests each ball inside the sea for a hit against the collision
 * canvas, or a glance against the deflector on the last shown page, and draws the balls that fly
 * on. spendBall lowers the side's count, and a side can fire again only once that count is zero.
 */
#include "cannon_fire.h"

#include "battle_clock.h"
#include "canvas_colours.h"
#include "heading.h"
#include "keys.h"
#include "sailing.h"

#include <allegro.h>

namespace {
// Folds past 360 once: heading 300 with offset 100 gives 400 - 360 = 40. This assumes the heading
// is already within 0..360.
double fanAngle(double heading, int offset)
{
    double angle = heading + offset;
    if (angle > 360) angle -= 360;
    return angle;
}

// The far edges keep a 4-pixel margin, matching the reads that overShip makes at x + 2 and y + 4.
bool insideSea(double x, double y) { return x > 0 && x < seaWidth - 4 && y > 0 && y < seaHeight - 4; }

// A spent ball: its side's count and its slot.
void spendBall(ShipRecord& ship, Cannonball& ball, bool splashed)
{
    // A splash zeroes the side's count rather than lowering it. The three balls of a broadside
    // share one age, so they reach their range in the same frame. A hit lowers the count by one.
    if (ball.fromLeft)
        ship.leftInFlight = splashed ? 0 : ship.leftInFlight - 1;
    else
        ship.rightInFlight = splashed ? 0 : ship.rightInFlight - 1;
    ball = Cannonball();
}

void drawPicture(BITMAP* target, BITMAP* picture, double x, double y)
{
    if (target && picture)
        masked_blit(picture, target, 0, 0, static_cast<int>(x), static_cast<int>(y), picture->w, picture->h);
}

// Samples two pixels, at the ball's top and 4 pixels below it in the column x + 2. The match
// against the silhouette colour is exact.
bool overShip(BITMAP* canvas, const Cannonball& ball, int colour)
{
    int x = static_cast<int>(ball.x + 2);
    return getpixel(canvas, x, static_cast<int>(ball.y)) == colour ||
           getpixel(canvas, x, static_cast<int>(ball.y + 4)) == colour;
}

// The deflector is read from the page shown last, a little ahead of the ball.
bool deflectorAhead(const NavalWorld& world, const Cannonball& ball, int ballSpeed)
{
    if (!world.shownPage) return false;
    double x = ball.x;
    double y = ball.y;
    // Probes four ball steps ahead; with ballSpeed 3 that is 12 pixels along the ball's course.
    stepBall(ball, 4.0 * ballSpeed, x, y);
    // The probed points are bounds-checked before getpixel reads the page.
    if (!(x + 2 > 0 && x + 2 < seaWidth - 4 && y > 0 && y + 4 < seaHeight - 4)) return false;
    int px = static_cast<int>(x + 2);
    return getpixel(world.shownPage, px, static_cast<int>(y)) == colourDeflector ||
           getpixel(world.shownPage, px, static_cast<int>(y + 4)) == colourDeflector;
}

void strike(NavalWorld& world, ShipRecord& firer, Cannonball& ball, int target)
{
    playSound(world.sounds.hit, 240);
    drawPicture(world.page, world.pictures.explosion, ball.x, ball.y);
    ShipRecord& struck = shipAt(world, target);
    // A boarded enemy (target above 0 with hullBoarded) takes no damage. Target 0, the player,
    // always does.
    if (!(target > 0 && struck.hull == hullBoarded)) struck.hull -= firer.damage;
    spendBall(firer, ball, false);
}

void glance(NavalWorld& world, Cannonball& ball)
{
    playSound(world.sounds.clang, 255);
    // A glance turns the ball by a quarter turn with a single fold: 300 becomes 390, then 30.
    ball.angle += 90;
    if (ball.angle > 360) ball.angle -= 360;
}

// Returns whether the ball hit a ship (and is spent).
bool resolveBall(NavalWorld& world, ShipRecord& firer, Cannonball& ball)
{
    bool deflected = false;
    // Target 0 is the player, and the firer's own silhouette is included. Only ballArmingAge keeps
    // a fresh ball from striking its own ship.
    for (int target = 0; target <= world.enemyCount; ++target) {
        if (overShip(world.canvas, ball, shipColour(target)) && ball.age > ballArmingAge) {
            strike(world, firer, ball, target);
            return true;
        }
        // The deflector test does not depend on the target. `deflected` limits the turn to one per
        // call, even though the test repeats for every target.
        if (!deflected && ball.age > ballArmingAge && deflectorAhead(world, ball, firer.ballSpeed)) {
            glance(world, ball);
            deflected = true;
        }
    }
    return false;
}
}

void stepBall(const Cannonball& ball, double distance, double& x, double& y)
{
    // Left-side balls step with the distance negated. The same fan of heading + 80..100 therefore
    // flies off the opposite beam.
    stepAlong(ball.angle, ball.fromLeft ? -distance : distance, x, y);
}

bool fireBroadside(ShipRecord& ship, Side side)
{
    // The three slots written run from nextBall to nextBall + 2. Cycling through 0, 3 and 6 uses
    // slots 0 to 8 before wrapping.
    if (ship.nextBall > 6) ship.nextBall = 0;
    bool left = side == Side::left;
    int& inFlight = left ? ship.leftInFlight : ship.rightInFlight;
    int& lastShot = left ? ship.lastLeftShot : ship.lastRightShot;
    // Fires only with no ball of this side in flight and more than `reload` seconds since its last
    // shot. With reload 2 and a last shot at 10, the clock must pass 12.
    if (inFlight != 0 || !(ship.reload < battleSeconds() - lastShot)) return false;

    // The aft port fires widest on the right, the fore port on the left, so
    // each broadside fans outwards.
    static const int rightPorts[3] = {16, 15, 14};
    static const int leftPorts[3] = {11, 12, 13};
    static const int offsets[3] = {100, 90, 80};
    for (int k = 0; k < 3; ++k) {
        // Port k is paired with offset k, so the first port listed for each side gets 100 degrees.
        Cannonball& ball = ship.balls[ship.nextBall + k];
        const HullPoint& port = ship.points[left ? leftPorts[k] : rightPorts[k]];
        ball.angle = fanAngle(ship.heading, offsets[k]);
        ball.age = 0;
        ball.active = 1;
        ball.fromLeft = left ? 1 : 0;
        ball.fromRight = left ? 0 : 1;
        ball.x = port.x;
        ball.y = port.y;
    }
    lastShot = battleSeconds();
    ship.nextBall += 3;
    ship.broadsides += 1;
    inFlight += 3;
    return true;
}

void firePlayerGuns(NavalWorld& world)
{
    // Both sides may fire in the same frame. The player's balls fly after the keys are read.
    if (keyDown(KEY_D)) fireBroadside(world.player, Side::right);
    if (keyDown(KEY_A)) fireBroadside(world.player, Side::left);
    flyBalls(world, world.player);
}

void flyBalls(NavalWorld& world, ShipRecord& ship)
{
    for (Cannonball& ball : ship.balls) {
        // Skips slots that are inactive or belong to neither side.
        if (!ball.active || !(ball.fromLeft || ball.fromRight)) continue;
        // Age counts frames of flight, so a ball moves `range` steps of `ballSpeed`. Range 100 at
        // speed 3 carries it 300 pixels, and it splashes on the following call.
        if (ball.age < ship.range) {
            stepBall(ball, ship.ballSpeed, ball.x, ball.y);
            ball.age += 1;
            continue;
        }
        playSound(world.sounds.splash, 70);
        drawPicture(world.page, world.pictures.splash, ball.x, ball.y);
        spendBall(ship, ball, true);
    }
}

void resolveBalls(NavalWorld& world, int index)
{
    ShipRecord& ship = shipAt(world, index);
    // A sunk ship's balls are neither resolved nor drawn, though they stay in their slots.
    if (ship.hull <= 0) return;
    for (Cannonball& ball : ship.balls) {
        if (!ball.active) continue;
        // The fire sound plays once, on the frame a ball's age is 1.
        if (ball.age == 1) playSound(world.sounds.fire, 240);
        // A ball outside the sea is skipped here but stays active. flyBalls keeps ageing it until
        // it splashes.
        if (!insideSea(ball.x, ball.y)) continue;
        if (resolveBall(world, ship, ball)) continue;
        // Rechecked because an armed ball can strike its own ship and sink it during this loop.
        if (ship.hull > 0) {
            // The ball is drawn on the collision canvas as well as the page. This is the stray
            // picture pixel that touchedShip skips.
            drawPicture(world.canvas, world.pictures.ball, ball.x, ball.y);
            drawPicture(world.page, world.pictures.ball, ball.x, ball.y);
        }
    }
}
