/*
 * Renders the splash, intro and water animations frame by frame and writes each one as an AVI
 * file. writeVideo calls a frame function with each frame number from 0, converts each picture to
 * blue-green-red bytes for AviWriter, and appends any sound after the last frame. Splash frames
 * draw a fin rising over moving water, with a title that fades in and then out with everything
 * else. Intro frames layer sky, sea, ship and title. Water frames cut one square from a rippling
 * field whose motion repeats every waterFrames frames.
 */
#include "videos.h"

#include "art_kit.h"
#include "avi_writer.h"
#include "encode.h"
#include "font.h"
#include "output.h"
#include "sounds.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

// Three bytes per pixel in pixel order, blue first, with no padding between rows.
std::vector<uint8_t> bgrRows(const Image& img)
{
    std::vector<uint8_t> rows;
    rows.reserve(size_t(img.width) * size_t(img.height) * 3);
    for (Colour c : img.pixels) {
        rows.push_back(uint8_t(blueOf(c)));
        rows.push_back(uint8_t(greenOf(c)));
        rows.push_back(uint8_t(redOf(c)));
    }
    return rows;
}

bool writeVideo(const std::string& path, int w, int h, int fps, int frames, const Wave* sound,
                const std::function<Image(int)>& frameAt, std::string* error)
{
    if (!makeFolderFor(path, error)) return false;
    AviWriter avi;
    AviAudioFormat format;
    if (sound != nullptr) format = AviAudioFormat{soundRate, 16, 1};
    bool ok = avi.open(path, w, h, fps, format);
    // Stops at the first frame AviWriter refuses, and no later frames are drawn.
    for (int f = 0; ok && f < frames; ++f) ok = avi.addFrame(bgrRows(frameAt(f)).data());
    if (ok && sound != nullptr) {
        // The sound is written only after every frame succeeded, passing 0.8 to toPcm.
        std::vector<int16_t> pcm = toPcm(*sound, 0.8);
        ok = avi.addAudio(pcm.data(), pcm.size());
    }
    // close runs before ok is read, so the file is closed even after a failed frame or audio
    // write. Written as ok && close, a failure would skip the close.
    ok = avi.close() && ok;
    if (!ok) *error = "cannot write the video " + path;
    return ok;
}

// --- water --------------------------------------------------------------

Colour waterAt(int x, int y, int frame)
{
    // t makes one full turn over waterFrames, and the sines use t, 2t and -t, so frame waterFrames
    // would match frame 0 and the clip loops. x and y enter as whole multiples of 2π/128, so the
    // sine part repeats every 128 pixels.
    double t = 2 * pi * frame / waterFrames;
    double u = 2 * pi * x / 128.0, v = 2 * pi * y / 128.0;
    // Ripples moving through still, irregular swell: the noise breaks up
    // the lattice the sines alone would draw.
    double h = 0.5 * std::sin(2 * u + v + t) + 0.4 * std::sin(-u + 3 * v + 2 * t) + 0.3 * std::sin(3 * u - 2 * v - t) +
               1.6 * (smoothNoise(x, y, 32, 128, 900) - 0.5) + 0.8 * (smoothNoise(x, y, 16, 128, 901) - 0.5);
    // Calm tones with thin bright lines where the ripples crest.
    if (h > 1.25) return rgb(176, 218, 242);
    // The tests run in order, so this band from 0.78 to 0.92 only catches heights not already
    // above 1.25. For example, h = 0.9 draws this crest line, h = 0.5 the 60,130,184 tone, and h =
    // -1 the darkest tone.
    if (std::fabs(h - 0.85) < 0.07) return rgb(108, 168, 212);
    if (h > 0.2) return rgb(60, 130, 184);
    if (h > -0.5) return rgb(51, 117, 171);
    return rgb(44, 105, 159);
}

// --- splash ---------------------------------------------------------------

Image splashFrame(int frame)
{
    Image img(600, 480, rgb(0, 0, 0));
    // The fin grows over frames 0 to 14 and then holds. At frame 0 its height is 0, so every point
    // lies on the base line. fade stays 1 through frame 33, then drops by a sixth each frame: 0.5
    // at frame 37, one sixth at frame 39.
    double rise = std::min(1.0, frame / 14.0);
    double fade = frame < 34 ? 1.0 : std::max(0.0, (40 - frame) / 6.0);
    Colour fin = shade(rgb(40, 56, 80), fade), finLight = shade(rgb(110, 140, 180), fade);
    int base = 300, height = int(150 * rise), top = base - height;
    // A dorsal fin: a full leading edge and a trailing edge hollowed inwards.
    std::vector<Point> shape, gleam;
    for (int i = 0; i <= 16; ++i) {
        double t = i / 16.0;
        // The leading edge runs from (230, 300) to (330, top). 1 - (1 - t)² climbs steeply at
        // first and flattens near the tip, so the front of the fin bulges out.
        shape.push_back({230 + int(100 * t), base - int(height * (1 - (1 - t) * (1 - t)))});
    }
    for (int i = 1; i <= 16; ++i) {
        double t = i / 16.0;
        // The trailing edge runs from the tip down to (380, base), and the sine pulls it left by
        // up to 28 pixels at its middle.
        shape.push_back({330 + int(50 * t - 28 * std::sin(pi * t)), top + int(height * t)});
    }
    fillPolygon(img, shape, fin);
    for (int i = 0; i <= 12; ++i) {
        double t = i / 12.0;
        // The highlight's outer side follows the leading edge's curve from x 246. Its inner side
        // returns at 92 percent of the height from x 256, and both sides meet at the tip, x 330.
        gleam.push_back({246 + int(84 * t), base - int(height * (1 - (1 - t) * (1 - t)))});
    }
    for (int i = 12; i >= 0; --i) {
        double t = i / 12.0;
        gleam.push_back({256 + int(74 * t), base - int(height * 0.92 * (1 - (1 - t) * (1 - t)))});
    }
    fillPolygon(img, gleam, finLight);
    // Forty rows of water starting at the fin's base cover its bottom. The stripes, where the sine
    // passes 0.6, slide along x by 0.4 radians each frame.
    for (int y = base; y < base + 40; ++y)
        for (int x = 0; x < 600; ++x) {
            double wv = std::sin(x * 0.05 - frame * 0.4 + (y - base) * 0.3);
            img.set(x, y, wv > 0.6 ? shade(rgb(90, 130, 180), fade) : shade(rgb(20, 40, 70), fade));
        }
    if (frame >= 14) {
        // The text starts at frame 14, as the fin reaches full height, is fully bright by frame
        // 22, and dims with everything else from frame 34.
        double text = std::min(1.0, (frame - 14) / 8.0) * fade;
        drawCentredText(img, "BLACKFIN WORKS", 300, 370, 5, shade(rgb(220, 230, 245), text), shade(rgb(40, 60, 90), text));
        drawCentredText(img, "PRESENTS", 300, 420, 2, shade(rgb(150, 160, 180), text), rgb(0, 0, 0));
    }
    return img;
}

// --- intro ------------------------------------------------------------------

void introSky(Image& img, int frame)
{
    for (int y = 0; y < 170; ++y)
        for (int x = 0; x < introWidth; ++x) {
            Colour c = mix(rgb(12, 18, 48), rgb(70, 60, 110), y / 170.0);
            // Clouds drift one full width per loop, so the loop has no seam.
            double cx = x + 600.0 * frame / introFrames;
            double cloud = smoothNoise(cx, y * 2.0, 50, 600, 920);
            if (cloud > 0.62 && y < 120) c = mix(c, rgb(150, 140, 180), (cloud - 0.62) * 2.2);
            // Stars depend only on position, so they stay fixed while the clouds drift.
            if (hashNoise(x, y, 921) > 0.996 && y < 120) c = rgb(230, 230, 250);
            img.set(x, y, c);
        }
    fillCircle(img, 470, 60, 26, rgb(244, 238, 208));
    fillCircle(img, 462, 54, 6, rgb(226, 220, 190));
}

void introSea(Image& img, int frame)
{
    for (int y = 170; y < introHeight; ++y) {
        double depth = (y - 170) / 110.0;
        // depth is 0 at row 170 and 1 at row 280. int(depth * 3) splits the sea into bands that
        // scroll 1 to 4 picture widths per loop, faster lower down. Row 250 has depth about 0.73
        // and moves 3 widths.
        double speed = 600.0 * (1 + int(depth * 3)) / introFrames;
        for (int x = 0; x < introWidth; ++x) {
            double sx = x + speed * frame;
            double wave = std::sin(2 * pi * sx / (60 + 40 * depth)) + 0.6 * std::sin(2 * pi * sx / 37.5 + y * 0.7);
            Colour c = mix(rgb(30, 40, 80), rgb(14, 20, 44), depth);
            if (wave > 1.2) c = mix(c, rgb(120, 130, 170), 0.5);
            // The moon's path on the water, broken by the swell.
            double shimmer = std::sin(y * 1.3 + 2 * pi * 5 * frame / introFrames + std::sin(x * 0.3));
            // The glitter is centred on the moon's x of 470 and narrows from 16 pixels each side
            // at row 170 to 8 at depth 1.
            if (std::abs(x - 470) < 16 - depth * 8 && shimmer > 0.4) c = mix(c, rgb(220, 214, 180), 0.8);
            img.set(x, y, c);
        }
    }
}

void introShip(Image& img, int frame)
{
    // The ship bobs up to 3 pixels up and down, twice per loop.
    int bob = int(std::lround(3 * std::sin(2 * pi * 2 * frame / introFrames)));
    int x = 220, y = 196 + bob;
    Colour dark = rgb(20, 14, 24), sail = rgb(210, 200, 176), sailShade = rgb(160, 150, 140);
    fillPolygon(img, {{x - 90, y}, {x + 100, y - 6}, {x + 80, y + 26}, {x - 70, y + 26}}, dark);
    fillRect(img, x - 80, y - 10, 40, 12, dark);
    drawLine(img, x + 100, y - 6, x + 150, y - 26, dark);
    for (int m = 0; m < 3; ++m) {
        // Three masts stand 55 apart; the middle one is 118 tall and the other two 100.
        int mx = x - 50 + m * 55, h = m == 1 ? 118 : 100;
        fillRect(img, mx, y - h, 3, h, dark);
        for (int s = 0; s < 3; ++s) {
            // Each mast has three sails, starting 10 below its top and spaced 28 apart. Their half
            // widths shrink by 2 from the top: 24, 22, 20.
            int sy = y - h + 10 + s * 28, sw = 24 - s * 2;
            int billow = int(std::lround(3 * std::sin(2 * pi * 3 * frame / introFrames + m + s)));
            // Each sail bellies forward (to the right) as the wind fills it.
            std::vector<Point> cloth;
            for (int k = 0; k <= 8; ++k) cloth.push_back({mx - sw + 2 * sw * k / 8, sy + int(3 * std::sin(pi * k / 8.0))});
            // The bottom edge runs back from right to left, shifted by billow and sagging 5 pixels
            // against the top edge's 3, which closes the outline.
            for (int k = 8; k >= 0; --k) cloth.push_back({mx - sw + 2 * sw * k / 8 + billow, sy + 22 + int(5 * std::sin(pi * k / 8.0))});
            fillPolygon(img, cloth, sail);
            fillRect(img, mx + sw / 2, sy + 4, sw / 2, 20, sailShade);
            drawLine(img, mx - sw, sy, mx + sw, sy, dark);
        }
    }
    // A red flag 8 tall, with its top 10 above the middle mast's top, just right of that mast (x +
    // 5, 3 wide).
    fillRect(img, x + 8, y - 128, 14, 8, rgb(160, 30, 30));
}

Image introFrame(int frame)
{
    // Each layer overwrites the one before: sky, then sea, then ship, with the title last so it
    // stays on top.
    Image img(introWidth, introHeight);
    introSky(img, frame);
    introSea(img, frame);
    introShip(img, frame);
    drawCentredText(img, "THE MARROWTIDE", 300, 20, 5, rgb(240, 220, 150), rgb(40, 20, 30));
    return img;
}

}  // namespace

bool writeSplashVideo(const std::string& path, std::string* error)
{
    Wave sound = splashJingle();
    // 40 frames at 10 per second make a four-second clip.
    return writeVideo(path, 600, 480, 10, 40, &sound, splashFrame, error);
}

bool writeIntroVideo(const std::string& path, std::string* error)
{
    // The tune lasts introFrames / introFps seconds, the same length as the video.
    Wave music = introTune(double(introFrames) / introFps);
    return writeVideo(path, introWidth, introHeight, introFps, introFrames, &music, introFrame, error);
}

bool writeWaterVideo(const std::string& path, int slot, std::string* error)
{
    // slot picks a tile two tiles wide per row: slot 1 starts at (waterTileSize, 0), slot 2 at (0,
    // waterTileSize), slot 3 at both. All tiles sample one continuous field, so neighbouring tiles
    // match along their shared edges.
    int ox = (slot % 2) * waterTileSize, oy = (slot / 2) * waterTileSize;
    auto frame = [&](int f) {
        Image img(waterTileSize, waterTileSize);
        for (int y = 0; y < waterTileSize; ++y)
            for (int x = 0; x < waterTileSize; ++x) img.set(x, y, waterAt(ox + x, oy + y, f));
        return img;
    };
    // Water clips run at 8 frames a second with no sound track.
    return writeVideo(path, waterTileSize, waterTileSize, 8, waterFrames, nullptr, frame, error);
}
