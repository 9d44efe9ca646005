#include "naval_loaders.h"

#include "system.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void missing(const std::string& path)
{
    leaveGraphicsMode();
    std::printf("Could not load file: %s\n", path.c_str());
    std::exit(1);
}
}

BITMAP* loadNavalPicture(const std::string& path)
{
    BITMAP* picture = load_bmp(path.c_str(), nullptr);
    if (!picture) missing(path);
    return picture;
}

SAMPLE* loadNavalSound(const std::string& path)
{
    SAMPLE* sample = load_sample(path.c_str());
    if (!sample) missing(path);
    return sample;
}

BoardingFightFunction defaultBoardingFight() { return nullptr; }
