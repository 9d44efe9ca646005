// Shared pieces of the forge's one pixel-art style: a dark ink outline, three
// tones per material lit from the upper left, and repeatable noise.
#pragma once

#include "image.h"

#include <cstdint>

constexpr Colour ink = rgb(34, 24, 30);

struct Ramp {
    Colour dark;
    Colour mid;
    Colour light;
};

// Three tones of one material around its middle colour.
Ramp rampOf(Colour mid);

// Integer hash noise: the same arguments always give the same value in 0..1.
double hashNoise(int x, int y, uint32_t seed);
// Smooth value noise with the given cell size, repeating every `period`
// pixels in both directions when period is a multiple of the cell.
double smoothNoise(double x, double y, int cell, int period, uint32_t seed);

// The forge's own small generator for scattered details, so every run draws
// the same picture.
struct Dice {
    uint32_t state;
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    uint32_t next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }
    double unit() { return double(next() % 1000000u) / 1000000.0; }
};

// Fills a rectangle with a material, lighter at the top-left edge and darker
// at the bottom-right, the way every box-shaped thing in the game is lit.
void litBox(Image& image, int x, int y, int w, int h, const Ramp& r);
