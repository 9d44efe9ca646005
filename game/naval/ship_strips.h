// Pre-rotated ship pictures. While a battle loads, every ship picture is
// turned once for each whole degree into a strip of 361 frames, and every
// enemy gets a silhouette strip in its own canvas colour, so that play only
// ever blits rectangles. A loading bar on the screen counts the work.
#pragma once

#include "naval_world.h"

constexpr int stripFrames = 361;
// A strip is one picture width wider than its frames.
constexpr int stripWidths = 362;

// The frame of a strip for a heading: its whole degrees.
int stripFrame(double heading);

// Allegro's 256-step angle for whole degrees, as the frames are turned.
int allegroAngle(int degrees);

// A strip of `picture` turned clockwise by 0..360 degrees; `perFrame` (may
// be null) is called after every frame.
BITMAP* makeRotationStrip(BITMAP* picture, void (*perFrame)() = nullptr);

// A copy of `picture` with every pixel that is not mask in `colour`;
// `perPixel` (may be null) is called for every pixel examined.
BITMAP* makeSilhouette(BITMAP* picture, int colour, void (*perPixel)() = nullptr);

// Builds the tables and all strips (the enemies' silhouettes into their
// records) and draws the loading bar on the screen.
void prerenderShips(NavalWorld& world, BITMAP* playerPicture, BITMAP* enemyPicture, int enemies);

// Destroys every strip and silhouette strip and forgets them.
void releaseStrips(NavalWorld& world);

// Draws a strip's frame for the heading with its mask left out.
void drawStripFrame(BITMAP* target, BITMAP* strip, int frameWidth, double heading, double x, double y);
