/*
 * Builds a path under the data folder's Bitmaps or Sound directory and loads the picture or sample
 * there; a null load goes to dieWithoutFile, so callers never get a null result.
 */
#include "battle_files.h"

#include "paths.h"
#include "system.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void dieWithoutFile(const std::string& path)
{
    leaveGraphicsMode();
    std::printf("Could not load file: %s\n", path.c_str());
    std::fflush(stdout);
    std::exit(1);
}
}

BITMAP* loadBattlePicture(const std::string& file)
{
    std::string path = dataPath("Bitmaps", file);
    BITMAP* picture = load_bmp(path.c_str(), nullptr);
    if (!picture) dieWithoutFile(path);
    return picture;
}

SAMPLE* loadBattleSound(const std::string& file)
{
    std::string path = dataPath("Sound", file);
    SAMPLE* sound = load_sample(path.c_str());
    if (!sound) dieWithoutFile(path);
    return sound;
}

std::string numberedPicture(const std::string& stem, int number)
{
    // No padding is added: stem "Frame" with 3 gives "Frame3.bmp" and with 10 gives "Frame10.bmp".
    return stem + std::to_string(number) + ".bmp";
}
