// Loaders for the pictures and sounds every screen needs: a missing file ends
// the program after leaving graphics mode, with "Could not load file: <path>"
// on the console and exit status 1. The caller owns what they return.
#pragma once

#include <allegro.h>

#include <string>

// Windows BMP files only (load_bmp); the palette is null in this game.
BITMAP* loadBitmapOrDie(const std::string& path, RGB* palette = nullptr);
SAMPLE* loadSampleOrDie(const std::string& path);
