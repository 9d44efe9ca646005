/*
 * Thin wrappers over Allegro bitmaps: pages are created cleared to a colour, and showPage or
 * showPageMasked copy one to the screen at the origin, doing nothing when the screen or the page
 * is null.
 */
#include "pages.h"

#include <allegro.h>

BITMAP* createPage(int width, int height, int colour)
{
    BITMAP* page = create_bitmap(width, height);
    if (page) clear_to_color(page, colour);
    return page;
}

void destroyPage(BITMAP* page)
{
    if (page) destroy_bitmap(page);
}

void showPage(BITMAP* page)
{
    if (!screen || !page) return;
    acquire_screen();
    blit(page, screen, 0, 0, 0, 0, page->w, page->h);
    release_screen();
}

void showPageMasked(BITMAP* page)
{
    if (!screen || !page) return;
    acquire_screen();
    draw_sprite(screen, page, 0, 0);
    release_screen();
}
