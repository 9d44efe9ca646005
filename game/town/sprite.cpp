/*
 * Moves and animates town figures. The timing methods compare an elapsed time with an interval
 * and, when it is exceeded, stamp clockMs. readArrowKeys sets the direction, sheet row and facing.
 * step moves 2 pixels per axis once blocked has probed the collision bitmap, then refreshes the
 * feet in view coordinates. MapSprite owns its sheet and portrait bitmaps.
 */
#include "sprite.h"

#include "clock.h"
#include "keys.h"
#include "random.h"

#include <allegro.h>

namespace {
// Sheet rows by direction code; standing keeps the row it has.
constexpr int directionRows[9] = {-1, 60, 90, 0, 30, 0, 30, 120, 150};
}

// Codes outside 0 to 8 give row 0.
int rowOfDirection(int direction)
{
    return direction >= 0 && direction <= 8 ? directionRows[direction] : 0;
}

bool Sprite::animate(int64_t elapsed)
{
    // Equal is not enough: with animInterval 250, elapsed 250 returns false and 251 advances the
    // frame.
    if (elapsed <= animInterval) return false;
    if (direction == 0) {
        // Standing shows the middle column and keeps the row.
        frameX = 30;
    } else {
        frameY = rowOfDirection(direction);
        advanceFrame();
    }
    lastAnimTime = clockMs();
    return true;
}

// Columns run 0, 30, 60, 30, 0 ... turning at either end.
void Sprite::advanceFrame()
{
    // Traced from 0 while rising: 30, then 60, where it turns to falling; then 30 and 0, where
    // frameX < 1 turns it back to rising.
    frameX += frameRising ? 30 : -30;
    if (frameX >= 60) frameRising = false;
    if (frameX < 1) frameRising = true;
}

bool Sprite::stepDue(int64_t elapsed)
{
    if (elapsed <= stepInterval) return false;
    lastStepTime = clockMs();
    return true;
}

void Sprite::readArrowKeys()
{
    direction = 0;
    if (frozen) return;
    bool downHeld = keyDown(KEY_DOWN), upHeld = keyDown(KEY_UP);
    bool rightHeld = keyDown(KEY_RIGHT), leftHeld = keyDown(KEY_LEFT);
    // A single key is chosen in the order down, up, right, left, and any held diagonal pair then
    // overrides it: down+right gives 1 and then 5.
    if (downHeld) direction = 1;
    else if (upHeld) direction = 2;
    else if (rightHeld) direction = 3;
    else if (leftHeld) direction = 4;
    if (downHeld && rightHeld) direction = 5;
    else if (downHeld && leftHeld) direction = 6;
    else if (upHeld && rightHeld) direction = 7;
    else if (upHeld && leftHeld) direction = 8;
    // Standing keeps the last row and facing.
    if (direction != 0) {
        frameY = rowOfDirection(direction);
        facing = direction;
    }
}

bool Sprite::step(BITMAP* collision, int cameraX, int cameraY)
{
    int half = width / 2;
    // Adding the camera turns the stored view-coordinate feet into collision-bitmap coordinates.
    int px = footX + cameraX, py = footY + cameraY;
    bool moved = false;
    int d = direction;
    if ((d == 3 || d == 5 || d == 7) && !blocked(collision, px + half, py, 2, 0)) {
        x += 2;
        moved = true;
    }
    if ((d == 4 || d == 6 || d == 8) && !blocked(collision, px - half, py, -2, 0)) {
        x -= 2;
        moved = true;
    }
    // Moving vertically needs the two pixels below the feet free and, on the row two down, half a
    // width to each side, so the whole foot line is tested.
    if ((d == 1 || d == 5 || d == 6) && !blocked(collision, px, py, 0, 2) &&
        !blocked(collision, px, py + 2, half, 0) && !blocked(collision, px, py + 2, -half, 0)) {
        y += 2;
        moved = true;
    }
    if ((d == 2 || d == 7 || d == 8) && !blocked(collision, px, py, 0, -2) &&
        !blocked(collision, px, py - 2, half, 0) && !blocked(collision, px, py - 2, -half, 0)) {
        y -= 2;
        moved = true;
    }
    // The feet are 15 pixels right of x and 30 below y.
    footX = x + 15 - cameraX;
    footY = y + 30 - cameraY;
    return moved;
}

void Sprite::draw(BITMAP* dest, int atX, int atY) const
{
    if (sheet) masked_blit(sheet, dest, frameX, frameY, atX, atY, width, height);
}

WanderingSprite::WanderingSprite() { seedRandom(); }

void WanderingSprite::chooseDirection()
{
    if (frozen) direction = 0;
    else if (stepCount == 0) direction = randomUpTo(8);
}

MapSprite::~MapSprite()
{
    if (sheet) destroy_bitmap(sheet);
    if (portrait) destroy_bitmap(portrait);
}

namespace {
bool pointBlocked(BITMAP* collision, int qx, int qy)
{
    // The top 30 rows count as wall, and so does anything more than one pixel past the right or
    // bottom edge.
    if (qx < 0 || qx > collision->w || qy < 30 || qy > collision->h) return true;
    // Just past the last column or row lies outside the bitmap: free.
    if (qx == collision->w || qy == collision->h) return false;
    return getr24(getpixel(collision, qx, qy)) == 255;
}

int towardZero(int v) { return v > 0 ? v - 1 : (v < 0 ? v + 1 : 0); }
}

bool blocked(BITMAP* collision, int px, int py, int dx, int dy)
{
    if (!collision) return false;
    // Both offsets shrink by 1 together until they reach 0. For dx 2 and dy 0 the probes are
    // (px+2, py) and then (px+1, py); (px, py) itself is never tested.
    for (int ox = dx, oy = dy; ox != 0 || oy != 0; ox = towardZero(ox), oy = towardZero(oy))
        if (pointBlocked(collision, px + ox, py + oy)) return true;
    return false;
}
