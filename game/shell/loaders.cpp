/*
 * Loads bitmaps and samples, and ends the program through couldNotLoad when a load returns null.
 */
#include "loaders.h"

#include "system.h"

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void couldNotLoad(const std::string& path)
{
    // Graphics mode is left first so the printed message shows on the console.
    leaveGraphicsMode();
    std::printf("Could not load file: %s\n", path.c_str());
    std::exit(1);
}
}

BITMAP* loadBitmapOrDie(const std::string& path, RGB* palette)
{
    BITMAP* bitmap = load_bmp(path.c_str(), palette);
    if (!bitmap) couldNotLoad(path);
    return bitmap;
}

SAMPLE* loadSampleOrDie(const std::string& path)
{
    SAMPLE* sample = load_sample(path.c_str());
    if (!sample) couldNotLoad(path);
    return sample;
}
