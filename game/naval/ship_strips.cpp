/*
 * Builds pre-rotated ship strips: one picture drawn once for each whole degree, side by side.
 * Silhouette strips first paint every non-mask pixel in the ship's colour. prerenderShips advances
 * a loading bar on the screen through file-level state: startBar resets it, and countUnit is
 * called once per pixel or strip frame. drawStripFrame picks the frame that matches a heading, and
 * releaseStrips frees the strips.
 */
#include "ship_strips.h"

#include "canvas_colours.h"
#include "heading.h"

#include <allegro.h>

#include <initializer_list>

namespace {
// The loading bar grows one pixel for every `step` units of work.
struct LoadingBar {
    int step = 1;
    int counter = 0;
    // The bar's right edge starts at 261 and never passes 450.
    int right = 261;
};

LoadingBar bar;

void drawBarFrames()
{
    if (!screen) return;
    int grey = makecol(204, 204, 204);
    rect(screen, 149, 329, 471, 354, grey);
    rect(screen, 148, 328, 472, 355, makecol(255, 255, 255));
    rect(screen, 147, 327, 473, 356, grey);
    rectfill(screen, 150, 330, bar.right, 353, grey);
}

void countUnit()
{
    // Every step units of work add one pixel to the bar.
    if (++bar.counter < bar.step) return;
    bar.counter = 0;
    if (bar.right >= 450) return;
    ++bar.right;
    if (screen) rectfill(screen, 150, 330, bar.right, 353, makecol(204, 204, 204));
}

void startBar(BITMAP* playerPicture, BITMAP* enemyPicture, int enemies)
{
    // The work estimate covers the picture pixels, 360 per enemy, and 1440 more. Both pictures
    // must exist.
    long units = static_cast<long>(playerPicture->w) * playerPicture->h +
                 (static_cast<long>(enemyPicture->w) * enemyPicture->h + 360) * enemies + 1440;
    // Rounds up, so for example 30000 units gives a step of 100.
    bar.step = static_cast<int>((units + 299) / 300);
    if (bar.step < 1) bar.step = 1;
    bar.counter = 0;
    bar.right = 261;
    drawBarFrames();
}

BITMAP* silhouetteStrip(BITMAP* picture, int colour)
{
    BITMAP* shape = makeSilhouette(picture, colour, countUnit);
    if (!shape) return nullptr;
    // The plain silhouette is freed once its strip is made; either failure gives nullptr.
    BITMAP* strip = makeRotationStrip(shape, countUnit);
    destroy_bitmap(shape);
    return strip;
}
}

int stripFrame(double heading)
{
    // The heading is truncated and held within 0..360; for example, 359.7 gives 359 and -3 gives
    // 0.
    int frame = static_cast<int>(heading);
    if (frame < 0) return 0;
    return frame > 360 ? 360 : frame;
}

// There are 256 Allegro angle units to a turn, so 90 degrees gives 64.
int allegroAngle(int degrees) { return static_cast<int>(degrees / 1.40625); }

BITMAP* makeRotationStrip(BITMAP* picture, void (*perFrame)())
{
    // Frame i lies at x = i * picture width. The mask-colour background lets masked_blit leave it
    // out.
    BITMAP* strip = create_bitmap(picture->w * stripWidths, picture->h);
    if (!strip) return nullptr;
    clear_to_color(strip, colourMask);
    for (int frame = 0; frame < stripFrames; ++frame) {
        rotate_sprite(strip, picture, frame * picture->w, 0, itofix(allegroAngle(frame)));
        if (perFrame) perFrame();
    }
    return strip;
}

BITMAP* makeSilhouette(BITMAP* picture, int colour, void (*perPixel)())
{
    BITMAP* shape = create_bitmap(picture->w, picture->h);
    if (!shape) return nullptr;
    clear_to_color(shape, colourMask);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            // Only pixels other than the mask colour are recoloured. perPixel is counted for every
            // pixel, masked or not.
            if (getpixel(picture, x, y) != colourMask) putpixel(shape, x, y, colour);
            if (perPixel) perPixel();
        }
    return shape;
}

void prerenderShips(NavalWorld& world, BITMAP* playerPicture, BITMAP* enemyPicture, int enemies)
{
    startBar(playerPicture, enemyPicture, enemies);
    fillTables(countUnit);
    for (int k = 0; k < enemies; ++k) {
        // Silhouettes left from a previous battle are freed first. Enemy k uses the colour of ship
        // index k + 1.
        if (world.enemies[k].silhouette) destroy_bitmap(world.enemies[k].silhouette);
        world.enemies[k].silhouette = silhouetteStrip(enemyPicture, shipColour(k + 1));
    }
    world.strips.enemy = makeRotationStrip(enemyPicture, countUnit);
    world.strips.player = makeRotationStrip(playerPicture, countUnit);
    world.strips.playerSilhouette = silhouetteStrip(playerPicture, shipColour(0));
    // Fills the bar to its full width whatever the count reached.
    if (screen) rectfill(screen, 150, 330, 470, 353, makecol(204, 204, 204));
}

void releaseStrips(NavalWorld& world)
{
    // Goes through all maxEnemies records, not only this battle's enemies.
    for (ShipRecord& enemy : world.enemies) {
        if (enemy.silhouette) destroy_bitmap(enemy.silhouette);
        enemy.silhouette = nullptr;
    }
    for (BITMAP** strip : {&world.strips.player, &world.strips.playerSilhouette, &world.strips.enemy}) {
        if (*strip) destroy_bitmap(*strip);
        *strip = nullptr;
    }
}

void drawStripFrame(BITMAP* target, BITMAP* strip, int frameWidth, double heading, double x, double y)
{
    if (!target || !strip) return;
    // The source x skips whole frames of frameWidth pixels to reach the heading's frame.
    masked_blit(strip, target, stripFrame(heading) * frameWidth, 0, static_cast<int>(x), static_cast<int>(y),
                frameWidth, strip->h);
}
