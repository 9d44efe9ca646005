/*
 * Draws the naval-battle pictures: ships seen from above, shot effects, the ocean, the prompts and
 * the loading screens. shipPicture paints a Hull row by row from its halfWidth function about a
 * centre column, lays two square sails from a pair of Rigs on top, then outlines the whole shape
 * in ink. The whole, damaged and skull-marked enemy pictures share enemyHalf and the enemy rigs,
 * so they line up pixel for pixel. Every random touch comes from a fixed Dice or noise seed, so
 * the pictures come out the same on each run. The prompts draw their text on a parchment ground.
 */
#include "naval_art.h"

#include "art_kit.h"
#include "font.h"

#include <algorithm>
#include <cmath>

namespace {

struct Hull {
    // The column of the keel. A half value such as 38.5 centres the hull on a pixel boundary.
    double centre;
    double (*halfWidth)(int y);  // 0 outside the hull
};

double playerHalf(int y)
{
    // The bow widens as a square root over rows 0 to 13 (row 0 is 2.4), the beam is a full 10 from
    // rows 14 to 47, and the stern narrows by 1.5 a row to 4 at row 52.
    if (y < 0 || y > 52) return 0;
    if (y < 14) return 10.0 * std::sqrt((y + 0.8) / 14.0);
    if (y < 48) return 10.0;
    return 10.0 - (y - 48) * 1.5;
}

// The enemy looks ahead from its shoulders, (26, 13) and (51, 13), straight
// along its course, and the turned picture lands a pixel or two either way
// of where the turned points say: the bow stays inside columns 30..47 down
// to row 13, and the hull reaches its full beam only below, under the fore
// sail.
double enemyHalf(int y)
{
    // From 3 at row 0 to 7 at row 13, then linear from 7.5 at row 14 up to 10.5 at row 20. Full
    // beam runs to row 47, and the stern narrows by 1.6 a row to 4.1 at row 52.
    if (y < 0 || y > 52) return 0;
    if (y < 14) return 3.0 + 4.0 * std::sqrt(y / 13.0);
    if (y < 21) return 7.0 + 3.5 * (y - 13) / 7.0;
    if (y < 48) return 10.5;
    return 10.5 - (y - 48) * 1.6;
}

struct ShipPaint {
    Colour hull;
    Colour deck;
    Colour sail;
    Colour trim;
    Colour flag;
};

void paintHull(Image& img, const Hull& h, const ShipPaint& p)
{
    Ramp hull = rampOf(p.hull), deck = rampOf(p.deck);
    for (int y = 0; y < img.height; ++y) {
        double half = h.halfWidth(y);
        if (half <= 0) continue;
        // The span rounds centre ± half to whole pixels: centre 38.5 with half 10 gives columns 29
        // to 48, 20 pixels wide.
        int x0 = int(std::floor(h.centre - half + 0.5)), x1 = int(std::floor(h.centre + half - 0.5));
        for (int x = x0; x <= x1; ++x) {
            // The rail is two pixels at each side, plus rows 0 and 1 and rows 51 and 52. It is lit
            // on the left of the keel and dark on the right. On the deck, every fourth row is a
            // darker plank seam.
            bool rail = x - x0 < 2 || x1 - x < 2 || y < 2 || y > 50;
            Colour c = rail ? (x < h.centre ? hull.light : hull.dark) : ((y % 4 == 0) ? deck.dark : deck.mid);
            // The keel plank is int(centre), so column 38 for a centre of 38.5.
            if (!rail && x == int(h.centre)) c = deck.light;
            img.set(x, y, c);
        }
    }
    // Hatches, the capstan and the stern cabin.
    int cx = int(h.centre);
    // These sit at fixed rows 30 to 49, so every hull must be wide there.
    fillRect(img, cx - 4, 30, 8, 6, deck.dark);
    frameRect(img, cx - 4, 30, 8, 6, hull.dark);
    fillCircle(img, cx, 40, 2, hull.dark);
    fillRect(img, cx - 7, 44, 14, 6, hull.mid);
    fillRect(img, cx - 7, 44, 14, 1, p.trim);
    // Gun ports along both rails.
    for (int y = 27; y <= 47; y += 10) {
        img.set(int(h.centre - h.halfWidth(y)), y, rgb(30, 26, 28));
        img.set(int(h.centre + h.halfWidth(y)) - 1, y, rgb(30, 26, 28));
    }
}

// A square sail seen from above: the yard at the top, the cloth bellying
// wider towards its foot as the wind fills it.
void paintSails(Image& img, double centre, int yardY, int rows, int topReach, int footReach, const ShipPaint& p, bool torn)
{
    Ramp sail = rampOf(p.sail);
    int cx = int(centre);
    for (int row = 0; row < rows; ++row) {
        // The reach grows linearly from yard to foot with integer division, and max(1, rows - 1)
        // keeps a one-row sail from dividing by zero. The player's fore sail, 8 rows from 11 to
        // 14, reaches 11 + 9/7 = 12 on row 3 and 14 on row 7.
        int reach = topReach + (footReach - topReach) * row / std::max(1, rows - 1);
        for (int x = cx - reach; x <= cx + reach; ++x) {
            // Torn cloth drops each pixel where (7x + 3row) % 9 is 0, a fixed pattern, so the
            // holes are the same on every run.
            if (torn && (x * 7 + row * 3) % 9 == 0) continue;
            img.set(x, yardY + row, row < 2 ? sail.light : x > cx ? sail.dark : sail.mid);
        }
    }
    // The yard line sits one row above the cloth and spans its top reach. The dot two rows down is
    // the mast.
    drawLine(img, cx - topReach, yardY - 1, cx + topReach, yardY - 1, rgb(90, 62, 40));
    fillCircle(img, cx, yardY + 2, 1, rgb(90, 62, 40));
}

struct Rig {
    int yard, rows, topReach, footReach;
};

Image shipPicture(int width, const Hull& hull, const ShipPaint& p, bool torn, Rig fore, Rig main)
{
    // 54 rows take hull rows 0 to 52 plus one clear row below, where the outline can ring the
    // stern.
    Image img(width, 54);
    paintHull(img, hull, p);
    paintSails(img, hull.centre, fore.yard, fore.rows, fore.topReach, fore.footReach, p, torn);
    paintSails(img, hull.centre, main.yard, main.rows, main.topReach, main.footReach, p, torn);
    // Bowsprit and pennant.
    drawLine(img, int(hull.centre), 0, int(hull.centre), 3, rgb(90, 62, 40));
    fillRect(img, int(hull.centre) + 1, 44, 5, 3, p.flag);
    // The outline comes last so that it rings hull, sails, bowsprit and pennant together. Anything
    // drawn after this call has no outline.
    outline(img, ink);
    return img;
}

// The enemy's fore yard sits below the shoulders, so the sail can spread to
// their width without standing in the look-ahead.
const Rig enemyFore{17, 8, 12, 14};
const Rig enemyMain{31, 7, 9, 11};

// In field order: hull, deck, sail, trim, flag.
const ShipPaint playerPaint{rgb(176, 120, 64), rgb(204, 162, 104), rgb(244, 238, 222), rgb(60, 110, 200), rgb(40, 90, 200)};
const ShipPaint enemyPaint{rgb(70, 52, 48), rgb(112, 88, 74), rgb(120, 40, 36), rgb(200, 40, 40), rgb(30, 28, 30)};

}  // namespace

Image makePlayerShip()
{
    return shipPicture(78, {38.5, playerHalf}, playerPaint, false, {18, 8, 11, 14}, {33, 6, 9, 11});
}

Image makeEnemyShip()
{
    Image img = shipPicture(75, {37.5, enemyHalf}, enemyPaint, false, enemyFore, enemyMain);
    // A pale skull on the fore sail marks the pirates.
    fillRect(img, 36, enemyFore.yard + 2, 3, 2, rgb(236, 230, 214));
    img.set(37, enemyFore.yard + 4, rgb(236, 230, 214));
    return img;
}

Image makeDamagedShip()
{
    Image img = shipPicture(75, {37.5, enemyHalf}, enemyPaint, true, enemyFore, enemyMain);
    // A fixed seed gives the same damage every run. The centre test keeps the scorch marks on the
    // ship, though a radius-1 circle can spill one pixel past it.
    Dice dice(5);
    for (int i = 0; i < 14; ++i) {
        int x = 29 + dice.below(18), y = 4 + dice.below(44);
        if (img.at(x, y) != magenta) fillCircle(img, x, y, 1, i % 3 == 0 ? rgb(40, 30, 26) : rgb(230, 120, 40));
    }
    // Five smoke puffs, growing and rising towards the upper right from (44, 20) to (60, 4). They
    // are drawn after the outline, so they have none.
    for (int i = 0; i < 5; ++i) fillCircle(img, 44 + i * 4, 20 - i * 4, 2 + i / 2, rgb(120, 116, 112));
    return img;
}

Image makeSunkShip()
{
    Image img(75, 54);
    // Only the stern and a mast stand above the water, ringed by foam.
    fillEllipse(img, 37, 36, 20, 12, rgb(80, 140, 180));
    fillEllipse(img, 37, 36, 16, 9, rgb(40, 80, 120));
    fillPolygon(img, {{29, 30}, {46, 30}, {44, 48}, {31, 48}}, rgb(70, 52, 48));
    fillRect(img, 31, 32, 13, 2, rgb(112, 88, 74));
    drawLine(img, 37, 8, 37, 32, rgb(90, 62, 40));
    fillRect(img, 38, 8, 10, 6, rgb(40, 90, 200));
    fillRect(img, 40, 10, 2, 2, rgb(244, 238, 222));
    // Foam dots every 4 columns from 20 to 56, stepping down rows 27, 28 and 29 in turn.
    for (int i = 0; i < 10; ++i) img.set(20 + i * 4, 27 + (i % 3), rgb(236, 244, 250));
    outline(img, ink);
    return img;
}

Image makeBall()
{
    Image img(5, 5);
    // Two crossed rectangles leave the four corners magenta, giving a round 5 x 5 ball. A
    // highlight sits at the top left and a shadow at the bottom right.
    fillRect(img, 1, 0, 3, 5, rgb(52, 48, 58));
    fillRect(img, 0, 1, 5, 3, rgb(52, 48, 58));
    img.set(1, 1, rgb(136, 130, 148));
    img.set(2, 1, rgb(96, 92, 106));
    img.set(3, 3, rgb(34, 30, 40));
    return img;
}

Image makeSplash()
{
    Image img(16, 16);
    fillCircle(img, 8, 8, 7, rgb(120, 180, 220));
    fillCircle(img, 8, 8, 5, rgb(200, 232, 250));
    fillCircle(img, 8, 8, 3, rgb(60, 120, 180));
    for (int i = 0; i < 8; ++i) {
        // Steps of 0.785 rad, about 45°, put eight droplets on the radius-7 ring. int() truncates
        // towards zero, so they are not quite symmetric.
        double a = i * 0.785;
        img.set(8 + int(7 * std::cos(a)), 8 + int(7 * std::sin(a)), rgb(250, 252, 255));
    }
    return img;
}

Image makeExplosion()
{
    Image img(24, 24);
    for (int i = 0; i < 10; ++i) {
        // Ten smoke puffs at steps of 0.628 rad, about 36°, on a radius of 7. They are drawn first
        // so the fire layers cover their inner halves.
        double a = i * 0.628;
        fillCircle(img, 12 + int(7 * std::cos(a)), 12 + int(7 * std::sin(a)), 4, rgb(110, 100, 96));
    }
    fillCircle(img, 12, 12, 8, rgb(226, 90, 30));
    fillCircle(img, 12, 12, 5, rgb(250, 180, 50));
    fillCircle(img, 11, 11, 2, rgb(255, 246, 200));
    outline(img, rgb(60, 40, 36));
    return img;
}

Image makeOcean()
{
    Image img(600, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 600; ++x) {
            // Two noise layers blended 60/40, with y stretched by 1.6 so swells run wider than
            // tall. Thresholds of 0.45 and 0.68 pick one of three blues.
            double swell = smoothNoise(x, y * 1.6, 48, 0, 101) * 0.6 + smoothNoise(x, y * 1.6, 16, 0, 102) * 0.4;
            img.set(x, y, swell > 0.68 ? rgb(52, 116, 170) : swell > 0.45 ? rgb(40, 98, 152) : rgb(32, 84, 136));
        }
    // Wave crests: small bright arcs, wider where the swell runs high.
    Dice dice(104);
    for (int i = 0; i < 420; ++i) {
        int x = dice.below(590), y = 2 + dice.below(474);
        int w = 5 + dice.below(6);
        // This reads the same first noise layer and seed as the background, so bright crests land
        // where the swell is high.
        Colour crest = smoothNoise(x, y * 1.6, 48, 0, 101) > 0.55 ? rgb(196, 226, 244) : rgb(120, 170, 210);
        // Each crest is two rows: w - 2 pixels wide with an inner w - 4 row above it, plus a dark
        // dot below each end. w runs from 5 upward.
        fillRect(img, x + 1, y, w - 2, 1, crest);
        fillRect(img, x + 2, y - 1, w - 4, 1, crest);
        img.set(x, y + 1, rgb(30, 78, 128));
        img.set(x + w - 1, y + 1, rgb(30, 78, 128));
    }
    return img;
}

namespace {

Image parchment(int w, int h, uint32_t seed)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Noise between 0 and 1 blends the dark tan towards the light one, and the two frames
            // draw the border.
            double n = smoothNoise(x, y, 20, 0, seed) * 0.6 + hashNoise(x, y, seed + 1) * 0.4;
            img.set(x, y, mix(rgb(214, 186, 136), rgb(242, 226, 188), n));
        }
    frameRect(img, 0, 0, w, h, rgb(90, 60, 36));
    frameRect(img, 3, 3, w - 6, h - 6, rgb(150, 110, 70));
    return img;
}

void drawSkull(Image& img, int cx, int cy, int s, Colour bone, Colour hollow)
{
    fillEllipse(img, cx, cy, 6 * s, 5 * s, bone);
    fillRect(img, cx - 3 * s, cy + 3 * s, 6 * s, 4 * s, bone);
    fillEllipse(img, cx - 3 * s, cy, 2 * s, 2 * s, hollow);
    fillEllipse(img, cx + 3 * s, cy, 2 * s, 2 * s, hollow);
    fillRect(img, cx - s / 2, cy + 2 * s, s, s, hollow);
    // Three teeth, at -2s, 0 and +2s from the centre, each at least one pixel wide.
    for (int i = -2; i <= 2; i += 2) fillRect(img, cx + i * s - s / 4, cy + 5 * s, std::max(1, s / 2), 2 * s, hollow);
    for (int side = -1; side <= 1; side += 2) {
        // Each crossbone is a pair of lines one pixel apart. The two bones cross at (cx, cy + 4s),
        // below the skull.
        drawLine(img, cx - 9 * s, cy + 9 * s * side / 2 + 4 * s, cx + 9 * s, cy - 9 * s * side / 2 + 4 * s, bone);
        drawLine(img, cx - 9 * s, cy + 9 * s * side / 2 + 4 * s + 1, cx + 9 * s, cy - 9 * s * side / 2 + 4 * s + 1, bone);
    }
}

}  // namespace

Image makeBoardingPrompt(bool yes)
{
    Image img = parchment(300, 100, 110);
    drawCentredText(img, "BOARD HER?", 150, 14, 3, rgb(90, 40, 30), rgb(200, 170, 120));
    const char* labels[2] = {"YES", "NO"};
    for (int i = 0; i < 2; ++i) {
        // The YES box is chosen when yes is true, and the NO box otherwise. Only the chosen label
        // gets the red box and bright text.
        bool chosen = (i == 0) == yes;
        int cx = i == 0 ? 90 : 210;
        if (chosen) {
            fillRect(img, cx - 40, 52, 80, 34, rgb(150, 40, 30));
            frameRect(img, cx - 41, 51, 82, 36, rgb(60, 20, 16));
        }
        drawCentredText(img, labels[i], cx, 59, 3, chosen ? rgb(250, 230, 160) : rgb(120, 90, 60), chosen ? rgb(60, 20, 16) : rgb(220, 196, 150));
    }
    return img;
}

Image makeDefeatPrompt()
{
    Image img(400, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) img.set(x, y, mix(rgb(60, 14, 14), rgb(20, 6, 8), y / 200.0 + hashNoise(x, y, 120) * 0.1));
    drawSkull(img, 200, 70, 5, rgb(230, 222, 200), rgb(40, 10, 10));
    drawCentredText(img, "YOUR SHIP IS LOST", 200, 136, 3, rgb(240, 200, 90), rgb(20, 4, 4));
    drawCentredText(img, "PRESS ENTER", 200, 170, 2, rgb(220, 210, 200), rgb(20, 4, 4));
    frameRect(img, 0, 0, 400, 200, rgb(200, 160, 60));
    return img;
}

Image makeNavalVictory()
{
    Image img = parchment(200, 120, 130);
    drawCentredText(img, "VICTORY!", 100, 20, 4, rgb(170, 120, 20), rgb(90, 50, 20));
    drawCentredText(img, "EVERY SHIP TAKEN", 100, 66, 1, rgb(90, 50, 30), rgb(210, 190, 150));
    drawCentredText(img, "PRESS A KEY", 100, 92, 2, rgb(120, 40, 30), rgb(210, 190, 150));
    return img;
}

Image makeNavalLogo(bool complete)
{
    Image img(600, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 600; ++x) {
            double sky = y / 480.0;
            // The sky blend runs at 1.6 times the height, so by row 249 it has reached about 0.83
            // of the way to the dusk colour.
            Colour c = y < 250 ? mix(rgb(250, 190, 110), rgb(120, 60, 90), sky * 1.6) : mix(rgb(40, 60, 100), rgb(14, 24, 50), (y - 250) / 230.0);
            if (y >= 250 && std::sin(x * 0.05 + y * 0.4) > 0.93) c = rgb(230, 160, 100);
            img.set(x, y, c);
        }
    // The sun is centred on the horizon, and the sea rectangle drawn next covers its lower half,
    // leaving a half disc.
    fillCircle(img, 300, 250, 60, rgb(255, 220, 140));
    fillRect(img, 0, 250, 600, 230, rgb(30, 48, 86));
    // Wave dashes every 6 rows, each row offset by (y * 13) % 40 so the dashes do not line up in
    // columns.
    for (int y = 252; y < 480; y += 6)
        for (int x = (y * 13) % 40; x < 600; x += 40) fillRect(img, x, y, 18, 1, rgb(80, 90, 130));
    // Two ships in silhouette against the setting sun.
    auto silhouette = [&](int x, int y, int s) {
        // s counts half units: s = 3 gives a hull 120 wide and three masts 18 apart and 75 tall,
        // and s = 2 gives 80, 12 and 50.
        fillPolygon(img, {{x - 40 * s / 2, y}, {x + 40 * s / 2, y}, {x + 30 * s / 2, y + 10 * s / 2}, {x - 30 * s / 2, y + 10 * s / 2}}, rgb(30, 16, 24));
        for (int m = -1; m <= 1; ++m) {
            fillRect(img, x + m * 12 * s / 2, y - 50 * s / 2, 2, 50 * s / 2, rgb(30, 16, 24));
            fillPolygon(img, {{x + m * 12 * s / 2 - 10 * s / 2, y - 44 * s / 2}, {x + m * 12 * s / 2 + 10 * s / 2, y - 44 * s / 2},
                              {x + m * 12 * s / 2 + 12 * s / 2, y - 14 * s / 2}, {x + m * 12 * s / 2 - 12 * s / 2, y - 14 * s / 2}},
                        rgb(30, 16, 24));
        }
    };
    silhouette(190, 240, 3);
    silhouette(440, 246, 2);
    drawCentredText(img, "TO THE GUNS!", 300, 40, 6, rgb(255, 236, 180), rgb(80, 30, 30));
    drawCentredText(img, complete ? "READY  -  PRESS A KEY" : "RUNNING OUT THE GUNS...", 300, 300, 2, rgb(250, 230, 190), rgb(20, 20, 40));
    // The loading bar's frame is drawn by the game; keep its ground calm.
    fillRect(img, 140, 322, 340, 40, rgb(20, 30, 60));
    // Drawn only on the finished screen: a grey bar that fills the ground inside the game's frame.
    if (complete) fillRect(img, 150, 330, 321, 24, rgb(204, 204, 204));
    drawCentredText(img, "A: FIRE LEFT   D: FIRE RIGHT   ARROWS: STEER", 300, 400, 1, rgb(200, 210, 230), rgb(10, 10, 30));
    return img;
}
