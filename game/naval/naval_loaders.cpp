/*
 * Loads pictures and sounds through the game's fatal loaders; by default there is no boarding
 * fight.
 */
#include "naval_loaders.h"

#include "loaders.h"

BITMAP* loadNavalPicture(const std::string& path) { return loadBitmapOrDie(path); }

SAMPLE* loadNavalSound(const std::string& path) { return loadSampleOrDie(path); }

BoardingFightFunction defaultBoardingFight() { return nullptr; }
