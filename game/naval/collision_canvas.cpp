/*
 * Paints the per-frame collision canvas and reads ship-to-ship touches from it. drawCanvas clears
 * to sea and draws each enemy's bow line and silhouette, then the player's if its hull holds.
 * touchedShip samples one ship's hull points against whatever drawCanvas last painted.
 */
#include "collision_canvas.h"

#include "canvas_colours.h"
#include "heading.h"
#include "sailing.h"
#include "ship_strips.h"

#include <allegro.h>

namespace {
void drawBowLine(BITMAP* canvas, const ShipRecord& ship)
{
    // The bow line runs from 3 to 40 speed units ahead of the bow tip; at speed 2 that is 6 to 80
    // pixels. At speed 0 it shrinks to a dot on the tip.
    double nearX = ship.points[bowTip].x, nearY = ship.points[bowTip].y;
    double farX = nearX, farY = nearY;
    stepAlong(ship.heading, 3.0 * ship.speed, nearX, nearY);
    stepAlong(ship.heading, 40.0 * ship.speed, farX, farY);
    line(canvas, static_cast<int>(nearX), static_cast<int>(nearY), static_cast<int>(farX), static_cast<int>(farY),
         colourBowLine);
}

// A missing picture gives width 0.
int frameWidth(BITMAP* picture) { return picture ? picture->w : 0; }
}

void drawCanvas(NavalWorld& world)
{
    clear_to_color(world.canvas, colourSea);
    int enemyWidth = frameWidth(world.pictures.enemyShip);
    for (int k = 0; k < world.enemyCount; ++k) {
        const ShipRecord& enemy = world.enemies[k];
        // An enemy's bow line is drawn before its silhouette, which then covers any overlap. The
        // player's line is drawn after its silhouette.
        drawBowLine(world.canvas, enemy);
        drawStripFrame(world.canvas, enemy.silhouette, enemyWidth, enemy.heading, enemy.x, enemy.y);
    }
    const ShipRecord& player = world.player;
    // A sunk player leaves neither silhouette nor bow line, so nothing can touch or hit it.
    if (player.hull <= 0) return;
    drawStripFrame(world.canvas, world.strips.playerSilhouette, frameWidth(world.pictures.ship), player.heading,
                   player.x, player.y);
    drawBowLine(world.canvas, player);
}

int touchedShip(const NavalWorld& world, int ownIndex, const ShipRecord& ship)
{
    for (int i = 0; i <= rightShoulder; ++i) {
        const HullPoint& point = ship.points[i];
        if (!(point.x > 0 && point.x < seaWidth - 4 && point.y > 0 && point.y < seaHeight - 4)) continue;
        int colour = getpixel(world.canvas, static_cast<int>(point.x), static_cast<int>(point.y));
        if (colour == colourSea || colour == colourBowLine || colour == colourDeflector) continue;
        // For a grey (t, t, t) the red channel is t, which is the ship index.
        int index = getr(colour);
        // Only silhouettes are on the canvas while touches are tested; any
        // other colour (a stray picture pixel) names no ship and is skipped,
        // so an index never reaches past the fleet.
        if (colour != shipColour(index) || index > world.enemyCount) continue;
        // The first point touching another ship decides; the ship's own colour is passed over.
        if (index != ownIndex) return index;
    }
    return colourUntouched;
}
