// Composing a town frame: the water videos tiled under the map, the map
// picture, the figures ordered by their feet, the front layer and the
// dialogue overlay, then the back buffer onto the screen.
#pragma once

class AviPlayer;
struct BITMAP;
struct TownMap;

struct WaterVideos {
    AviPlayer* players[4] = {};
    // Each video's current frame, drawn once per frame and then copied to
    // every place it is tiled at.
    BITMAP* tiles[4] = {};
};

void createWaterTiles(WaterVideos& water);
void destroyWaterTiles(WaterVideos& water);

void drawTown(TownMap& map, WaterVideos& water);
// The parts of drawTown, for benchmarks and tests.
void drawWater(TownMap& map, WaterVideos& water);
void drawFigures(TownMap& map);
