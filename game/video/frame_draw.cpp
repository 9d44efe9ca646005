/*
 * Draws a decoded frame into an Allegro bitmap. drawDibFrame clips the frame against the target's
 * clipping rectangle and bounds, then picks a writer: direct byte writes through the line pointers
 * of 24- or 32-bit memory bitmaps, or, for every other target, a temporary 24-bit memory bitmap
 * that is blitted across. sourceRow maps a row counted from the top to where it is stored, and
 * convertRow turns 8-, 24- or 32-bit source pixels into red, green and blue for the writers.
 */
#include "frame_draw.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

struct Span {
    int x0, y0; // first target pixel
    int sx, sy; // matching frame pixel (sy counted from the top)
    int w, h;
};

// Works in 64 bits, so x + width cannot overflow. cr and cb are used as exclusive bounds next to w
// and h. For example, x = -1 with a width of 2 and cl = 0 gives left 0, sx 1 and w 1. It returns
// false when nothing of the frame is visible.
bool clipSpan(const BITMAP* target, int x, int y, const DibFrame& f, Span& s)
{
    int64_t width = f.header.biWidth;
    int64_t height = f.header.biHeight < 0 ? -int64_t(f.header.biHeight) : f.header.biHeight;
    int64_t left = std::max<int64_t>({x, target->cl, 0});
    int64_t top = std::max<int64_t>({y, target->ct, 0});
    int64_t right = std::min<int64_t>({x + width, target->cr, target->w});
    int64_t bottom = std::min<int64_t>({y + height, target->cb, target->h});
    if (left >= right || top >= bottom) return false;
    s = {int(left), int(top), int(left - x), int(top - y), int(right - left), int(bottom - top)};
    return true;
}

const uint8_t* sourceRow(const DibFrame& f, int rowFromTop)
{
    bool bottomUp = f.header.biHeight > 0;
    // A bottom-up frame stores its top row last: with a height of 4, row 0 from the top is stored
    // row 3.
    int row = bottomUp ? f.header.biHeight - 1 - rowFromTop : rowFromTop;
    return f.pixels + size_t(row) * size_t(f.stride);
}

// Calls put(i, red, green, blue) for n pixels of a frame row from column sx.
template <class Put> void convertRow(const DibFrame& f, const uint8_t* row, int sx, int n, Put put)
{
    switch (f.header.biBitCount) {
        case 24:
            for (int i = 0; i < n; i++) {
                const uint8_t* p = row + size_t(sx + i) * 3;
                put(i, p[2], p[1], p[0]);
            }
            break;
        case 32:
            for (int i = 0; i < n; i++) {
                const uint8_t* p = row + size_t(sx + i) * 4;
                // The fourth byte of a 32-bit pixel is skipped.
                put(i, p[2], p[1], p[0]);
            }
            break;
        default:
            // Every other depth is read as 8-bit palette indices. Palette entries are blue, green,
            // red and unused, and an index at or past paletteSize draws black.
            for (int i = 0; i < n; i++) {
                int index = row[sx + i];
                if (index < f.paletteSize) {
                    const uint8_t* q = f.palette + 4 * index;
                    put(i, q[2], q[1], q[0]);
                } else {
                    put(i, 0, 0, 0);
                }
            }
    }
}

void draw24(BITMAP* target, const DibFrame& f, const Span& s)
{
    // Allegro's 24-bit shifts divided by 8 give each colour's byte position within a pixel.
    int r = _rgb_r_shift_24 / 8, g = _rgb_g_shift_24 / 8, b = _rgb_b_shift_24 / 8;
    // When a 24-bit frame's blue, green, red order matches the target's, whole rows are copied
    // with memcpy and no per-pixel conversion is needed.
    bool sameOrder = f.header.biBitCount == 24 && r == 2 && g == 1 && b == 0;
    for (int row = 0; row < s.h; row++) {
        const uint8_t* src = sourceRow(f, s.sy + row);
        uint8_t* dst = target->line[s.y0 + row] + size_t(s.x0) * 3;
        if (sameOrder) {
            std::memcpy(dst, src + size_t(s.sx) * 3, size_t(s.w) * 3);
            continue;
        }
        convertRow(f, src, s.sx, s.w, [&](int i, uint8_t red, uint8_t green, uint8_t blue) {
            uint8_t* d = dst + 3 * i;
            d[r] = red;
            d[g] = green;
            d[b] = blue;
        });
    }
}

void draw32(BITMAP* target, const DibFrame& f, const Span& s)
{
    int r = _rgb_r_shift_32, g = _rgb_g_shift_32, b = _rgb_b_shift_32;
    for (int row = 0; row < s.h; row++) {
        const uint8_t* src = sourceRow(f, s.sy + row);
        uint8_t* dst = target->line[s.y0 + row] + size_t(s.x0) * 4;
        convertRow(f, src, s.sx, s.w, [&](int i, uint8_t red, uint8_t green, uint8_t blue) {
            // Packs the pixel with the target's run-time shifts, leaving every other bit 0. The
            // memcpy stores it without needing an aligned uint32_t address.
            uint32_t c = uint32_t(red) << r | uint32_t(green) << g | uint32_t(blue) << b;
            std::memcpy(dst + 4 * i, &c, 4);
        });
    }
}

// Any other target (another depth, a video or system bitmap): draw into a
// 24-bit memory bitmap and let Allegro convert on the blit.
void drawThroughBuffer(BITMAP* target, const DibFrame& f, const Span& s)
{
    int depth = get_color_depth();
    // create_bitmap takes the current colour depth, so that depth is switched to 24 only for this
    // call and then restored.
    set_color_depth(24);
    BITMAP* buffer = create_bitmap(s.w, s.h);
    set_color_depth(depth);
    // If the buffer cannot be allocated, the frame is simply not drawn.
    if (!buffer) return;
    // The buffer starts at its own (0,0) but reads the same part of the frame as the clipped span.
    Span inner = {0, 0, s.sx, s.sy, s.w, s.h};
    draw24(buffer, f, inner);
    blit(buffer, target, 0, 0, s.x0, s.y0, s.w, s.h);
    destroy_bitmap(buffer);
}

} // namespace

void drawDibFrame(BITMAP* target, int x, int y, const DibFrame& frame)
{
    Span s;
    // Nothing is drawn for a null target, a frame without pixels, or a frame clipped away
    // completely.
    if (!target || !frame.pixels || !clipSpan(target, x, y, frame, s)) return;
    int depth = bitmap_color_depth(target);
    if (is_memory_bitmap(target) && depth == 24)
        draw24(target, frame, s);
    else if (is_memory_bitmap(target) && depth == 32)
        draw32(target, frame, s);
    else
        drawThroughBuffer(target, frame, s);
}
