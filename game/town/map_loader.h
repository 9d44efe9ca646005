// Loading a town map: its description file, its pictures and the layers made
// from them, with the loading picture and a progress bar on the screen.
#pragma once

#include <string>

struct BITMAP;
struct TownMap;

// Directories as the game passes them, each ending in a separator.
std::string townMapDirectory();      // "./Game Data/Port Town/"
std::string townPictureDirectory();  // "./Game Data/Bitmaps/"

// Reads descriptionDir + name + ".txt" and the map's pictures from pictureDir
// into the map, whose figures already hold the player. 0 on success; 1 after
// a failure message on the screen and a press of Escape. Whatever was loaded
// before a failure stays in the map (its destructor releases it).
int loadMap(TownMap& map, const std::string& name, const std::string& descriptionDir,
            const std::string& pictureDir);

// The map picture's pixels where the mask's blue channel is 255, magenta
// elsewhere (also where the mask is smaller than the picture). Columns
// [0, columnsDone) are drawn into `front`, which has the picture's size and
// must be filled with magenta before the first call.
void buildFrontColumns(BITMAP* front, BITMAP* mask, BITMAP* picture, int firstColumn, int endColumn);
