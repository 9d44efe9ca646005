// The port town's pictures: each map's picture with its mask, the loading
// screen, and the sheets of the town's doors, ship and scenery figures.
#pragma once

#include "image.h"

// The mask's meanings, read by channel: red 255 blocks the feet, blue 255
// draws the map picture again above the figures.
constexpr Colour maskFree = rgb(0, 0, 0);
constexpr Colour maskWall = rgb(255, 0, 0);
constexpr Colour maskFront = rgb(0, 0, 255);
constexpr Colour maskBoth = rgb(255, 255, 255);

struct TownPicture {
    Image front;  // what the player sees; magenta shows the water
    Image mask;
};

TownPicture makeDavit();    // 1200 x 960, the port
TownPicture makeTavern();   // 600 x 480
TownPicture makeCottage();  // 600 x 480

Image makeLoadingScreen();  // 600 x 480
Image makeDoorSheet();      // a door, every cell alike
Image makeMooredShipSheet();  // 90 x 180, the ship in cell (30, 0) at 60 x 120
Image makeGullSheet();
Image makeCatSheet();
Image makeLanternSheet();

// Shared with the naval pictures: a ship seen from above, bow up.
struct ShipColours {
    Colour hull;
    Colour deck;
    Colour sail;
    Colour trim;
};
void drawShipFromAbove(Image& image, int cx, int top, int length, int beam, int sailSpan, const ShipColours& colours,
                       bool sailsSet);
