/*
 * Draws the battle scenes: deck backgrounds in five weathers, the two fighters in breathing,
 * slashing and falling frames, the death screen, and the victory overlay layers. Each fighter is
 * drawn at 100 x 150, outlined in ink, then doubled in size; the bad guy is mirrored so he faces
 * left. Every image is built back to front, so later drawing covers earlier drawing. Fixed seeds
 * for noise and dice make every run draw the same pixels.
 */
#include "battle_art.h"

#include "art_kit.h"
#include "cast.h"
#include "font.h"

#include <cmath>

namespace {

// --- decks ------------------------------------------------------------------

struct Weather {
    Colour skyTop, skyLow, sea, seaLight, wood;
    bool moon;
};

// makeDeck picks a weather with (variant - 1) % 5, so variant 1 uses the first entry and variant 6
// uses it again. Only the third entry has a moon.
const Weather weathers[5] = {
    {rgb(90, 150, 220), rgb(190, 220, 240), rgb(40, 100, 150), rgb(120, 180, 210), rgb(150, 104, 62), false},
    {rgb(120, 60, 110), rgb(250, 170, 90), rgb(60, 60, 100), rgb(240, 150, 90), rgb(140, 92, 56), false},
    {rgb(10, 16, 40), rgb(40, 50, 90), rgb(14, 24, 50), rgb(150, 170, 210), rgb(100, 72, 50), true},
    {rgb(60, 66, 76), rgb(120, 126, 130), rgb(50, 66, 74), rgb(170, 180, 180), rgb(120, 90, 64), false},
    {rgb(160, 170, 170), rgb(210, 214, 210), rgb(110, 130, 136), rgb(200, 210, 210), rgb(130, 100, 70), false},
};

void skyAndSea(Image& img, const Weather& w, int variant)
{
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 800; ++x) {
            // The sky blends from skyTop to skyLow over 300 rows. Clouds appear where the noise
            // passes 0.66; scaling y by 2.5 flattens them into horizontal streaks, and variant 3
            // draws them fainter.
            Colour c = mix(w.skyTop, w.skyLow, y / 300.0);
            double cloud = smoothNoise(x, y * 2.5, 60, 0, 200 + variant);
            if (cloud > 0.66) c = mix(c, rgb(245, 245, 250), variant == 3 ? 0.2 : 0.35);
            img.set(x, y, c);
        }
    if (w.moon) {
        fillCircle(img, 620, 90, 34, rgb(240, 236, 210));
        fillCircle(img, 608, 82, 8, rgb(220, 214, 190));
        // A fixed seed places the same 80 stars each time, all within the top 240 rows.
        Dice dice(7);
        for (int i = 0; i < 80; ++i) img.set(dice.below(800), dice.below(240), rgb(230, 230, 250));
    }
    // The sea band covers rows 230..299, over the bottom of the sky. Highlights appear where the
    // sine wave plus noise passes 1.2.
    for (int y = 230; y < 300; ++y)
        for (int x = 0; x < 800; ++x) {
            double wave = std::sin(x * 0.06 + y * 0.9) + hashNoise(x / 8, y, 210) * 0.5;
            img.set(x, y, wave > 1.2 ? w.seaLight : w.sea);
        }
    // A second ship on the horizon, the one the fight was taken from.
    fillPolygon(img, {{520, 246}, {640, 246}, {626, 262}, {534, 262}}, shade(w.sea, 0.5));
    // Three masts, 32 pixels apart, each with two sail rectangles.
    for (int m = 0; m < 3; ++m) {
        int mx = 548 + m * 32;
        fillRect(img, mx, 180, 3, 66, shade(w.sea, 0.5));
        fillRect(img, mx - 14, 190, 31, 22, shade(w.skyLow, 0.8));
        fillRect(img, mx - 12, 216, 27, 20, shade(w.skyLow, 0.8));
    }
}

void deckPlanks(Image& img, const Weather& w)
{
    Ramp wood = rampOf(w.wood);
    // The rail and bulwark, then the deck in perspective down to the status area.
    for (int y = 260; y < 300; ++y)
        for (int x = 0; x < 800; ++x) img.set(x, y, y < 268 ? wood.light : (x % 40 < 4 ? wood.dark : wood.mid));
    // Bulwark posts every 80 pixels, each with a lighter stripe on its left.
    for (int x = 20; x < 800; x += 80) {
        fillRect(img, x, 220, 10, 48, wood.dark);
        fillRect(img, x, 220, 3, 48, wood.mid);
    }
    fillRect(img, 0, 216, 800, 8, wood.light);
    fillRect(img, 0, 222, 800, 2, wood.dark);
    // depth runs from 0 at row 300 to nearly 1 at the bottom. Dividing by 0.6 + depth spaces the
    // seams 36 pixels apart at the top and about 96 apart at the bottom, giving the perspective.
    for (int y = 300; y < 600; ++y) {
        double depth = (y - 300) / 300.0;
        // The square root makes planks thin near the top and wide near the bottom, in 14 rows.
        int board = int(std::sqrt(depth) * 14);
        for (int x = 0; x < 800; ++x) {
            double spread = (x - 400) / (0.6 + depth);
            int seam = int(std::floor(spread / 60.0));
            bool seamLine = std::fmod(std::fabs(spread), 60.0) < 1.5 + depth;
            // The tint depends only on the seam and the board, so each plank keeps a single tone.
            double tint = hashNoise(seam, board, 220);
            Colour c = tint > 0.5 ? wood.mid : mix(wood.mid, wood.dark, 0.3);
            if (seamLine) c = wood.dark;
            if (int(std::sqrt(depth + 0.002) * 14 * 4) % 4 == 0 && !seamLine && hashNoise(x / 30, board, 221) > 0.7) c = wood.light;
            // The deck darkens toward the top, by up to 25% at depth 0.
            img.set(x, y, mix(c, rgb(0, 0, 0), (1 - depth) * 0.25));
        }
    }
}

void deckProps(Image& img, const Weather& w, int variant)
{
    Ramp wood = rampOf(w.wood);
    // The mainmast rises behind the fighters; coiled rope and a cannon.
    fillRect(img, 330, 0, 26, 300, wood.dark);
    fillRect(img, 334, 0, 8, 300, wood.mid);
    for (int y = 20; y < 300; y += 70) fillRect(img, 326, y, 34, 6, rgb(70, 70, 76));
    drawLine(img, 343, 0, 0, 220, rgb(60, 40, 30));
    drawLine(img, 343, 0, 800, 200, rgb(60, 40, 30));
    drawLine(img, 343, 40, 120, 220, rgb(60, 40, 30));
    // The coiled rope appears only for odd variants. The cannon on the right is drawn for every
    // variant.
    if (variant % 2 == 1) {
        fillEllipse(img, 80, 560, 50, 18, rgb(170, 140, 90));
        fillEllipse(img, 80, 556, 34, 11, rgb(120, 96, 60));
        fillEllipse(img, 80, 556, 16, 5, rgb(170, 140, 90));
    }
    fillRect(img, 690, 300, 90, 26, rgb(50, 50, 56));
    fillCircle(img, 700, 336, 14, rgb(90, 60, 40));
    fillCircle(img, 766, 336, 14, rgb(90, 60, 40));
    fillRect(img, 640, 306, 60, 14, rgb(40, 40, 46));
}

void statusArea(Image& img)
{
    // The game writes its status panel here: keep it calm and dark.
    for (int y = 600; y < 675; ++y)
        for (int x = 0; x < 800; ++x) img.set(x, y, y < 604 ? rgb(110, 80, 50) : rgb(20, 16, 18));
}

// --- fighters ---------------------------------------------------------------

struct Pose {
    int bob;        // breathing: the upper body sinks by this many logical pixels
    double lean;    // degrees, forward positive
    bool lunge;     // sword arm thrust forward
};

// Draws from back to front: legs and boots, back arm, torso, belt, head, hair, beard, eye patch,
// earring, hat. The bob offset b moves only the shoulders and head; the legs, belt and torso
// bottom stay fixed, so the torso squashes as it breathes.
void fighterBody(Image& f, const FigureLook& l, const Pose& p)
{
    Ramp skin = rampOf(l.skin), top = rampOf(l.top), under = rampOf(l.under), legs = rampOf(l.trousers);
    Ramp boots = rampOf(l.boots), hair = rampOf(l.hair), hat = rampOf(l.hatColour);
    int b = p.bob;
    // Legs, apart in a fighting stance; the front leg bends on a lunge.
    fillPolygon(f, {{38, 96}, {50, 96}, {42, 134}, {30, 134}}, legs.dark);
    // On a lunge the front foot moves 10 pixels forward.
    fillPolygon(f, {{52, 96}, {64, 96}, {p.lunge ? 80 : 70, 134}, {p.lunge ? 68 : 58, 134}}, legs.mid);
    fillRect(f, 24, 132, 20, 14, boots.dark);
    fillRect(f, p.lunge ? 66 : 56, 132, 22, 14, boots.mid);
    fillRect(f, p.lunge ? 66 : 56, 132, 22, 3, boots.light);
    // Back arm behind the body.
    fillPolygon(f, {{40, 58 + b}, {48, 58 + b}, {40, 86 + b}, {32, 84 + b}}, top.dark);
    // Torso with shirt and belt.
    fillPolygon(f, {{36, 54 + b}, {64, 54 + b}, {66, 98}, {34, 98}}, l.garment == Garment::vest ? under.mid : top.mid);
    if (l.garment == Garment::vest) {
        fillPolygon(f, {{36, 54 + b}, {46, 54 + b}, {46, 98}, {34, 98}}, top.mid);
        fillPolygon(f, {{58, 54 + b}, {64, 54 + b}, {66, 98}, {60, 98}}, top.dark);
        for (int y = 60 + b; y < 92; y += 6) fillRect(f, 47, y, 10, 2, under.dark);
    } else {
        fillPolygon(f, {{50, 54 + b}, {60, 54 + b}, {54, 80 + b}}, under.light);
        fillRect(f, 60, 56 + b, 5, 40, top.dark);
    }
    fillRect(f, 34, 88, 32, 6, rgb(70, 44, 30));
    fillRect(f, 52, 88, 6, 6, rgb(232, 188, 64));
    // Head in profile, facing right.
    int hy = 34 + b;
    fillRect(f, 46, hy + 12, 10, 10, skin.dark);
    fillEllipse(f, 52, hy, 14, 16, skin.mid);
    fillEllipse(f, 56, hy - 2, 9, 11, skin.light);
    fillPolygon(f, {{64, hy - 2}, {70, hy + 5}, {64, hy + 7}}, skin.mid);
    fillRect(f, 58, hy - 3, 4, 3, rgb(40, 28, 40));
    fillRect(f, 57, hy - 7, 7, 2, hair.dark);
    fillRect(f, 58, hy + 10, 6, 2, shade(l.skin, 0.55));
    fillEllipse(f, 44, hy + 1, 4, 6, skin.dark);
    if (l.hairStyle != Hair::bald) fillPolygon(f, {{38, hy - 10}, {60, hy - 16}, {50, hy - 6}, {42, hy + 16}, {36, hy + 10}}, hair.mid);
    if (l.hairStyle == Hair::long_) fillPolygon(f, {{36, hy}, {44, hy}, {42, hy + 30}, {32, hy + 28}}, hair.dark);
    if (l.beard) fillPolygon(f, {{48, hy + 8}, {66, hy + 8}, {62, hy + 20}, {50, hy + 18}}, hair.mid);
    if (l.eyePatch) {
        fillEllipse(f, 60, hy - 2, 4, 4, rgb(20, 16, 18));
        drawLine(f, 40, hy - 10, 64, hy - 4, rgb(20, 16, 18));
    }
    if (l.earring) fillCircle(f, 44, hy + 9, 2, rgb(232, 188, 64));
    // Bandana and scarf share one shape, and tricorn and cap share another. Any other hat value
    // draws nothing.
    if (l.hat == Hat::bandana || l.hat == Hat::scarf) {
        fillEllipse(f, 50, hy - 9, 15, 8, hat.mid);
        fillRect(f, 36, hy - 9, 30, 5, hat.mid);
        fillPolygon(f, {{38, hy - 6}, {30, hy + 8}, {36, hy + 10}, {42, hy - 2}}, hat.dark);
        for (int x = 40; x < 64; x += 6) fillRect(f, x, hy - 12, 3, 3, hat.light);
    } else if (l.hat == Hat::tricorn || l.hat == Hat::cap) {
        fillEllipse(f, 50, hy - 14, 14, 8, hat.mid);
        fillRect(f, 30, hy - 10, 44, 4, hat.dark);
    }
}

void fighterSwordArm(Image& f, const FigureLook& l, const Pose& p)
{
    // With a vest, the sleeve takes the under colour.
    Ramp top = rampOf(l.garment == Garment::vest ? l.under : l.top), skin = rampOf(l.skin);
    int b = p.bob;
    Point shoulder{56, 60 + b};
    // A lunge raises the hand level with the shoulder and pushes it forward.
    Point hand = p.lunge ? Point{92, 62 + b} : Point{74, 80 + b};
    Point elbow = p.lunge ? Point{74, 62 + b} : Point{64, 82 + b};
    fillPolygon(f, {{shoulder.x - 5, shoulder.y}, {shoulder.x + 5, shoulder.y}, {elbow.x + 4, elbow.y}, {elbow.x - 4, elbow.y}}, top.mid);
    fillPolygon(f, {{elbow.x - 4, elbow.y - 3}, {elbow.x + 4, elbow.y + 3}, {hand.x, hand.y + 3}, {hand.x, hand.y - 3}}, top.mid);
    fillCircle(f, hand.x, hand.y, 4, skin.mid);
    // The cutlass: guard, then a curved blade.
    fillRect(f, hand.x - 1, hand.y - 6, 3, 12, rgb(200, 160, 60));
    Point tip = p.lunge ? Point{99, 54 + b} : Point{92, 38 + b};
    // Eleven points run from the hand to the tip, bowed by sin(t * 3.14) up to 4 pixels across and
    // 2 up. Each point is a 3 x 3 steel square with a brighter top-left pixel.
    for (int i = 0; i <= 10; ++i) {
        double t = i / 10.0;
        int x = int(hand.x + (tip.x - hand.x) * t + std::sin(t * 3.14) * 4);
        int y = int(hand.y + (tip.y - hand.y) * t - std::sin(t * 3.14) * 2);
        fillRect(f, x - 1, y - 1, 3, 3, rgb(210, 214, 222));
        f.set(x - 1, y - 1, rgb(250, 252, 255));
    }
}

Image fighter(const FigureLook& l, const Pose& p)
{
    Image f(100, 150);
    fighterBody(f, l, p);
    fighterSwordArm(f, l, p);
    // The outline is drawn after both parts, so it follows the whole figure including the sword.
    outline(f, ink);
    return f;
}

FigureLook badGuyLook()
{
    // A fixed look: bald, with a bandana and a vest.
    return {rgb(196, 150, 110), rgb(40, 30, 26), Hair::bald, Hat::bandana, rgb(30, 30, 36), Garment::vest,
            rgb(60, 50, 44), rgb(220, 210, 200), rgb(70, 60, 90), rgb(40, 30, 26), true, true, true, false};
}

// An 8-frame breathing cycle. Frames 1 and 2 give 0, frame 3 gives 2, and frames 4 to 6 give 3;
// for example, frame 5 gives lround(1.5 + 1.5) = 3.
int breathBob(int frame) { return int(std::lround(1.5 - 1.5 * std::cos((frame - 1) * 3.14159265 / 4))); }

// The blade's sweep: a crescent, thick in the middle and fading at its tips.
void slashArc(Image& img, int cx, int cy, int r, bool toRight)
{
    // Sweeps from -70 to 70 degrees. The thickness goes from 22 at the middle down to 2 at each
    // end, and is drawn inward from radius r. The outer 4 pixels are white, the next ones up to
    // half the thickness plus 2 are pale blue, and the rest are a deeper blue.
    for (int a = -70; a <= 70; ++a) {
        double rad = a * 3.14159265 / 180;
        int thickness = 22 - std::abs(a) * 20 / 70;
        for (int w = 0; w < thickness; ++w) {
            // When toRight is false, the x offset is mirrored about cx.
            int x = cx + int((r - w) * std::cos(rad)) * (toRight ? 1 : -1);
            int y = cy + int((r - w) * std::sin(rad));
            Colour c = w < 4 ? rgb(255, 255, 255) : w < thickness / 2 + 2 ? rgb(200, 230, 255) : rgb(120, 170, 230);
            img.set(x, y, c);
        }
    }
}

}  // namespace

Image makeDeck(int variant)
{
    // The layers go from back to front, with the status area drawn last.
    const Weather& w = weathers[(variant - 1) % 5];
    Image img(800, 675);
    skyAndSea(img, w, variant);
    deckPlanks(img, w);
    deckProps(img, w, variant);
    statusArea(img);
    return img;
}

Image makeHeroBreath(int frame)
{
    // The hero takes the first cast member's look. Doubling gives a 200 x 300 frame.
    return scaledUp(fighter(castMembers().front().look, {breathBob(frame), 0, false}), 2);
}

Image makeBadBreath(int frame)
{
    return mirrored(scaledUp(fighter(badGuyLook(), {breathBob(frame), 0, false}), 2));
}

Image makeHeroSlash()
{
    Image img(300, 300);
    Image hero = scaledUp(fighter(castMembers().front().look, {0, 0, true}), 2);
    // The arc's centre lies to the right of the doubled hero, so it sweeps out in front of the
    // blade.
    drawSprite(img, hero, 70, 0);
    slashArc(img, 190, 130, 100, true);
    return img;
}

Image makeBadSlash()
{
    Image img(300, 300);
    Image bad = mirrored(scaledUp(fighter(badGuyLook(), {0, 0, true}), 2));
    // The mirrored fighter sits on the right, and the arc mirrors to open toward the left.
    drawSprite(img, bad, 100, 0);
    slashArc(img, 110, 130, 100, false);
    return img;
}

Image makeBadDeath(int frame)
{
    // Staggers back and topples onto the deck, away from the hero; the
    // falling body shrinks a little so that lying down it still fits.
    Image standing = mirrored(scaledUp(fighter(badGuyLook(), {2, 0, false}), 2));
    const double tilt[7] = {6, 14, 26, 40, 56, 72, 86};
    // frame runs from 1 to 7 and picks the tilt in degrees.
    double a = tilt[frame - 1] * 3.14159265 / 180;
    // Shrinks the figure once it tilts far enough that it would no longer fit. At 6 degrees, 280 *
    // 0.105 + 40 is about 69, so the scale stays 1. At 86 degrees it is about 319, giving a scale
    // of about 0.55. The scale first drops below 1 at the 40-degree frame.
    double scale = std::min(1.0, 176.0 / (280.0 * std::sin(a) + 40.0));
    Image out(200, 300);
    // The pivot stays at the feet (row 296) and slides up to 60 pixels left as the body falls.
    const double pivotX = 100 - 60 * std::sin(a), pivotY = 296;
    // Maps each output pixel back into the standing image, undoing the scale and rotating about
    // source point (100, 296), then takes the nearest source pixel. Working backwards leaves no
    // holes in the output.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x) {
            double dx = (x - pivotX) / scale, dy = (y - pivotY) / scale;
            double sx = std::cos(a) * dx + std::sin(a) * dy + 100;
            double sy = -std::sin(a) * dx + std::cos(a) * dy + 296;
            out.set(x, y, standing.at(int(std::floor(sx)), int(std::floor(sy))));
        }
    return out;
}

Image makeYouAreDead()
{
    Image img(800, 675);
    for (int y = 0; y < 675; ++y)
        for (int x = 0; x < 800; ++x) {
            // A radial fade from dark red at (400, 300) toward near black at distance 500, with 5%
            // noise.
            double d = std::hypot(x - 400.0, y - 300.0) / 500.0;
            img.set(x, y, mix(rgb(90, 14, 14), rgb(10, 2, 4), std::min(1.0, d) + hashNoise(x, y, 300) * 0.05));
        }
    Image skull(120, 120);
    fillEllipse(skull, 60, 50, 36, 32, rgb(230, 222, 200));
    fillRect(skull, 40, 70, 40, 24, rgb(230, 222, 200));
    fillEllipse(skull, 46, 50, 11, 12, rgb(30, 6, 8));
    fillEllipse(skull, 74, 50, 11, 12, rgb(30, 6, 8));
    fillPolygon(skull, {{60, 64}, {54, 76}, {66, 76}}, rgb(30, 6, 8));
    for (int x = 44; x < 80; x += 8) fillRect(skull, x, 84, 3, 10, rgb(30, 6, 8));
    outline(skull, ink);
    // The 120 x 120 skull is drawn with its top-left corner at (340, 110).
    drawSprite(img, scaledUp(skull, 1), 340, 110);
    drawCentredText(img, "YOU ARE DEAD", 400, 250, 8, rgb(240, 200, 90), rgb(30, 4, 4));
    // A pale scroll where the game writes its black prompt.
    fillRect(img, 290, 326, 220, 26, rgb(232, 214, 170));
    // The frame is one pixel larger on each side than the scroll.
    frameRect(img, 289, 325, 222, 28, rgb(120, 80, 40));
    drawCentredText(img, "THE SEA KEEPS WHAT IT TAKES", 400, 420, 2, rgb(200, 180, 170), rgb(30, 4, 4));
    return img;
}

// Each layer is a separate full-size image, numbered 1 to 5. Any other number gives a blank image.
Image makeVictoryLayer(int layer)
{
    Image img(800, 675);
    switch (layer) {
    case 1:
        // A burst of light behind the banner; the scene still shows between its rays.
        for (int r = 0; r < 24; r += 2) {
            double a = r * 3.14159265 / 12;
            fillPolygon(img, {{400, 270}, {400 + int(300 * std::cos(a - 0.07)), 270 + int(230 * std::sin(a - 0.07))},
                              {400 + int(300 * std::cos(a + 0.07)), 270 + int(230 * std::sin(a + 0.07))}},
                        r % 4 ? rgb(250, 210, 90) : rgb(240, 170, 60));
        }
        fillRect(img, 0, 396, 800, 40, magenta);
        break;
    case 2:
        // A six-sided red banner spanning rows 210..330, with a light band at the top and a dark
        // band at the bottom.
        fillPolygon(img, {{120, 210}, {680, 210}, {720, 250}, {680, 330}, {120, 330}, {80, 250}}, rgb(170, 30, 30));
        fillRect(img, 120, 216, 560, 6, rgb(220, 70, 60));
        fillRect(img, 120, 318, 560, 6, rgb(110, 16, 16));
        break;
    case 3: drawShadowText(img, "VIC", 194, 236, 12, rgb(255, 230, 130), rgb(80, 20, 10)); break;
    case 4: drawShadowText(img, "TORY", 410, 236, 12, rgb(255, 230, 130), rgb(80, 20, 10)); break;
    case 5: {
        drawShadowText(img, "!", 690, 236, 12, rgb(255, 230, 130), rgb(80, 20, 10));
        // A fixed seed places the sparkles. Any sparkle with y in 201..339 is skipped, so it stays
        // off the banner, and fewer than 40 may be drawn.
        Dice dice(500);
        for (int i = 0; i < 40; ++i) {
            int x = 60 + dice.below(680), y = 120 + dice.below(260);
            if (y > 200 && y < 340) continue;
            fillCircle(img, x, y, 5, rgb(240, 200, 60));
            fillCircle(img, x - 1, y - 1, 2, rgb(255, 246, 200));
        }
        break;
    }
    default: break;
    }
    return img;
}
