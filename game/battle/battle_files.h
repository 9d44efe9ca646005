// The battle's pictures and sounds below "./Game Data/". A picture or sound
// that cannot be loaded ends the program: the mode goes back to text and
// "Could not load file: <path>" is printed, exit status 1.
#pragma once

#include <string>

struct BITMAP;
struct SAMPLE;

BITMAP* loadBattlePicture(const std::string& file);
SAMPLE* loadBattleSound(const std::string& file);

// "Name" + number + ".bmp", as the numbered frames are called.
std::string numberedPicture(const std::string& stem, int number);
