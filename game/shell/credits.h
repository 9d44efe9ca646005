// The credits: the names rolling up over a window whose colour drifts, with
// the credits music, after every finished game.
#pragma once

struct BITMAP;

struct CreditLine {
    int x;
    int y;  // below the roll position
    int colour;
    const char* text;
};

extern const CreditLine creditLines[];
extern const int creditLineCount;

// The roll ends after the pass on which its position falls below this.
constexpr int creditsEnd = -859;

// One pass of the colour drift of the window's top colour; `direction` is
// -1 (fading) or +1 (brightening).
void driftCreditsColour(int& red, int& green, int& blue, int& direction);

void drawCreditsText(BITMAP* layer, int rollTop);

// Until Escape or the end of the roll.
void showCredits();
