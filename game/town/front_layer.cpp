// The front layer: map pixels drawn again above the figures. Built row by row
// through the bitmaps' line pointers, which gives the pixels of a walk with
// getpixel and putpixel at a fraction of the cost.
#include "map_loader.h"

#include <allegro.h>

#include <cstring>

namespace {
bool directlyReadable(BITMAP* bitmap)
{
    return is_memory_bitmap(bitmap) && bitmap_color_depth(bitmap) == 24;
}

void buildSlow(BITMAP* front, BITMAP* mask, BITMAP* picture, int firstColumn, int endColumn)
{
    for (int x = firstColumn; x < endColumn; ++x)
        for (int y = 0; y < picture->h; ++y)
            if (x < mask->w && y < mask->h && getb24(getpixel(mask, x, y)) == 255)
                putpixel(front, x, y, getpixel(picture, x, y));
}
}

void buildFrontColumns(BITMAP* front, BITMAP* mask, BITMAP* picture, int firstColumn, int endColumn)
{
    if (!directlyReadable(front) || !directlyReadable(mask) || !directlyReadable(picture)) {
        buildSlow(front, mask, picture, firstColumn, endColumn);
        return;
    }
    const int blueByte = _rgb_b_shift_24 / 8;
    int maskEnd = endColumn < mask->w ? endColumn : mask->w;
    int rows = picture->h < mask->h ? picture->h : mask->h;
    for (int y = 0; y < rows; ++y) {
        const unsigned char* maskRow = mask->line[y];
        const unsigned char* pictureRow = picture->line[y];
        unsigned char* frontRow = front->line[y];
        for (int x = firstColumn; x < maskEnd; ++x)
            if (maskRow[3 * x + blueByte] == 255) std::memcpy(frontRow + 3 * x, pictureRow + 3 * x, 3);
    }
}
