// Map description files as the town reads them, and the crowded "Just for
// fun" variants of the port that the forge derives from its map.
#pragma once

#include "image.h"

#include <string>
#include <vector>

struct MapEntry {
    std::string kind;  // "npc", "object" or a scenery word
    std::string name;
    int x = 0, y = 0, animInterval = 0, stepInterval = 0, frozen = 0, width = 0, height = 0, stepsPerChoice = 0;
    std::string sheet;
    std::string portrait;     // npc
    std::string destination;  // object
    int sceneKind = 0;        // object
};

struct MapDescription {
    std::string title;
    int playerX = 0, playerY = 0;
    std::vector<MapEntry> entries;
};

// Numbers are read as the game reads them (leading digits, else 0); an entry
// cut short is an error naming its line.
bool parseMap(const std::string& text, MapDescription* map, std::string* error);
std::string mapText(const MapDescription& map);

// The map with every one of its townspeople kept and more added, `townsfolk`
// in all, each a copy of one of the originals (so each has a conversation)
// standing somewhere its feet can reach from the player's start.
MapDescription crowdedMap(const MapDescription& map, const Image& mask, int townsfolk, uint32_t seed);

// Where the feet of a figure 30 pixels wide can stand and go on the mask,
// probed the way the town moves figures: a grid over every feet point,
// true where the point is reachable from the start by 2-pixel steps.
struct Reach {
    int width = 0, height = 0;
    std::vector<char> reached;
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && reached[size_t(y) * size_t(width) + size_t(x)];
    }
    // Steps are 2 pixels, so a figure placed on odd coordinates stands one
    // pixel beside the points a walk from the start can land on.
    bool near(int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (at(x + dx, y + dy)) return true;
        return false;
    }
};
Reach reachableFeet(const Image& mask, int startFootX, int startFootY);
// The player can address a figure whose feet are at (fx, fy): some reachable
// feet point lies within talking distance, in line with it as the facing
// test needs.
bool canAddress(const Reach& reach, int fx, int fy);
