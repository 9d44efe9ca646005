/*
 * Colour arithmetic and raster drawing on Image. Filled shapes become horizontal runs through
 * fillRect, which clips to the image, so shapes may lie partly or wholly off the picture. The
 * transforms build a new Image and read the source through at(), which gives magenta outside the
 * source, so uncovered areas stay transparent. drawSprite and outline treat magenta as empty,
 * while blit copies it like any other colour.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

namespace {
// Rounds half up, then clamps: 127.5 gives 128, 255.6 gives 255 and -3 gives 0.
int clampByte(double v) { return v < 0 ? 0 : v > 255 ? 255 : int(v + 0.5); }
}

Colour shade(Colour c, double factor)
{
    return rgb(clampByte(redOf(c) * factor), clampByte(greenOf(c) * factor), clampByte(blueOf(c) * factor));
}

// Per-channel linear blend. A t outside 0..1 extrapolates and is then clamped. Black and white at
// t = 0.5 give 127.5, which rounds to 128 in each channel.
Colour mix(Colour a, Colour b, double t)
{
    return rgb(clampByte(redOf(a) + (redOf(b) - redOf(a)) * t), clampByte(greenOf(a) + (greenOf(b) - greenOf(a)) * t),
               clampByte(blueOf(a) + (blueOf(b) - blueOf(a)) * t));
}

void fillRect(Image& image, int x, int y, int w, int h, Colour c)
{
    // Clipping to the image. A w or h of zero or less, or a box wholly outside, gives x0 >= x1 or
    // y0 >= y1, so nothing is drawn.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, image.width), y1 = std::min(y + h, image.height);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) image.pixels[size_t(yy) * size_t(image.width) + size_t(xx)] = c;
}

void frameRect(Image& image, int x, int y, int w, int h, Colour c)
{
    // The border lies inside the w x h box. With w or h of 1, opposite edges cover the same
    // pixels.
    fillRect(image, x, y, w, 1, c);
    fillRect(image, x, y + h - 1, w, 1, c);
    fillRect(image, x, y, 1, h, c);
    fillRect(image, x + w - 1, y, 1, h, c);
}

void drawLine(Image& image, int x0, int y0, int x1, int y1, Colour c)
{
    // Bresenham's line with one error term for every octant; dy is kept negative. Both end points
    // are drawn, and set() drops any that fall off the picture.
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        image.set(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void fillEllipse(Image& image, int cx, int cy, int rx, int ry, Colour c)
{
    // A zero or negative radius draws nothing, not even a single pixel.
    if (rx <= 0 || ry <= 0) return;
    for (int y = -ry; y <= ry; ++y) {
        // The half-width of each row is rx * sqrt(1 - y²/ry²), rounded. For rx = ry = 2: rows ±1
        // give sqrt(0.75) * 2 = 1.73, which rounds to 2, so runs of 5 pixels. Rows ±2 give 0, so
        // single pixels. The rows read 1, 5, 5, 5, 1.
        double f = 1.0 - (double(y) * y) / (double(ry) * ry);
        int half = int(std::floor(rx * std::sqrt(std::max(0.0, f)) + 0.5));
        fillRect(image, cx - half, cy + y, 2 * half + 1, 1, c);
    }
}

void fillCircle(Image& image, int cx, int cy, int r, Colour c) { fillEllipse(image, cx, cy, r, r, c); }

void fillPolygon(Image& image, const std::vector<Point>& points, Colour c)
{
    // Fewer than three points draw nothing.
    if (points.size() < 3) return;
    int top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> xs;
    for (int y = top; y <= bottom; ++y) {
        xs.clear();
        // Scanlines pass through pixel centres. The edge test includes one end of each edge and
        // not the other, so a vertex on the scanline is counted once and horizontal edges add no
        // crossing.
        double sy = y + 0.5;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * double(b.x - a.x) / double(b.y - a.y));
        }
        // Sorted crossings are paired even-odd. A pixel is filled when its centre x + 0.5 lies
        // between a pair, which the ceil and floor of crossing - 0.5 express.
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            int x0 = int(std::ceil(xs[i] - 0.5)), x1 = int(std::floor(xs[i + 1] - 0.5));
            fillRect(image, x0, y, x1 - x0 + 1, 1, c);
        }
    }
}

void drawSprite(Image& dst, const Image& src, int x, int y)
{
    // No clipping is needed here, because set() drops pixels that fall outside dst.
    for (int yy = 0; yy < src.height; ++yy)
        for (int xx = 0; xx < src.width; ++xx) {
            Colour c = src.pixels[size_t(yy) * size_t(src.width) + size_t(xx)];
            if (c != magenta) dst.set(x + xx, y + yy, c);
        }
}

void blit(Image& dst, const Image& src, int sx, int sy, int dx, int dy, int w, int h)
{
    // Where the source rectangle runs off src, those dst pixels are left untouched rather than set
    // to magenta.
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            if (src.inside(sx + xx, sy + yy)) dst.set(dx + xx, dy + yy, src.at(sx + xx, sy + yy));
}

Image mirrored(const Image& src)
{
    Image out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) out.set(src.width - 1 - x, y, src.at(x, y));
    return out;
}

Image scaledUp(const Image& src, int factor)
{
    Image out(src.width * factor, src.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.set(x, y, src.at(x / factor, y / factor));
    return out;
}

Image scaledTo(const Image& src, int w, int h)
{
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.set(x, y, src.at(x * src.width / w, y * src.height / h));
    return out;
}

Image crop(const Image& src, int x, int y, int w, int h)
{
    Image out(w, h);
    blit(out, src, x, y, 0, 0, w, h);
    return out;
}

Image rotated(const Image& src, double degrees)
{
    Image out(src.width, src.height);
    double a = degrees * 3.14159265358979323846 / 180.0;
    double ca = std::cos(a), sa = std::sin(a);
    double cx = src.width / 2.0, cy = src.height / 2.0;
    // Inverse mapping: each output pixel centre is turned back into the source. Samples that fall
    // outside come back magenta, so the corners of a rotated picture are clipped and the size
    // never changes.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double sx = ca * dx + sa * dy + cx, sy = -sa * dx + ca * dy + cy;
            out.set(x, y, src.at(int(std::floor(sx)), int(std::floor(sy))));
        }
    return out;
}

void outline(Image& image, Colour c)
{
    // Tests are read from the copy, so pixels that become outline in this pass do not count as
    // drawn. That keeps the line one pixel wide.
    Image copy = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (copy.at(x, y) != magenta) continue;
            bool edge = (x > 0 && copy.at(x - 1, y) != magenta) || (copy.inside(x + 1, y) && copy.at(x + 1, y) != magenta) ||
                        (y > 0 && copy.at(x, y - 1) != magenta) || (copy.inside(x, y + 1) && copy.at(x, y + 1) != magenta);
            if (edge) image.set(x, y, c);
        }
}

void recolour(Image& image, Colour from, Colour to)
{
    for (Colour& p : image.pixels)
        if (p == from) p = to;
}
