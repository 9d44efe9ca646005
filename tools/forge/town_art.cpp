/*
 * Paints Davit, the two interiors, the loading screen and the figure sheets in code. Each town
 * picture pairs a colour image with a mask of the same size, marked maskFree where feet may walk,
 * maskWall where they stop and maskFront where the picture is drawn over figures. Ground colours
 * are computed from pixel coordinates alone through art_kit noise. Drawing helpers take a Canvas
 * holding both images, painting the front and marking the mask together. makeDavit and the room
 * makers call them in an order where later steps overwrite or read what earlier steps left in the
 * mask.
 */
#include "town_art.h"

#include "art_kit.h"
#include "font.h"

#include <algorithm>
#include <cmath>

namespace {

// --- ground materials -------------------------------------------------------

Colour grassAt(int x, int y)
{
    // Smooth noise (weight 0.6) plus per-pixel hash noise (weight 0.4) picks one of three greens:
    // above 0.72 light, above 0.35 mid, otherwise dark. Example: n = 0.5 gives mid.
    double n = smoothNoise(x, y, 24, 0, 3) * 0.6 + hashNoise(x, y, 4) * 0.4;
    Colour c = n > 0.72 ? rgb(118, 170, 74) : n > 0.35 ? rgb(92, 146, 62) : rgb(74, 122, 54);
    // Hashing (x / 2, y / 3) makes each bright fleck a 2 x 3 block rather than a single pixel.
    if (hashNoise(x / 2, y / 3, 9) > 0.985) c = rgb(150, 196, 96);
    return c;
}

Colour sandAt(int x, int y)
{
    double n = hashNoise(x, y, 12);
    Colour c = smoothNoise(x, y, 30, 0, 13) > 0.5 ? rgb(226, 200, 146) : rgb(216, 188, 134);
    if (n > 0.93) c = rgb(190, 160, 112);
    if (n < 0.03) c = rgb(244, 226, 182);
    return c;
}

Colour cobbleAt(int x, int y)
{
    // Stones are 12 x 9 with odd rows shifted 6 pixels, half a stone. Example: (20, 10) is row 1,
    // lx = 26 % 12 = 2, ly = 1, so a highlighted edge.
    int row = y / 9;
    int shift = (row % 2) * 6;
    int col = (x + shift) / 12;
    int lx = (x + shift) % 12, ly = y % 9;
    // Local column or row 0 is mortar. Row and column 1 are lit, and column 11 and row 8 are
    // shaded, giving each stone a bevel.
    if (lx == 0 || ly == 0) return rgb(96, 88, 84);
    // The tint is hashed per stone (col, row), so a whole stone shares one colour.
    double tint = hashNoise(col, row, 21);
    Colour stone = tint > 0.66 ? rgb(170, 160, 150) : tint > 0.33 ? rgb(154, 146, 140) : rgb(140, 134, 132);
    if (lx == 1 || ly == 1) return shade(stone, 1.12);
    if (lx == 11 || ly == 8) return shade(stone, 0.82);
    return stone;
}

Colour plankAcrossAt(int x, int y, uint32_t seed)
{
    // Boards are 8 pixels tall and run along x, split into 60-pixel lengths. Each board's joints
    // are shifted by its own hash, so they don't line up board to board.
    int board = y / 8;
    int ly = y % 8;
    int segment = (x + int(hashNoise(board, 0, seed) * 60)) / 60;
    int lx = (x + int(hashNoise(board, 0, seed) * 60)) % 60;
    double tint = hashNoise(board, segment, seed + 1);
    Colour wood = tint > 0.5 ? rgb(150, 104, 64) : rgb(138, 94, 58);
    // The bottom row of each board is the gap and lx 0 is a joint, both dark.
    if (ly == 7 || lx == 0) return rgb(74, 48, 32);
    if (ly == 0) return shade(wood, 1.15);
    // Nail heads sit in the middle row, 3 pixels in from each joint.
    if ((lx == 3 || lx == 56) && ly == 3) return rgb(60, 56, 56);
    // Grain streaks are 5 pixels wide because x is divided by 5 before hashing.
    if (hashNoise(x / 5, y, seed + 2) > 0.9) return shade(wood, 0.88);
    return wood;
}

// --- the things that stand in town -----------------------------------------

struct Canvas {
    // References to the two images a drawing targets; every helper below indexes both with the
    // same coordinates.
    Image& front;
    Image& mask;
};

// Replaces mask pixels outright, unlike addMask, which merges.
void maskRect(Canvas& c, int x, int y, int w, int h, Colour m) { fillRect(c.mask, x, y, w, h, m); }

// Pixels outside the mask are ignored. Red and blue each take the larger of the old and new
// values, and green is 255 only when both end at 255, so marks add up rather than replace.
// Example: (255, 0, 0) merged with (0, 0, 255) becomes (255, 255, 255).
void addMask(Canvas& c, int x, int y, Colour m)
{
    if (!c.mask.inside(x, y)) return;
    Colour old = c.mask.at(x, y);
    int r = std::max(redOf(old), redOf(m)), b = std::max(blueOf(old), blueOf(m));
    c.mask.set(x, y, rgb(r, r == 255 && b == 255 ? 255 : 0, b));
}

void addMaskRect(Canvas& c, int x, int y, int w, int h, Colour m)
{
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) addMask(c, xx, yy, m);
}

// Paints the pixels of a sprite and marks them in the mask.
void stamp(Canvas& c, const Image& sprite, int x, int y, Colour m)
{
    // Only non-magenta sprite pixels are marked, so the mask follows the sprite's shape.
    drawSprite(c.front, sprite, x, y);
    for (int yy = 0; yy < sprite.height; ++yy)
        for (int xx = 0; xx < sprite.width; ++xx)
            if (sprite.at(xx, yy) != magenta) addMask(c, x + xx, y + yy, m);
}

enum class Wall { plaster, stone, boards };

struct Building {
    // y is the top of the roof; the wall of height wallH starts roofH below it.
    int x, y, w, roofH, wallH;
    Colour roof;
    Wall wall;
    int doorX;  // left edge of the door, or -1
    const char* sign;
};

void drawRoof(Image& img, const Building& b)
{
    Ramp r = rampOf(b.roof);
    // The roof overhangs the wall by 6 pixels on each side.
    int x0 = b.x - 6, w = b.w + 12;
    for (int y = b.y; y < b.y + b.roofH; ++y) {
        int row = (y - b.y) / 7;
        for (int x = x0; x < x0 + w; ++x) {
            // Tiles are 10 x 7, and alternate rows are shifted by 5 pixels.
            int lx = (x - x0 + (row % 2) * 5) % 10;
            int ly = (y - b.y) % 7;
            double depth = double(y - b.y) / b.roofH;
            // The top 8% of the roof is the light edge. Below it the colour goes from mid towards
            // dark with depth, reaching 60% of the way at the eaves.
            Colour base = depth < 0.08 ? r.light : mix(r.mid, r.dark, depth * 0.6);
            if (ly == 6) base = shade(base, 0.7);
            else if (lx == 0) base = shade(base, 0.82);
            else if (ly == 0) base = shade(base, 1.1);
            if (hashNoise(x, y, 31) > 0.97) base = shade(base, 0.9);
            img.set(x, y, base);
        }
    }
    fillRect(img, x0, b.y, w, 3, r.light);
    fillRect(img, x0, b.y + b.roofH - 2, w, 2, r.dark);
    frameRect(img, x0 - 1, b.y - 1, w + 2, b.roofH + 1, ink);
    // A chimney breaks the long roof line.
    int cx = x0 + w - 40;
    litBox(img, cx, b.y - 14, 14, 30, rampOf(rgb(150, 84, 70)));
    frameRect(img, cx - 1, b.y - 15, 16, 32, ink);
    fillRect(img, cx + 2, b.y - 13, 10, 3, rgb(40, 30, 30));
}

Colour wallAt(const Building& b, int x, int y)
{
    // lx and ly are measured from the wall's top-left corner, below the roof.
    int lx = x - b.x, ly = y - (b.y + b.roofH);
    switch (b.wall) {
    case Wall::plaster: {
        // Plaster: 4-pixel timber posts every 48 pixels (column 0 darker) and 4-pixel beams at the
        // top and bottom.
        if (lx % 48 < 4 || ly < 4 || ly > b.wallH - 5) return lx % 48 == 0 ? rgb(60, 38, 26) : rgb(96, 62, 40);
        return hashNoise(x, y, 41) > 0.95 ? rgb(214, 202, 176) : rgb(232, 222, 196);
    }
    case Wall::stone: {
        // Stone: 14 x 8 blocks with alternate rows offset by 7, each block tinted from its own
        // hash.
        int row = ly / 8, col = (lx + (row % 2) * 7) / 14;
        if (ly % 8 == 0 || (lx + (row % 2) * 7) % 14 == 0) return rgb(90, 84, 82);
        double t = hashNoise(col, row, 43);
        return t > 0.6 ? rgb(176, 168, 156) : t > 0.3 ? rgb(160, 152, 144) : rgb(146, 140, 134);
    }
    case Wall::boards:
        // Boards: 10-pixel vertical boards, tinted per board in 12-pixel runs.
        if (lx % 10 == 0) return rgb(70, 46, 30);
        return hashNoise(lx / 10, y / 12, 44) > 0.5 ? rgb(134, 92, 60) : rgb(124, 84, 54);
    }
    return rgb(0, 0, 0);
}

void drawWindow(Image& img, int x, int y)
{
    fillRect(img, x - 3, y - 2, 26, 26, rgb(64, 42, 28));
    fillRect(img, x, y, 20, 20, rgb(70, 110, 140));
    fillRect(img, x + 2, y + 2, 7, 7, rgb(150, 196, 220));
    fillRect(img, x + 9, y, 2, 20, rgb(64, 42, 28));
    fillRect(img, x, y + 9, 20, 2, rgb(64, 42, 28));
    fillRect(img, x - 3, y + 22, 26, 3, rgb(120, 84, 56));
    for (int i = 0; i < 4; ++i) fillRect(img, x - 1 + i * 6, y + 20, 4, 2, i % 2 ? rgb(200, 60, 60) : rgb(240, 200, 80));
}

void drawBuilding(Canvas& c, const Building& b)
{
    int wallTop = b.y + b.roofH, bottom = wallTop + b.wallH;
    for (int y = wallTop; y < bottom; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) c.front.set(x, y, wallAt(b, x, y));
    fillRect(c.front, b.x, wallTop, b.w, 3, rgb(50, 36, 32));
    // Windows go every 56 pixels and are skipped where they would overlap the door. Example: the
    // tavern (x 60, w 240, door 160) gets windows at 80 and 248, while 136 and 192 are skipped.
    for (int wx = b.x + 20; wx + 20 < b.x + b.w - 10; wx += 56)
        if (b.doorX < 0 || wx + 24 < b.doorX || wx > b.doorX + 34) drawWindow(c.front, wx, wallTop + 14);
    if (b.doorX >= 0) {
        fillRect(c.front, b.doorX - 3, bottom - 40, 36, 40, rgb(84, 70, 60));
        fillRect(c.front, b.doorX, bottom - 37, 30, 37, rgb(30, 22, 20));
        fillRect(c.front, b.doorX - 6, bottom - 2, 42, 2, rgb(140, 132, 124));
    }
    if (b.sign != nullptr) {
        int sw = textWidth(b.sign, 1) + 10;
        // The sign is centred over the door's middle (doorX + 15), or over the wall when there is
        // no door.
        int sx = b.doorX >= 0 ? b.doorX + 15 - sw / 2 : b.x + b.w / 2 - sw / 2;
        int sy = wallTop + 5;
        litBox(c.front, sx, sy, sw, 13, rampOf(rgb(110, 74, 44)));
        frameRect(c.front, sx - 1, sy - 1, sw + 2, 15, ink);
        drawText(c.front, b.sign, sx + 5, sy + 3, 1, rgb(250, 226, 150));
    }
    frameRect(c.front, b.x - 1, wallTop, b.w + 2, b.wallH + 1, ink);
    // The roof is painted last, so its outline and chimney cover the top of the wall.
    drawRoof(c.front, b);
    // Feet stop at the walls; the roof hides whoever walks behind the house.
    maskRect(c, b.x - 6, b.y + 26, b.w + 12, bottom - (b.y + 26), maskWall);
    addMaskRect(c, b.x - 7, b.y - 16, b.w + 14, b.roofH + 16, maskFront);
}

void drawTree(Canvas& c, int x, int y)
{
    // (x, y) is the foot of the trunk. Only a 16 x 8 patch at its base blocks feet.
    Ramp trunk = rampOf(rgb(110, 76, 48));
    fillRect(c.front, x - 5, y - 22, 10, 22, trunk.mid);
    fillRect(c.front, x - 5, y - 22, 3, 22, trunk.light);
    fillRect(c.front, x + 2, y - 22, 3, 22, trunk.dark);
    frameRect(c.front, x - 6, y - 22, 12, 23, ink);
    maskRect(c, x - 8, y - 8, 16, 8, maskWall);
    Image crown(70, 64);
    Ramp leaf = rampOf(rgb(60, 128, 60));
    const int blobs[7][3] = {{35, 34, 22}, {20, 36, 15}, {50, 36, 15}, {27, 22, 15}, {44, 22, 15}, {35, 14, 12}, {35, 46, 14}};
    for (const auto& bl : blobs) fillCircle(crown, bl[0], bl[1], bl[2], leaf.mid);
    for (int yy = 0; yy < 64; ++yy)
        for (int xx = 0; xx < 70; ++xx) {
            if (crown.at(xx, yy) == magenta) continue;
            double n = hashNoise(xx / 3, yy / 3, uint32_t(x));
            // lit is largest at the crown's top left, so the light side faces up and left. Hashing
            // with x as the seed gives each tree its own leaf pattern.
            double lit = (70 - xx) * 0.4 + (64 - yy) * 0.6;
            Colour col = lit + n * 20 > 52 ? leaf.light : lit + n * 20 > 26 ? leaf.mid : leaf.dark;
            crown.set(xx, yy, col);
        }
    outline(crown, ink);
    // The crown is marked front, so figures walk behind it.
    stamp(c, crown, x - 35, y - 80, maskFront);
}

void drawBarrel(Canvas& c, int x, int y)
{
    Image b(20, 24);
    Ramp wood = rampOf(rgb(150, 100, 56));
    fillRect(b, 2, 6, 16, 16, wood.mid);
    fillRect(b, 2, 6, 4, 16, wood.light);
    fillRect(b, 14, 6, 4, 16, wood.dark);
    fillRect(b, 2, 10, 16, 2, rgb(80, 80, 86));
    fillRect(b, 2, 18, 16, 2, rgb(80, 80, 86));
    fillEllipse(b, 10, 6, 8, 4, wood.light);
    fillEllipse(b, 10, 6, 6, 2, wood.mid);
    outline(b, ink);
    // The whole barrel blocks feet; it has no front part.
    stamp(c, b, x, y, maskWall);
}

void drawCrate(Canvas& c, int x, int y, int size)
{
    // The image is 2 pixels larger than the crate to hold the outer frame.
    Image b(size + 2, size + 2);
    Ramp wood = rampOf(rgb(176, 134, 80));
    litBox(b, 1, 1, size, size, wood);
    drawLine(b, 2, 2, size - 1, size - 1, wood.dark);
    drawLine(b, size - 1, 2, 2, size - 1, wood.dark);
    frameRect(b, 3, 3, size - 4, size - 4, wood.dark);
    outline(b, ink);
    frameRect(b, 0, 0, size + 2, size + 2, ink);
    stamp(c, b, x, y, maskWall);
}

void drawWell(Canvas& c, int x, int y)
{
    Image w(56, 70);
    Ramp stone = rampOf(rgb(160, 152, 146));
    fillEllipse(w, 28, 48, 24, 16, stone.mid);
    fillEllipse(w, 28, 46, 24, 14, stone.light);
    fillEllipse(w, 28, 47, 16, 9, rgb(40, 60, 90));
    fillEllipse(w, 26, 45, 6, 3, rgb(90, 130, 170));
    fillRect(w, 4, 12, 4, 36, rgb(110, 74, 44));
    fillRect(w, 48, 12, 4, 36, rgb(90, 60, 36));
    fillPolygon(w, {{0, 16}, {28, 2}, {56, 16}, {50, 20}, {6, 20}}, rgb(150, 70, 56));
    drawLine(w, 28, 2, 28, 18, rgb(110, 50, 40));
    drawLine(w, 8, 26, 48, 26, rgb(70, 50, 34));
    outline(w, ink);
    drawSprite(c.front, w, x - 28, y - 64);
    // (x, y) is the well's foot. The stone rim, y - 28 to y - 3, blocks feet, and the roof, y - 64
    // to y - 41, is front. The rows in between are left unmarked.
    addMaskRect(c, x - 26, y - 28, 52, 26, maskWall);
    addMaskRect(c, x - 28, y - 64, 56, 24, maskFront);
}

void drawLamp(Canvas& c, int x, int y)
{
    Image l(14, 46);
    fillRect(l, 6, 10, 3, 34, rgb(50, 50, 58));
    fillRect(l, 4, 42, 7, 4, rgb(40, 40, 46));
    fillRect(l, 2, 2, 10, 10, rgb(60, 60, 66));
    fillRect(l, 4, 4, 6, 6, rgb(255, 216, 110));
    fillRect(l, 5, 5, 2, 2, rgb(255, 246, 200));
    outline(l, ink);
    drawSprite(c.front, l, x - 7, y - 46);
    // Only the 8 x 6 base blocks feet; the top 30 pixels with the light are front.
    addMaskRect(c, x - 4, y - 6, 8, 6, maskWall);
    addMaskRect(c, x - 7, y - 46, 14, 30, maskFront);
}

void drawStall(Canvas& c, int x, int y)
{
    // Counter front at y .. y + 22; the awning shades the keeper above it.
    Ramp wood = rampOf(rgb(150, 104, 62));
    litBox(c.front, x, y, 100, 22, wood);
    for (int px = x + 4; px < x + 100; px += 12) fillRect(c.front, px, y + 4, 1, 16, wood.dark);
    fillRect(c.front, x, y - 6, 100, 6, rampOf(rgb(170, 120, 70)).light);
    for (int i = 0; i < 6; ++i) fillCircle(c.front, x + 10 + i * 6, y - 6, 3, i % 2 ? rgb(200, 40, 40) : rgb(230, 70, 50));
    for (int i = 0; i < 4; ++i) {
        fillRect(c.front, x + 56 + i * 9, y - 14, 5, 10, i % 2 ? rgb(60, 120, 70) : rgb(90, 60, 140));
        fillRect(c.front, x + 57 + i * 9, y - 17, 3, 3, rgb(200, 190, 170));
    }
    frameRect(c.front, x - 1, y - 7, 102, 30, ink);
    fillRect(c.front, x + 2, y - 64, 4, 58, rgb(90, 60, 36));
    fillRect(c.front, x + 94, y - 64, 4, 58, rgb(90, 60, 36));
    // Stripes alternate every 14 pixels from x - 6. The bottom 6 rows are darkened as the awning's
    // underside.
    for (int yy = y - 80; yy < y - 52; ++yy)
        for (int xx = x - 6; xx < x + 106; ++xx) {
            bool stripe = ((xx - x + 6) / 14) % 2 == 0;
            Colour col = stripe ? rgb(206, 52, 52) : rgb(240, 232, 214);
            if (yy > y - 58) col = shade(col, 0.8);
            c.front.set(xx, yy, col);
        }
    for (int xx = x - 6; xx < x + 106; xx += 14) fillCircle(c.front, xx + 7, y - 52, 6, ((xx - x + 6) / 14) % 2 == 0 ? rgb(176, 40, 40) : rgb(214, 206, 190));
    frameRect(c.front, x - 7, y - 81, 114, 30, ink);
    // The counter and the two posts block feet, the awning is front, and the space between the
    // posts above the counter stays free.
    maskRect(c, x - 2, y - 4, 104, 26, maskWall);
    maskRect(c, x - 2, y - 40, 10, 36, maskWall);
    maskRect(c, x + 92, y - 40, 10, 36, maskWall);
    addMaskRect(c, x - 7, y - 81, 114, 36, maskFront);
}

void drawArch(Canvas& c, int x0, int x1, int base, const char* label)
{
    Ramp stone = rampOf(rgb(150, 140, 130));
    // The posts stand outside the passage, 14 pixels left of x0 and 2 right of x1. Only their
    // bottom 10 pixels block feet, so figures pass between and in front of them.
    for (int px : {x0 - 14, x1 + 2}) {
        litBox(c.front, px, base - 56, 12, 56, stone);
        frameRect(c.front, px - 1, base - 57, 14, 58, ink);
        maskRect(c, px - 2, base - 10, 16, 10, maskWall);
    }
    int beamY = base - 76;
    litBox(c.front, x0 - 20, beamY, x1 - x0 + 40, 22, rampOf(rgb(120, 80, 50)));
    frameRect(c.front, x0 - 21, beamY - 1, x1 - x0 + 42, 24, ink);
    drawCentredText(c.front, label, (x0 + x1) / 2, beamY + 7, 1, rgb(250, 230, 160), rgb(60, 36, 20));
    // The beam carrying the label is front, so figures walking through the arch pass under it.
    addMaskRect(c, x0 - 21, beamY - 1, x1 - x0 + 42, 24, maskFront);
}

void drawBeachedBoat(Canvas& c, int x, int y)
{
    Image hull(90, 40);
    Ramp wood = rampOf(rgb(120, 80, 50));
    fillEllipse(hull, 45, 24, 42, 13, wood.dark);
    fillEllipse(hull, 45, 22, 40, 11, wood.mid);
    fillEllipse(hull, 45, 22, 34, 7, rgb(170, 124, 80));
    for (int i = 0; i < 5; ++i) fillRect(hull, 22 + i * 12, 16, 2, 13, wood.dark);
    outline(hull, ink);
    // The hull blocks feet and the sail is front, so figures walking behind the boat are hidden by
    // the sail only.
    stamp(c, hull, x, y, maskWall);
    Image sail(44, 64);
    fillRect(sail, 20, 4, 3, 58, rgb(100, 70, 44));
    fillPolygon(sail, {{23, 6}, {42, 44}, {23, 44}}, rgb(236, 226, 200));
    fillPolygon(sail, {{23, 28}, {42, 44}, {23, 44}}, rgb(206, 194, 170));
    outline(sail, ink);
    stamp(c, sail, x + 24, y - 44, maskFront);
}

void drawPier(Canvas& c, int x, int top, int w, int bottom)
{
    // Planks are drawn over whatever lies beneath, water included.
    for (int y = top; y < bottom; ++y)
        for (int xx = x; xx < x + w; ++xx) c.front.set(xx, y, plankAcrossAt(xx, y, 51));
    fillRect(c.front, x, top, 3, bottom - top, rgb(86, 56, 36));
    fillRect(c.front, x + w - 3, top, 3, bottom - top, rgb(70, 46, 30));
    // A post stands on each side every 48 pixels, starting 10 pixels below the top.
    for (int y = top + 10; y < bottom; y += 48) {
        for (int px : {x - 5, x + w}) {
            litBox(c.front, px, y, 6, 10, rampOf(rgb(96, 66, 42)));
            frameRect(c.front, px - 1, y - 1, 8, 12, ink);
        }
    }
    fillRect(c.front, x, bottom, w, 6, rgb(60, 40, 26));
    // Freeing the pier's mask overrides the wall that groundOfDavit put on the water, so feet can
    // walk out along it. This only works if the pier is drawn after the ground.
    maskRect(c, x, top, w, bottom - top, maskFree);
}

// --- the port of Davit ------------------------------------------------------

int shoreOf(int x) { return 640 + int(16 * std::sin(x / 70.0) + 8 * std::sin(x / 23.0 + 1.0)); }

void groundOfDavit(Canvas& c)
{
    for (int y = 0; y < c.front.height; ++y)
        for (int x = 0; x < c.front.width; ++x) {
            // shoreOf puts the shore near y 640, moved by two sines of amplitude 16 and 8, so it
            // stays within 616 to 664.
            int shore = shoreOf(x);
            if (y >= shore) {
                // Below the shore the mask is set to wall and the front is left unpainted here.
                c.mask.set(x, y, maskWall);
                continue;
            }
            int fromShore = shore - y;
            // A 4-pixel wet band, then sand about 50 pixels deep (varying by 8), then grass.
            Colour g = fromShore < 4 ? rgb(150, 128, 94) : fromShore < 50 + int(8 * std::sin(x / 31.0)) ? sandAt(x, y) : grassAt(x, y);
            c.front.set(x, y, g);
        }
}

// Three overlapping rectangles: the square, the road down to the pier (x 625 to 735, y 440 to 659)
// and the street across, y 233 to 299.
bool onRoad(int x, int y)
{
    // The square before the houses and the road down to the pier.
    if (y > 236 && y < 470 && x > 110 && x < 860) return true;
    if (x > 624 && x < 736 && y >= 440 && y < 660) return true;
    if (y > 232 && y < 300 && x > 40 && x < 1140) return true;
    return false;
}

void roadsOfDavit(Canvas& c)
{
    for (int y = 0; y < c.front.height; ++y)
        for (int x = 0; x < c.front.width; ++x)
            if (onRoad(x, y) && y < shoreOf(x) - 2) {
                // A pixel whose neighbour 2 pixels away in any direction is off the road gets the
                // kerb colour, which gives the road a 2-pixel border.
                bool edge = !onRoad(x - 2, y) || !onRoad(x + 2, y) || !onRoad(x, y - 2) || !onRoad(x, y + 2);
                c.front.set(x, y, edge ? rgb(110, 100, 92) : cobbleAt(x, y));
            }
}

void flowersOfDavit(Canvas& c)
{
    // A fixed seed makes the same 140 tries on every run. Tries on a road, within 60 pixels of the
    // shore, or on ground already marked in the mask are dropped, so flowers must be drawn after
    // everything that marks the mask.
    Dice dice(77);
    for (int i = 0; i < 140; ++i) {
        int x = dice.below(1200), y = 40 + dice.below(560);
        if (onRoad(x, y) || y > shoreOf(x) - 60 || c.mask.at(x, y) != maskFree) continue;
        Colour petal = i % 3 == 0 ? rgb(240, 220, 90) : i % 3 == 1 ? rgb(230, 110, 150) : rgb(240, 240, 240);
        c.front.set(x, y, petal);
        c.front.set(x + 1, y, shade(petal, 0.8));
        c.front.set(x, y + 1, rgb(60, 110, 50));
    }
}

}  // namespace

// Draws a ship seen from above, bow up, with its bow point at (cx, top). Hull, deck, masts and
// sails (set or furled) are filled into img with the given colours.
void drawShipFromAbove(Image& img, int cx, int top, int length, int beam, int sailSpan, const ShipColours& col,
                       bool sailsSet)
{
    Ramp hull = rampOf(col.hull), deck = rampOf(col.deck), sail = rampOf(col.sail);
    int half = beam / 2;
    std::vector<Point> shape;
    // Bow at the top, a rounded waist, a square stern.
    for (int i = 0; i <= 12; ++i) {
        double t = i / 12.0;
        int y = top + int(t * length * 0.42);
        double w = std::sin(t * 1.5707963) * half;
        shape.push_back({cx + int(w), y});
    }
    // Straight sides run to three quarters of the length, then close in by 2 pixels to a square
    // stern on the last row.
    shape.push_back({cx + half, top + length * 3 / 4});
    shape.push_back({cx + half - 2, top + length - 1});
    shape.push_back({cx - half + 2, top + length - 1});
    shape.push_back({cx - half, top + length * 3 / 4});
    for (int i = 12; i >= 0; --i) {
        double t = i / 12.0;
        int y = top + int(t * length * 0.42);
        double w = std::sin(t * 1.5707963) * half;
        shape.push_back({cx - int(w), y});
    }
    fillPolygon(img, shape, hull.mid);
    // The deck reuses the outline pulled in by 3 pixels a side and starts 4 pixels below the bow.
    // std::max(1, half) avoids a division by zero when beam is under 2.
    for (Point& p : shape) p.x = cx + (p.x - cx) * (half - 3) / std::max(1, half), p.y = std::max(p.y, top + 4);
    fillPolygon(img, shape, deck.mid);
    // Every fourth row darkens only pixels still in the deck colour, so planking never spills onto
    // the hull.
    for (int y = top + 6; y < top + length - 2; y += 4)
        for (int x = cx - half; x <= cx + half; ++x)
            if (img.at(x, y) == deck.mid) img.set(x, y, deck.dark);
    drawLine(img, cx, top - 3, cx, top + 4, hull.dark);
    fillRect(img, cx - half + 3, top + length - 10, beam - 6, 7, deck.light);
    drawLine(img, cx - half + 2, top + length - 11, cx + half - 2, top + length - 11, col.trim);
    // Masts are spread evenly along the hull. Example: length 110 gives three masts at top + 25,
    // top + 53 and top + 80.
    int masts = length > 70 ? 3 : 2;
    for (int m = 0; m < masts; ++m) {
        int my = top + length * (m + 1) / (masts + 1) - 2;
        fillCircle(img, cx, my, 2, hull.dark);
        if (sailsSet) {
            int h = std::max(4, length / 12);
            for (int yy = 0; yy < h; ++yy) {
                // Each set sail narrows by one pixel per side every two rows and is at least 4
                // rows tall; its top two rows are lit.
                int reach = sailSpan / 2 - yy / 2;
                fillRect(img, cx - reach, my - 3 + yy, 2 * reach + 1, 1, yy < 2 ? sail.light : sail.mid);
            }
            fillRect(img, cx - sailSpan / 2, my - 4, sailSpan + 1, 1, hull.dark);
        } else {
            fillRect(img, cx - sailSpan / 2, my - 1, sailSpan + 1, 3, sail.dark);
            fillRect(img, cx - sailSpan / 2, my - 1, sailSpan + 1, 1, sail.mid);
        }
    }
}

TownPicture makeDavit()
{
    // The mask starts all free, and later steps mark it. The order matters: ground and roads
    // first, then the pier over the water, then buildings and props, and flowers last.
    TownPicture t{Image(1200, 960), Image(1200, 960, maskFree)};
    Canvas c{t.front, t.mask};
    groundOfDavit(c);
    roadsOfDavit(c);
    drawPier(c, 640, 610, 80, 910);
    drawBuilding(c, {60, 40, 240, 120, 70, rgb(150, 62, 48), Wall::plaster, 160, "TAVERN"});
    drawBuilding(c, {360, 70, 180, 100, 60, rgb(120, 90, 140), Wall::stone, 435, nullptr});
    drawBuilding(c, {610, 50, 210, 110, 64, rgb(60, 90, 140), Wall::stone, -1, "HARBOUR"});
    drawBuilding(c, {900, 40, 240, 130, 80, rgb(110, 100, 90), Wall::boards, -1, "STORES"});
    drawStall(c, 520, 352);
    drawWell(c, 300, 392);
    drawArch(c, 640, 720, 606, "DAVIT");
    for (int i = 0; i < 3; ++i) drawBarrel(c, 588, 540 + i * 22);
    drawCrate(c, 752, 546, 22);
    drawCrate(c, 776, 560, 18);
    drawBarrel(c, 760, 580);
    drawBeachedBoat(c, 240, 604);
    drawLamp(c, 330, 300);
    drawLamp(c, 880, 300);
    drawLamp(c, 620, 470);
    for (auto p : {std::pair{40, 430}, {130, 560}, {880, 420}, {1100, 390}, {1160, 540}, {1000, 520}, {470, 560}})
        drawTree(c, p.first, p.second);
    flowersOfDavit(c);
    return t;
}

// --- interiors --------------------------------------------------------------

namespace {

void roomShell(Canvas& c, Colour wallColour, uint32_t seed)
{
    // The whole room starts dark and blocked. Only the floor and the doorway are freed below.
    fillRect(c.front, 0, 0, 600, 480, rgb(40, 28, 22));
    maskRect(c, 0, 0, 600, 480, maskWall);
    for (int y = 100; y < 440; ++y)
        for (int x = 40; x < 560; ++x) c.front.set(x, y, plankAcrossAt(x, y, seed));
    Ramp wall = rampOf(wallColour);
    for (int y = 30; y < 100; ++y)
        for (int x = 40; x < 560; ++x) {
            // The back wall alternates shades every 40 pixels, with a dark post every 80.
            Colour w = y < 36 ? wall.dark : (x / 40) % 2 ? wall.mid : shade(wall.mid, 0.95);
            if ((x - 40) % 80 < 5) w = rgb(70, 46, 30);
            c.front.set(x, y, w);
        }
    fillRect(c.front, 40, 96, 520, 4, rgb(70, 46, 30));
    fillRect(c.front, 40, 100, 520, 5, rgb(50, 34, 26));
    frameRect(c.front, 39, 29, 522, 412, ink);
    // Free floor starts at y 110, leaving a 10-pixel blocked strip along the back wall's foot.
    maskRect(c, 40, 110, 520, 330, maskFree);
    // The way out, in the middle of the front wall.
    fillRect(c.front, 280, 440, 40, 40, rgb(30, 22, 20));
    for (int y = 440; y < 480; ++y)
        for (int x = 282; x < 318; ++x) c.front.set(x, y, plankAcrossAt(x, y, seed + 5));
    fillRect(c.front, 276, 436, 48, 4, rgb(140, 132, 124));
    // The doorway's free patch (x 284 to 315, y 440 to 473) joins the floor, giving feet a way to
    // the bottom edge.
    maskRect(c, 284, 440, 32, 34, maskFree);
}

void drawTable(Canvas& c, int cx, int cy, int r)
{
    // The image leaves a 12-pixel margin around the top for the stools.
    Image t(2 * r + 24, 2 * r + 24);
    Ramp wood = rampOf(rgb(140, 92, 54));
    int o = r + 12;
    fillEllipse(t, o, o + 4, r, r * 2 / 3, wood.dark);
    fillEllipse(t, o, o, r, r * 2 / 3, wood.mid);
    fillEllipse(t, o - r / 3, o - r / 5, r / 2, r / 4, wood.light);
    fillRect(t, o - 3, o - 6, 6, 7, rgb(220, 220, 230));
    fillRect(t, o + 6, o - 2, 5, 6, rgb(200, 160, 60));
    for (int s = 0; s < 3; ++s) {
        // The three stools sit 2.1 radians apart starting at 0.5, on an ellipse flattened to 0.7
        // of its height.
        int sx = o + int((r + 8) * std::cos(s * 2.1 + 0.5)), sy = o + int((r + 4) * std::sin(s * 2.1 + 0.5) * 0.7);
        fillEllipse(t, sx, sy, 6, 5, rgb(110, 74, 44));
        fillEllipse(t, sx, sy - 1, 5, 3, rgb(150, 104, 62));
    }
    outline(t, ink);
    stamp(c, t, cx - o, cy - o, maskWall);
}

void drawShelves(Image& img, int x, int y, int w)
{
    for (int row = 0; row < 2; ++row) {
        // Two shelves 26 pixels apart. Bottle colours cycle through three by position and row.
        int sy = y + row * 26;
        fillRect(img, x, sy + 20, w, 4, rgb(100, 66, 40));
        for (int bx = x + 4; bx < x + w - 8; bx += 11) {
            Colour glass = (bx / 11 + row) % 3 == 0 ? rgb(60, 120, 70) : (bx / 11 + row) % 3 == 1 ? rgb(120, 60, 40) : rgb(190, 170, 90);
            fillRect(img, bx, sy + 6, 7, 14, glass);
            fillRect(img, bx + 2, sy + 2, 3, 4, glass);
            fillRect(img, bx + 1, sy + 8, 2, 8, shade(glass, 1.5));
        }
    }
}

void drawHearth(Canvas& c, int x, int y)
{
    litBox(c.front, x, y, 90, 70, rampOf(rgb(140, 130, 124)));
    fillRect(c.front, x + 20, y + 30, 50, 40, rgb(30, 20, 18));
    fillEllipse(c.front, x + 45, y + 62, 18, 8, rgb(230, 110, 30));
    fillEllipse(c.front, x + 45, y + 58, 10, 8, rgb(250, 200, 70));
    fillRect(c.front, x - 4, y + 24, 98, 6, rgb(100, 66, 40));
    frameRect(c.front, x - 1, y - 1, 92, 72, ink);
    // The mask is 84 pixels tall, 14 more than the chimney breast, keeping feet off the fire in
    // front of it.
    maskRect(c, x, y, 90, 84, maskWall);
}

}  // namespace

TownPicture makeTavern()
{
    TownPicture t{Image(600, 480), Image(600, 480, maskFree)};
    Canvas c{t.front, t.mask};
    roomShell(c, rgb(150, 110, 70), 61);
    drawShelves(t.front, 70, 40, 200);
    drawHearth(c, 430, 30);
    // The bar: the keeper stands in the gap between shelves and counter.
    litBox(t.front, 60, 150, 250, 26, rampOf(rgb(120, 76, 44)));
    fillRect(t.front, 60, 150, 250, 5, rgb(170, 120, 72));
    for (int i = 0; i < 5; ++i) fillRect(t.front, 90 + i * 44, 144, 8, 10, rgb(200, 160, 60));
    frameRect(t.front, 59, 149, 252, 28, ink);
    // The counter blocks feet. The thin wall at x 310 to 315 closes its right end up to the back
    // wall.
    maskRect(c, 58, 146, 256, 32, maskWall);
    maskRect(c, 310, 100, 6, 76, maskWall);
    drawTable(c, 430, 240, 30);
    drawTable(c, 170, 320, 28);
    drawTable(c, 440, 370, 26);
    for (int i = 0; i < 2; ++i) drawBarrel(c, 520, 120 + i * 26);
    return t;
}

TownPicture makeCottage()
{
    TownPicture t{Image(600, 480), Image(600, 480, maskFree)};
    Canvas c{t.front, t.mask};
    roomShell(c, rgb(200, 184, 150), 71);
    drawHearth(c, 380, 30);
    // A bed with a patchwork quilt against the left wall.
    Image bed(90, 130);
    litBox(bed, 2, 2, 86, 126, rampOf(rgb(120, 80, 50)));
    fillRect(bed, 8, 8, 74, 24, rgb(240, 236, 226));
    for (int y = 36; y < 124; y += 12)
        for (int x = 8; x < 82; x += 12) fillRect(bed, x, y, 12, 12, ((x + y) / 12) % 3 == 0 ? rgb(170, 60, 60) : ((x + y) / 12) % 3 == 1 ? rgb(220, 190, 90) : rgb(80, 110, 160));
    outline(bed, ink);
    // The whole bed blocks feet.
    stamp(c, bed, 50, 110, maskWall);
    drawTable(c, 280, 260, 30);
    // A rug in front of the fire.
    fillEllipse(t.front, 420, 190, 70, 28, rgb(150, 60, 60));
    fillEllipse(t.front, 420, 190, 60, 22, rgb(200, 150, 80));
    fillEllipse(t.front, 420, 190, 46, 14, rgb(150, 60, 60));
    drawShelves(t.front, 200, 40, 120);
    drawCrate(c, 500, 380, 26);
    return t;
}

// --- screens and figure sheets ---------------------------------------------

Image makeLoadingScreen()
{
    Image img(600, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 600; ++x) {
            double n = smoothNoise(x, y, 40, 0, 91) * 0.7 + hashNoise(x, y, 92) * 0.3;
            // edge is a pixel's distance to the nearest border divided by 60, capped at 1 below.
            // Example: a pixel 30 pixels from the left side is halfway between the dark rim and
            // the pale paper.
            double edge = std::min(std::min(x, 599 - x), std::min(y, 479 - y)) / 60.0;
            Colour paper = mix(rgb(150, 112, 70), rgb(236, 214, 170), std::min(1.0, edge) * (0.8 + 0.2 * n));
            img.set(x, y, paper);
        }
    // A compass rose over faint rhumb lines: a chart being unrolled.
    for (int a = 0; a < 16; ++a) {
        double ang = a * 3.14159265 / 8;
        // Sixteen lines every 22.5 degrees from (300, 330), each 420 pixels long so it runs off
        // the picture.
        drawLine(img, 300, 330, 300 + int(420 * std::cos(ang)), 330 + int(420 * std::sin(ang)), rgb(200, 170, 130));
    }
    fillPolygon(img, {{300, 290}, {308, 330}, {300, 370}, {292, 330}}, rgb(120, 40, 30));
    fillPolygon(img, {{260, 330}, {300, 322}, {340, 330}, {300, 338}}, rgb(60, 50, 40));
    fillCircle(img, 300, 330, 5, rgb(230, 190, 90));
    drawCentredText(img, "LOADING", 300, 120, 6, rgb(90, 50, 30), rgb(210, 180, 130));
    drawCentredText(img, "THE PORT OF DAVIT", 300, 180, 2, rgb(110, 70, 40), rgb(220, 196, 150));
    // The frame ends with an empty framed bar under the titles.
    fillRect(img, 96, 226, 408, 28, rgb(226, 204, 160));
    frameRect(img, 95, 225, 410, 30, rgb(90, 60, 36));
    return img;
}

namespace {

Image sheetWith(const Image& picture)
{
    // The sheet is at least 3 x 6 cells of 30 pixels (90 x 180), widened to 30 + the picture's
    // width for larger pictures.
    int w = std::max(90, 30 + picture.width), h = std::max(180, picture.height);
    Image sheet(w, h);
    // Every cell shows the picture, so whichever cell is drawn looks the same.
    for (int row = 0; row * 30 < 180; ++row)
        for (int col = 0; col < 3; ++col)
            if (picture.width <= 30 && picture.height <= 30) drawSprite(sheet, picture, col * 30, row * 30);
    // A picture larger than one cell is drawn once at (30, 0). Example: the 60 x 120 moored ship
    // gives a 90 x 180 sheet with the ship across columns 1 and 2.
    if (picture.width > 30 || picture.height > 30) drawSprite(sheet, picture, 30, 0);
    return sheet;
}

}  // namespace

Image makeDoorSheet()
{
    Image door(30, 30);
    Ramp wood = rampOf(rgb(120, 74, 40));
    fillRect(door, 2, 0, 26, 30, wood.mid);
    for (int x = 2; x < 28; x += 6) fillRect(door, x, 0, 1, 30, wood.dark);
    fillRect(door, 2, 0, 26, 2, wood.light);
    fillRect(door, 3, 6, 24, 3, rgb(70, 70, 76));
    fillRect(door, 3, 21, 24, 3, rgb(70, 70, 76));
    fillCircle(door, 22, 15, 2, rgb(220, 180, 70));
    outline(door, ink);
    return sheetWith(door);
}

Image makeMooredShipSheet()
{
    Image ship(60, 120);
    // The sails are drawn furled, as the last argument is false.
    drawShipFromAbove(ship, 30, 6, 110, 34, 50, {rgb(92, 58, 36), rgb(168, 124, 80), rgb(236, 228, 204), rgb(210, 170, 60)},
                      false);
    outline(ship, ink);
    return sheetWith(ship);
}

Image makeGullSheet()
{
    Image g(30, 30);
    fillEllipse(g, 15, 22, 6, 4, rgb(240, 240, 244));
    fillEllipse(g, 20, 18, 3, 3, rgb(250, 250, 252));
    fillRect(g, 22, 18, 3, 1, rgb(240, 180, 40));
    fillRect(g, 8, 20, 8, 3, rgb(150, 156, 168));
    g.set(21, 17, ink);
    fillRect(g, 13, 26, 1, 3, rgb(240, 160, 40));
    fillRect(g, 17, 26, 1, 3, rgb(240, 160, 40));
    outline(g, ink);
    // The gull fits in one cell, so sheetWith repeats it in all 18 cells.
    return sheetWith(g);
}

Image makeCatSheet()
{
    Image k(30, 30);
    Ramp fur = rampOf(rgb(200, 130, 60));
    fillEllipse(k, 14, 22, 8, 5, fur.mid);
    fillEllipse(k, 14, 20, 7, 3, fur.light);
    fillCircle(k, 22, 16, 4, fur.mid);
    fillPolygon(k, {{19, 13}, {20, 9}, {22, 12}}, fur.dark);
    fillPolygon(k, {{23, 12}, {25, 9}, {26, 13}}, fur.dark);
    k.set(21, 16, rgb(60, 140, 60));
    k.set(24, 16, rgb(60, 140, 60));
    drawLine(k, 6, 22, 3, 15, fur.dark);
    for (int i = 0; i < 3; ++i) fillRect(k, 9 + i * 4, 18, 2, 6, fur.dark);
    outline(k, ink);
    return sheetWith(k);
}

Image makeLanternSheet()
{
    Image l(30, 30);
    fillRect(l, 13, 2, 4, 3, rgb(60, 60, 66));
    fillRect(l, 9, 5, 12, 18, rgb(70, 70, 76));
    fillRect(l, 11, 7, 8, 14, rgb(255, 210, 100));
    fillRect(l, 13, 10, 4, 8, rgb(255, 245, 200));
    fillRect(l, 8, 23, 14, 4, rgb(60, 60, 66));
    outline(l, ink);
    return sheetWith(l);
}
