/*
 * Helpers for the forge's art: three-tone colour ramps, repeatable hash noise, smooth value noise
 * that can tile, and boxes lit from the top left.
 */
#include "art_kit.h"

#include <cmath>

Ramp rampOf(Colour mid)
{
    // The dark tone is the middle tone shaded by 0.62. The light tone is shaded by 1.22 and then
    // mixed 12% toward a warm white.
    return Ramp{shade(mid, 0.62), mid, mix(shade(mid, 1.22), rgb(255, 250, 230), 0.12)};
}

double hashNoise(int x, int y, uint32_t seed)
{
    // Multiplies the coordinates and the seed by large odd constants and mixes the bits. The low
    // 24 bits are then scaled to 0..1, with both ends included.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

double smoothNoise(double x, double y, int cell, int period, uint32_t seed)
{
    // The number of cells per period decides the wrap. Period 120 with cell 60 gives 2 cells, so
    // corner indices wrap modulo 2 and the noise repeats every 120 pixels. Period 0 means no
    // wrapping.
    int cells = period > 0 ? period / cell : 0;
    double fx = x / cell, fy = y / cell;
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    double tx = fx - x0, ty = fy - y0;
    // Smoothstep easing, so the blend has no visible creases at cell edges.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto corner = [&](int cx, int cy) {
        if (cells > 0) {
            // Adding cells before the second modulo makes negative indices wrap forward: -1 with 2
            // cells becomes 1.
            cx = ((cx % cells) + cells) % cells;
            cy = ((cy % cells) + cells) % cells;
        }
        return hashNoise(cx, cy, seed);
    };
    double a = corner(x0, y0), b = corner(x0 + 1, y0), c = corner(x0, y0 + 1), d = corner(x0 + 1, y0 + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

void litBox(Image& image, int x, int y, int w, int h, const Ramp& r)
{
    fillRect(image, x, y, w, h, r.mid);
    // The light edges are drawn before the dark ones, so the bottom-left and top-right corner
    // pixels end up dark.
    fillRect(image, x, y, w, 1, r.light);
    fillRect(image, x, y, 1, h, r.light);
    fillRect(image, x, y + h - 1, w, 1, r.dark);
    fillRect(image, x + w - 1, y, 1, h, r.dark);
}
