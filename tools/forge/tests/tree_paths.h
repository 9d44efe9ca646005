// Where the tests find the forged tree, and small readers shared by them.
#pragma once

#include "image.h"
#include "town_maps.h"

#include <string>
#include <vector>

// The file on disk for a path as the game opens it ("./Game Data/...").
std::string inRun(const std::string& gamePath);
// Every listed data file whose name ends with the extension.
std::vector<std::string> listedFiles(const std::string& extension);
std::string bitmapPath(const std::string& file);

// Reads a 24-bit BMP of the tree without Allegro, for pixel checks.
bool readBmp(const std::string& path, Image* image);
MapDescription readMap(const std::string& gamePath);
