// Pages: screen-sized drawing bitmaps. Under X11 only the visible screen is a
// video bitmap, so every page is a memory bitmap and showing it blits it to
// the screen (about 0.2 ms for 600 x 480).
#pragma once

struct BITMAP;

// A memory bitmap filled with `colour`: memory from create_bitmap is
// undefined, and some pages are read before they are fully drawn.
BITMAP* createPage(int width, int height, int colour = 0);
void destroyPage(BITMAP* page);  // accepts nullptr

// Copies the page to the screen at (0, 0); nothing without a screen.
void showPage(BITMAP* page);
// The same with the mask colour (magenta) left out, as draw_sprite does.
void showPageMasked(BITMAP* page);
