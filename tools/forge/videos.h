// The game's videos, written through the project's AVI writer.
#pragma once

#include <string>

// Each returns false with *error set when the file cannot be written.
bool writeSplashVideo(const std::string& path, std::string* error);   // BLACKFINWORKS.avi
bool writeIntroVideo(const std::string& path, std::string* error);    // themarrowtideintro.avi
// Slot 0..3 of the 2 x 2 water block: one quadrant of a 128 x 128 sea that
// repeats in both directions and in time.
bool writeWaterVideo(const std::string& path, int slot, std::string* error);

constexpr int waterTileSize = 64;
constexpr int waterFrames = 24;
constexpr int introFrames = 100;
constexpr int introFps = 10;
constexpr int introWidth = 600;
constexpr int introHeight = 280;
