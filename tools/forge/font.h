// A 5 x 7 capital-letter pixel font for the titles and signs painted into
// pictures (the game prints its own text with Allegro's font).
#pragma once

#include "image.h"

#include <string>

// Draws text with its top-left at (x, y), every font pixel a scale x scale
// block, glyphs 6 font pixels apart. Lower case prints as upper case.
void drawText(Image& image, const std::string& text, int x, int y, int scale, Colour c);
// The same with a one-block shadow down and to the right.
void drawShadowText(Image& image, const std::string& text, int x, int y, int scale, Colour c, Colour shadow);
int textWidth(const std::string& text, int scale);
// Centred on x.
void drawCentredText(Image& image, const std::string& text, int cx, int y, int scale, Colour c, Colour shadow);
