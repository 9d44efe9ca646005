// A true-colour picture in memory and the drawing the forge's art is made of.
// Colours are packed 0xRRGGBB; magenta is the transparent colour of every
// masked picture the game draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using Colour = uint32_t;

constexpr Colour magenta = 0xFF00FF;

constexpr Colour rgb(int r, int g, int b)
{
    return (Colour(r & 255) << 16) | (Colour(g & 255) << 8) | Colour(b & 255);
}
inline int redOf(Colour c) { return int((c >> 16) & 255); }
inline int greenOf(Colour c) { return int((c >> 8) & 255); }
inline int blueOf(Colour c) { return int(c & 255); }

// Scales the brightness; factors above 1 lighten, clamped to 0..255.
Colour shade(Colour c, double factor);
// a at t = 0, b at t = 1.
Colour mix(Colour a, Colour b, double t);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    Image() = default;
    Image(int w, int h, Colour fill = magenta) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Colour at(int x, int y) const { return inside(x, y) ? pixels[size_t(y) * size_t(width) + size_t(x)] : magenta; }
    void set(int x, int y, Colour c)
    {
        if (inside(x, y)) pixels[size_t(y) * size_t(width) + size_t(x)] = c;
    }
};

void fillRect(Image& image, int x, int y, int w, int h, Colour c);
void frameRect(Image& image, int x, int y, int w, int h, Colour c);
void drawLine(Image& image, int x0, int y0, int x1, int y1, Colour c);
void fillEllipse(Image& image, int cx, int cy, int rx, int ry, Colour c);
void fillCircle(Image& image, int cx, int cy, int r, Colour c);
struct Point {
    int x;
    int y;
};
void fillPolygon(Image& image, const std::vector<Point>& points, Colour c);

// Copies every non-magenta pixel of src with its top-left at (x, y).
void drawSprite(Image& dst, const Image& src, int x, int y);
// Copies a rectangle of src as it is, magenta included.
void blit(Image& dst, const Image& src, int sx, int sy, int dx, int dy, int w, int h);
Image mirrored(const Image& src);
Image scaledUp(const Image& src, int factor);
Image scaledTo(const Image& src, int w, int h);
Image crop(const Image& src, int x, int y, int w, int h);
// Rotates about the picture's centre by degrees clockwise (nearest pixel).
Image rotated(const Image& src, double degrees);

// Rings every drawn shape with a one-pixel line of the given colour: a
// magenta pixel next (4-neighbour) to a drawn one becomes the outline.
void outline(Image& image, Colour c);
// Replaces every pixel of colour `from` with `to`.
void recolour(Image& image, Colour from, Colour to);
