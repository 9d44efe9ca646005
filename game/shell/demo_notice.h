// The demo notice with the controls, shown once after the splash until the
// player presses Escape.
#pragma once

struct BITMAP;

struct NoticeLine {
    int x;
    int y;  // below the page top
    int colour;
    const char* text;
};

extern const NoticeLine demoNoticeLines[];
extern const int demoNoticeLineCount;

// Prints every line of the notice onto a layer, relative to the page top.
void drawDemoNoticeText(BITMAP* layer, int pageTop);

void showDemoNotice();
