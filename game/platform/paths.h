// Where the game's data lives: below "./Game Data/" in the working directory,
// in the folders "AVI", "Bitmaps", "Sound", "Story", "Data" and "Port Town".
// Messages that print a path print it as opened here.
#pragma once

#include <string>

// dataPath("Bitmaps", "head1.bmp") == "./Game Data/Bitmaps/head1.bmp"
std::string dataPath(const std::string& folder, const std::string& file);
