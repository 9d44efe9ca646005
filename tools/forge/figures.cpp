/*
 * Paints the walking figures and portraits of a FigureLook using the drawing helpers of art_kit.
 * makeFigureCell draws one 30 x 30 cell for a view and a step frame. It layers legs, torso, head
 * and hat in that order, so each later part overpaints the earlier ones, then outlines the result.
 * makeSheet lays out 3 frames by 6 rows of cells into a 90 x 180 sheet, mirroring the side views
 * for left-facing rows. makePortrait paints a 70 x 75 bust in layers from back to front, outlines
 * it and scales it up by 2.
 */
#include "figures.h"

#include "art_kit.h"

#include <cmath>

namespace {

constexpr Colour eyeDark = rgb(40, 28, 40);
constexpr Colour gold = rgb(232, 188, 64);
constexpr Colour beltBrown = rgb(70, 44, 30);

// Values arrive as plain ints in makeFigureCell; anything other than front or back takes the side
// branch there.
enum View { side = 0, sideBack = 1, front = 2, back = 3 };

// These garments draw a skirt over the legs, so trousers are left out and only boot tips show.
bool wearsSkirt(const FigureLook& l)
{
    return l.garment == Garment::dress || l.garment == Garment::apron || l.garment == Garment::robe;
}

// A vest has no sleeves, so the arms show the under colour, as a shirt; every other garment uses
// the top colour.
Colour sleeveOf(const FigureLook& l) { return l.garment == Garment::vest ? l.under : l.top; }

// --- the 30 x 30 walking figure ------------------------------------------

void headFront(Image& c, const FigureLook& l, bool facing)
{
    // The right column of the face, x 18..19, is skin dark as shading. With facing false this is
    // the back view: the head is covered in hair and the function returns before any facial
    // feature is drawn.
    Ramp skin = rampOf(l.skin), hair = rampOf(l.hair);
    fillEllipse(c, 15, 9, 4, 4, skin.mid);
    fillRect(c, 18, 7, 2, 5, skin.dark);
    if (!facing) {
        // A bald head seen from behind shows only a band of hair low at the back.
        if (l.hairStyle != Hair::bald) fillEllipse(c, 15, 9, 4, 4, hair.mid);
        else fillRect(c, 11, 10, 9, 2, hair.mid);
        fillRect(c, 17, 6, 2, 6, hair.dark);
        fillRect(c, 12, 6, 2, 2, hair.light);
        if (l.hairStyle == Hair::long_ || l.hairStyle == Hair::braid) fillRect(c, 11, 10, 9, 5, hair.mid);
        if (l.hairStyle == Hair::bun) fillCircle(c, 15, 5, 2, hair.dark);
        return;
    }
    // Eyes at x 13 and 17 on row 9; a darker skin pixel at (15, 12) marks the mouth.
    c.set(13, 9, eyeDark);
    c.set(17, 9, eyeDark);
    c.set(15, 12, shade(l.skin, 0.7));
    if (l.hairStyle != Hair::bald) {
        fillRect(c, 11, 5, 9, 2, hair.mid);
        fillRect(c, 12, 4, 7, 1, hair.mid);
        c.set(11, 7, hair.mid);
        c.set(19, 7, hair.dark);
        fillRect(c, 13, 5, 3, 1, hair.light);
    } else {
        c.set(11, 9, hair.mid);
        c.set(19, 9, hair.mid);
    }
    if (l.hairStyle == Hair::long_) {
        fillRect(c, 10, 6, 2, 9, hair.mid);
        fillRect(c, 19, 6, 2, 9, hair.dark);
    }
    if (l.hairStyle == Hair::braid) fillRect(c, 20, 8, 1, 9, hair.dark);
    if (l.hairStyle == Hair::bun) fillCircle(c, 15, 3, 2, hair.mid);
    // The beard covers the mouth pixel, so the mouth is repainted darker on top of it.
    if (l.beard) {
        fillRect(c, 12, 11, 7, 3, hair.mid);
        fillRect(c, 13, 14, 5, 1, hair.dark);
        c.set(15, 12, shade(l.skin, 0.55));
    }
    // The strap runs diagonally across the head, and two near-black pixels cover the eye at x 17
    // and its neighbour.
    if (l.eyePatch) {
        drawLine(c, 11, 7, 19, 9, eyeDark);
        c.set(17, 9, rgb(10, 10, 10));
        c.set(16, 9, rgb(10, 10, 10));
    }
    if (l.earring) c.set(11, 11, gold);
    // Grey pixels just above each eye stand for white brows.
    if (l.old) {
        c.set(13, 8, rgb(200, 200, 200));
        c.set(17, 8, rgb(200, 200, 200));
    }
}

// fromBehind is true for the up-right and up-left rows. The face points right: the nose is the
// pixel at (20, 10), and eye and mouth are drawn only when the face is seen.
void headSide(Image& c, const FigureLook& l, bool fromBehind)
{
    Ramp skin = rampOf(l.skin), hair = rampOf(l.hair);
    fillEllipse(c, 15, 9, 4, 4, skin.mid);
    c.set(20, 10, skin.mid);
    fillRect(c, 15, 12, 3, 1, skin.dark);
    if (!fromBehind) {
        c.set(17, 9, eyeDark);
        c.set(18, 12, shade(l.skin, 0.7));
        if (l.old) c.set(17, 8, rgb(200, 200, 200));
    }
    // A bald scalp is painted in light skin where hair would be.
    Colour hairTop = l.hairStyle == Hair::bald ? skin.light : hair.mid;
    if (fromBehind) {
        fillEllipse(c, 14, 9, 4, 4, hairTop);
        c.set(17, 9, skin.dark);
    } else {
        fillRect(c, 11, 5, 8, 2, hairTop);
        fillRect(c, 11, 7, 4, 4, hairTop);
    }
    // A bald head keeps a patch of hair at the back of the skull; otherwise a highlight streak
    // sits on the crown.
    if (l.hairStyle == Hair::bald) fillRect(c, 11, 8, 3, 3, hair.mid);
    else fillRect(c, 13, 5, 3, 1, hair.light);
    if (l.hairStyle == Hair::long_ || l.hairStyle == Hair::braid) fillRect(c, 10, 8, 4, 7, hair.dark);
    if (l.hairStyle == Hair::bun) fillCircle(c, 11, 6, 2, hair.dark);
    // The beard is skipped from behind because the chin is hidden.
    if (l.beard && !fromBehind) {
        fillRect(c, 15, 11, 5, 3, hair.mid);
        c.set(18, 12, shade(l.skin, 0.55));
    }
    if (l.eyePatch) drawLine(c, 11, 7, 19, 8, eyeDark);
    if (l.earring) c.set(14, 11, gold);
}

// Drawn after the head, so each hat overpaints hair on its rows.
void hatFront(Image& c, const FigureLook& l, bool facing)
{
    Ramp h = rampOf(l.hatColour);
    switch (l.hat) {
    case Hat::none: break;
    case Hat::tricorn:
        fillRect(c, 11, 2, 9, 3, h.mid);
        fillRect(c, 8, 5, 15, 2, h.dark);
        fillRect(c, 9, 4, 2, 1, h.mid);
        fillRect(c, 20, 4, 2, 1, h.mid);
        fillRect(c, 11, 5, 9, 1, gold);
        if (facing) c.set(15, 7, h.dark);
        fillRect(c, 12, 2, 3, 1, h.light);
        break;
    case Hat::bandana:
        fillRect(c, 11, 4, 9, 3, h.mid);
        fillRect(c, 12, 4, 4, 1, h.light);
        // A bandana shows its knot at the back of the head from behind, and a tail to the right
        // from the front.
        if (!facing) fillRect(c, 14, 7, 3, 3, h.dark);
        else fillRect(c, 20, 5, 2, 3, h.dark);
        break;
    case Hat::cap:
        fillRect(c, 11, 3, 9, 3, h.mid);
        fillRect(c, 12, 3, 4, 1, h.light);
        if (facing) fillRect(c, 10, 6, 11, 1, h.dark);
        break;
    case Hat::hood:
        // The hood covers the whole head, then reopens a face of skin with two eyes when facing.
        fillEllipse(c, 15, 9, 5, 5, h.mid);
        fillRect(c, 19, 6, 2, 8, h.dark);
        if (facing) {
            fillEllipse(c, 15, 10, 3, 3, rampOf(l.skin).mid);
            c.set(14, 10, eyeDark);
            c.set(17, 10, eyeDark);
        }
        break;
    case Hat::scarf:
        fillRect(c, 11, 4, 9, 4, h.mid);
        fillRect(c, 10, 6, 1, 5, h.mid);
        fillRect(c, 20, 6, 1, 5, h.dark);
        fillRect(c, 12, 4, 4, 1, h.light);
        break;
    }
}

void hatSide(Image& c, const FigureLook& l)
{
    Ramp h = rampOf(l.hatColour);
    switch (l.hat) {
    case Hat::none: break;
    case Hat::tricorn:
        fillRect(c, 11, 2, 8, 3, h.mid);
        fillRect(c, 8, 5, 14, 2, h.dark);
        fillRect(c, 8, 4, 2, 1, h.mid);
        fillRect(c, 20, 4, 2, 1, h.mid);
        fillRect(c, 11, 5, 8, 1, gold);
        break;
    case Hat::bandana:
        fillRect(c, 11, 4, 9, 3, h.mid);
        fillRect(c, 9, 6, 2, 4, h.dark);
        break;
    case Hat::cap:
        fillRect(c, 11, 3, 8, 3, h.mid);
        fillRect(c, 17, 6, 5, 1, h.dark);
        break;
    case Hat::hood:
        fillEllipse(c, 14, 9, 5, 5, h.mid);
        fillRect(c, 16, 8, 4, 5, rampOf(l.skin).mid);
        c.set(18, 9, eyeDark);
        break;
    case Hat::scarf:
        fillRect(c, 11, 4, 9, 4, h.mid);
        fillRect(c, 10, 7, 4, 5, h.dark);
        break;
    }
}

// Legs and boots of the front and back views; frame 1 stands, 0 and 2 step.
void legsFront(Image& c, const FigureLook& l, int frame)
{
    // Frame 0 lifts the left foot and frame 2 the right: a lift shortens that leg by one row and
    // raises its boot, e.g. frame 0 gives a left leg 3 rows tall with its boot starting at row 26.
    Ramp legs = rampOf(l.trousers), boots = rampOf(l.boots);
    int liftLeft = frame == 0 ? 1 : 0, liftRight = frame == 2 ? 1 : 0;
    // Under a skirt only one row of boot tip shows, on row 28, or row 27 when lifted.
    if (wearsSkirt(l)) {
        fillRect(c, 12, 28 - liftLeft, 2, 1, boots.mid);
        fillRect(c, 16, 28 - liftRight, 2, 1, boots.mid);
        return;
    }
    fillRect(c, 11, 23, 3, 4 - liftLeft, legs.mid);
    fillRect(c, 16, 23, 3, 4 - liftRight, legs.dark);
    fillRect(c, 11, 27 - liftLeft, 3, 2, boots.mid);
    fillRect(c, 16, 27 - liftRight, 3, 2, boots.dark);
}

void torsoFront(Image& c, const FigureLook& l, int frame, bool facing)
{
    Ramp top = rampOf(l.top), under = rampOf(l.under), sleeve = rampOf(sleeveOf(l)), skin = rampOf(l.skin);
    fillRect(c, 14, 14, 3, 1, skin.dark);
    // The skirt is drawn before the bodice, so the bodice rectangle covers its top edge.
    if (wearsSkirt(l)) {
        fillPolygon(c, {{10, 19}, {20, 19}, {22, 28}, {8, 28}}, top.mid);
        fillPolygon(c, {{17, 19}, {20, 19}, {22, 28}, {18, 28}}, top.dark);
        fillRect(c, 8, 27, 15, 1, top.dark);
    }
    fillRect(c, 10, 14, 10, 9, top.mid);
    fillRect(c, 10, 14, 1, 9, top.light);
    fillRect(c, 18, 14, 2, 9, top.dark);
    // The under colour shows through the opening of a coat or vest only from the front.
    if (facing && (l.garment == Garment::coat || l.garment == Garment::vest)) fillRect(c, 14, 14, 3, 7, under.mid);
    if (facing && l.garment == Garment::apron) fillRect(c, 12, 17, 6, 10, under.light);
    // Belts go on trousered figures and on aprons; dresses and robes have none.
    if (!wearsSkirt(l) || l.garment == Garment::apron) {
        fillRect(c, 10, 20, 10, 1, beltBrown);
        if (facing) c.set(15, 20, gold);
    }
    // Coat tails hang below the belt over the thighs. A coat never wears a skirt, so the second
    // test always holds for it.
    if (l.garment == Garment::coat && !wearsSkirt(l)) {
        fillRect(c, 10, 21, 3, 3, top.mid);
        fillRect(c, 17, 21, 3, 3, top.dark);
    }
    // Arms swing opposite to each other: in frame 0 the left sleeve starts one row higher, at 14,
    // and the right one row lower, at 16; frame 2 reverses this.
    int swingLeft = frame == 0 ? -1 : frame == 2 ? 1 : 0;
    fillRect(c, 8, 15 + swingLeft, 2, 7, sleeve.mid);
    fillRect(c, 20, 15 - swingLeft, 2, 7, sleeve.dark);
    fillRect(c, 8, 22 + swingLeft, 2, 1, skin.mid);
    fillRect(c, 20, 22 - swingLeft, 2, 1, skin.dark);
}

void legsSide(Image& c, const FigureLook& l, int frame)
{
    Ramp legs = rampOf(l.trousers), boots = rampOf(l.boots);
    if (wearsSkirt(l)) {
        // Frame 1 has the feet together; frames 0 and 2 show the boot tips apart in a stride.
        if (frame == 1) fillRect(c, 14, 28, 4, 1, boots.mid);
        else {
            fillRect(c, 17, 28, 4, 1, boots.mid);
            fillRect(c, 11, 28, 3, 1, boots.dark);
        }
        return;
    }
    if (frame == 1) {
        fillRect(c, 14, 23, 3, 4, legs.mid);
        fillRect(c, 14, 27, 5, 2, boots.mid);
        return;
    }
    // The far leg is the darker one and swaps with every step.
    Colour farLeg = legs.dark, nearLeg = legs.mid;
    if (frame == 2) std::swap(farLeg, nearLeg);
    fillRect(c, 13, 23, 3, 2, farLeg);
    fillRect(c, 12, 25, 3, 2, farLeg);
    // Boot colours follow their legs: in frame 0 the back boot is dark and the front boot mid, and
    // frame 2 swaps them.
    fillRect(c, 10, 27, 5, 2, frame == 0 ? boots.dark : boots.mid);
    fillRect(c, 15, 23, 3, 2, nearLeg);
    fillRect(c, 16, 25, 3, 2, nearLeg);
    fillRect(c, 16, 27, 5, 2, frame == 0 ? boots.mid : boots.dark);
}

void torsoSide(Image& c, const FigureLook& l, int frame, bool fromBehind)
{
    Ramp top = rampOf(l.top), under = rampOf(l.under), sleeve = rampOf(sleeveOf(l)), skin = rampOf(l.skin);
    fillRect(c, 14, 14, 3, 1, skin.dark);
    if (wearsSkirt(l)) fillPolygon(c, {{12, 19}, {19, 19}, {21, 28}, {10, 28}}, top.dark);
    fillRect(c, 12, 14, 7, 9, top.mid);
    fillRect(c, 12, 14, 1, 9, fromBehind ? top.dark : top.light);
    if (!fromBehind && (l.garment == Garment::coat || l.garment == Garment::vest)) fillRect(c, 18, 14, 1, 6, under.mid);
    if (!fromBehind && l.garment == Garment::apron) fillRect(c, 17, 17, 2, 10, under.light);
    if (!wearsSkirt(l) || l.garment == Garment::apron) fillRect(c, 12, 20, 7, 1, beltBrown);
    if (l.garment == Garment::coat && !wearsSkirt(l)) fillRect(c, 12, 21, 6, 3, top.dark);
    // The hand moves forward 2 pixels in frame 0 and back 2 in frame 2, with the forearm at half
    // that: reach 2 puts the forearm at x 15 and the hand at x 16.
    int reach = frame == 0 ? 2 : frame == 2 ? -2 : 0;
    fillRect(c, 14, 15, 3, 3, sleeve.mid);
    fillRect(c, 14 + reach / 2, 18, 3, 3, sleeve.mid);
    fillRect(c, 14 + reach, 21, 3, 1, skin.mid);
}

}  // namespace

// frame is 0, 1 or 2. The order of the four parts matters because each overpaints the one before,
// and outline runs last so it traces around everything drawn.
Image makeFigureCell(const FigureLook& look, int view, int frame)
{
    Image cell(30, 30);
    if (view == front || view == back) {
        legsFront(cell, look, frame);
        torsoFront(cell, look, frame, view == front);
        headFront(cell, look, view == front);
        hatFront(cell, look, view == front);
    } else {
        legsSide(cell, look, frame);
        torsoSide(cell, look, frame, view == sideBack);
        headSide(cell, look, view == sideBack);
        hatSide(cell, look);
    }
    outline(cell, ink);
    return cell;
}

Image makeSheet(const FigureLook& look)
{
    Image sheet(90, 180);
    // Rows in the game's order: right, left, down, up, up-right, up-left.
    const int views[6] = {side, side, front, back, sideBack, sideBack};
    const bool flip[6] = {false, true, false, false, false, true};
    for (int row = 0; row < 6; ++row)
        for (int frame = 0; frame < 3; ++frame) {
            Image cell = makeFigureCell(look, views[row], frame);
            if (flip[row]) cell = mirrored(cell);
            // Cell (frame, row) lands at x = frame * 30, y = row * 30, e.g. frame 2 of row 3 at
            // (60, 90).
            blit(sheet, cell, 0, 0, frame * 30, row * 30, 30, 30);
        }
    return sheet;
}

// --- the portrait ----------------------------------------------------------

namespace {

// Lights an ellipse from the upper left in three posterised tones.
void litEllipse(Image& img, int cx, int cy, int rx, int ry, const Ramp& r)
{
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            double nx = double(x - cx) / rx, ny = double(y - cy) / ry;
            double d = nx * nx + ny * ny;
            if (d > 1.0) continue;
            double light = -0.55 * nx - 0.45 * ny + 0.35 * std::sqrt(1.0 - d);
            img.set(x, y, light > 0.35 ? r.light : light > -0.2 ? r.mid : r.dark);
        }
}

bool inEllipse(int x, int y, int cx, int cy, int rx, int ry)
{
    double nx = double(x - cx) / rx, ny = double(y - cy) / ry;
    return nx * nx + ny * ny <= 1.0;
}

void portraitHair(Image& p, const FigureLook& l)
{
    // Old figures have their hair blended halfway toward grey.
    Ramp hair = rampOf(l.old ? mix(l.hair, rgb(200, 200, 205), 0.5) : l.hair);
    // Long hair and braids hang as locks beside the face; a braid adds beads every 4 rows from y
    // 56 to 68.
    if (l.hairStyle == Hair::long_ || l.hairStyle == Hair::braid) {
        fillRect(p, 14, 26, 9, 34, hair.mid);
        fillRect(p, 48, 26, 9, 34, hair.dark);
        if (l.hairStyle == Hair::braid)
            for (int y = 56; y < 72; y += 4) fillEllipse(p, 53, y, 3, 2, hair.mid);
    }
    if (l.hairStyle == Hair::bun) litEllipse(p, 35, 12, 8, 6, hair);
    // Within the skull ellipse, paints a crown above a ragged line near y 22..24 and sides above y
    // 40 outside x 21..49. A bald head keeps only the sides between rows 29 and 39.
    for (int y = 10; y < 60; ++y)
        for (int x = 12; x < 60; ++x) {
            if (!inEllipse(x, y, 35, 33, 18, 21)) continue;
            bool top = y < 22 + int(3 * hashNoise(x / 3, 0, 7));
            bool sides = (x < 21 || x > 49) && y < 40;
            if (l.hairStyle == Hair::bald) top = false, sides = sides && y > 28;
            if (!top && !sides) continue;
            double n = hashNoise(x, y / 2, 11);
            // Hair right of x 45 is shaded dark; elsewhere noise scatters highlights.
            p.set(x, y, x > 45 ? hair.dark : n > 0.75 ? hair.light : hair.mid);
        }
}

void portraitFace(Image& p, const FigureLook& l)
{
    Ramp skin = rampOf(l.skin);
    // Ears go first so the face ellipse overlaps their inner edges.
    litEllipse(p, 19, 36, 3, 5, skin);
    litEllipse(p, 51, 36, 3, 5, skin);
    litEllipse(p, 35, 34, 16, 19, skin);
    Colour brow = l.old ? rgb(210, 210, 214) : shade(l.hair, 0.8);
    fillRect(p, 25, 28, 7, 2, brow);
    fillRect(p, 38, 28, 7, 2, brow);
    // Each eye draws, in order: white, a 3-pixel iris, a 1-pixel pupil and a lid line just above.
    for (int eye = 0; eye < 2; ++eye) {
        int ex = eye == 0 ? 26 : 39;
        fillRect(p, ex, 32, 6, 3, rgb(240, 236, 228));
        fillRect(p, ex + 2, 32, 3, 3, rgb(60, 90, 120));
        fillRect(p, ex + 3, 33, 1, 1, eyeDark);
        fillRect(p, ex, 31, 6, 1, shade(l.skin, 0.55));
    }
    drawLine(p, 35, 34, 37, 41, skin.dark);
    fillRect(p, 34, 42, 4, 1, skin.dark);
    fillRect(p, 31, 46, 9, 1, shade(l.skin, 0.5));
    fillRect(p, 32, 47, 7, 1, mix(l.skin, rgb(170, 60, 60), 0.35));
    if (l.old) {
        drawLine(p, 26, 24, 44, 24, skin.dark);
        drawLine(p, 24, 37, 28, 38, skin.dark);
        drawLine(p, 42, 38, 46, 37, skin.dark);
    }
    if (l.beard) {
        Ramp hair = rampOf(l.old ? mix(l.hair, rgb(200, 200, 205), 0.6) : l.hair);
        // The beard fills the lower face from row 43 in the middle, and from row 40 more than 10
        // pixels off centre. It leaves a gap over rows 45..48, x 31..39, so the mouth still shows.
        for (int y = 40; y < 58; ++y)
            for (int x = 16; x < 56; ++x) {
                if (!inEllipse(x, y, 35, 34, 17, 21) || y < 43 - (std::abs(x - 35) > 10 ? 4 : 0)) continue;
                if (y >= 45 && y <= 48 && x >= 31 && x <= 39) continue;
                p.set(x, y, hashNoise(x, y, 5) > 0.7 ? hair.light : x > 44 ? hair.dark : hair.mid);
            }
        // A moustache bar across the upper lip.
        fillRect(p, 28, 43, 15, 2, hair.mid);
    }
    if (l.eyePatch) {
        drawLine(p, 17, 24, 52, 30, rgb(20, 16, 18));
        fillEllipse(p, 42, 33, 5, 4, rgb(24, 20, 22));
    }
    if (l.earring) fillCircle(p, 19, 43, 2, gold);
}

// Hoods and scarves draw nothing here; hoodBehind and hoodFront paint them around the head
// instead.
void portraitHat(Image& p, const FigureLook& l)
{
    Ramp h = rampOf(l.hatColour);
    switch (l.hat) {
    case Hat::none: break;
    case Hat::tricorn:
        litEllipse(p, 35, 12, 15, 9, h);
        fillPolygon(p, {{4, 14}, {66, 14}, {60, 24}, {35, 19}, {10, 24}}, h.dark);
        fillPolygon(p, {{4, 14}, {66, 14}, {64, 17}, {6, 17}}, h.mid);
        drawLine(p, 7, 17, 35, 20, gold);
        drawLine(p, 35, 20, 63, 17, gold);
        break;
    case Hat::bandana:
        for (int y = 12; y < 26; ++y)
            for (int x = 14; x < 57; ++x)
                if (inEllipse(x, y, 35, 30, 19, 19)) p.set(x, y, x > 46 ? h.dark : (x + y) % 7 == 0 ? h.light : h.mid);
        fillPolygon(p, {{52, 20}, {62, 18}, {64, 34}, {57, 30}}, h.dark);
        break;
    case Hat::cap:
        litEllipse(p, 35, 16, 17, 9, h);
        fillRect(p, 18, 20, 36, 3, h.dark);
        break;
    case Hat::hood:
    case Hat::scarf:
        break;
    }
}

void portraitBody(Image& p, const FigureLook& l)
{
    Ramp top = rampOf(l.top), under = rampOf(l.under), skin = rampOf(l.skin);
    fillRect(p, 29, 48, 13, 14, skin.mid);
    fillRect(p, 37, 48, 5, 14, skin.dark);
    // The shoulders are a lit ellipse centred at row 78 whose top reaches row 60.
    litEllipse(p, 35, 78, 30, 18, top);
    if (l.garment == Garment::coat || l.garment == Garment::vest) {
        fillPolygon(p, {{27, 60}, {43, 60}, {35, 75}}, under.light);
        drawLine(p, 27, 60, 35, 75, top.dark);
        drawLine(p, 43, 60, 35, 75, top.dark);
    } else if (l.garment == Garment::apron) {
        fillRect(p, 26, 66, 18, 9, under.light);
    } else {
        fillEllipse(p, 35, 61, 8, 3, skin.mid);
    }
}

// Paints the whole hood as a backdrop before anything else, so hair and face sit inside it.
void hoodBehind(Image& p, const FigureLook& l)
{
    if (l.hat != Hat::hood && l.hat != Hat::scarf) return;
    Ramp h = rampOf(l.hatColour);
    litEllipse(p, 35, 34, 24, 28, h);
}

// Frames the face with the hood's upper part, rows 8..29, leaving an inner oval open for the face.
void hoodFront(Image& p, const FigureLook& l)
{
    if (l.hat != Hat::hood && l.hat != Hat::scarf) return;
    Ramp h = rampOf(l.hatColour);
    for (int y = 8; y < 30; ++y)
        for (int x = 10; x < 62; ++x)
            if (inEllipse(x, y, 35, 34, 24, 28) && !inEllipse(x, y, 35, 38, 16, 18)) p.set(x, y, x > 48 ? h.dark : h.mid);
}

}  // namespace

// Layers from back to front. Long hair and braids are painted once before the body, so the locks
// hang behind the shoulders, and again after the face for the crown. The outline is traced at
// native size before the image is doubled.
Image makePortrait(const FigureLook& look)
{
    Image p(70, 75);
    hoodBehind(p, look);
    if (look.hairStyle == Hair::long_ || look.hairStyle == Hair::braid) portraitHair(p, look);
    portraitBody(p, look);
    portraitFace(p, look);
    portraitHair(p, look);
    hoodFront(p, look);
    portraitHat(p, look);
    outline(p, ink);
    return scaledUp(p, 2);
}
