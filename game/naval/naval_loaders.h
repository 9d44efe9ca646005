// The battle's pictures and sounds, loaded by the game's fatal loaders, and
// the turn-based fight that boarding starts.
#pragma once

#include <string>

struct BITMAP;
struct SAMPLE;
struct StatBlock;

BITMAP* loadNavalPicture(const std::string& path);
SAMPLE* loadNavalSound(const std::string& path);

using BoardingFightFunction = StatBlock* (*)(StatBlock* hero, int level);
BoardingFightFunction defaultBoardingFight();
