// One map of the port town: its pictures, the layers made from them at load
// time, its figures and its dialogue window.
#pragma once

#include "keyed_list.h"
#include "text_window.h"

#include <string>

struct BITMAP;
class Sprite;

struct TownMap {
    TownMap() = default;
    // Releases every bitmap of the map and every figure it read from its
    // file; the player's figure belongs to the game and stays.
    ~TownMap();
    TownMap(const TownMap&) = delete;
    TownMap& operator=(const TownMap&) = delete;

    BITMAP* backBuffer = nullptr;
    BITMAP* maskPicture = nullptr;
    BITMAP* mapPicture = nullptr;
    BITMAP* frontLayer = nullptr;
    BITMAP* overlayLayer = nullptr;
    // cKey: kind word ("player", "npc", "object" or scenery); data: the
    // figure (a MapSprite, or the player's Sprite); iKey: draw order.
    KeyedList figures = nullptr;
    Sprite* player = nullptr;
    BITMAP* collision = nullptr;
    bool redraw = false;
    int cameraX = 0, cameraY = 0;
    int viewWidth = 0, viewHeight = 0;
    Sprite* target = nullptr;
    std::string targetKind;  // the kind word of the target's node
    TextWindow window;
    std::string title;
    int savedFrozen = 0;
    bool leave = false;
    // Nothing is drawn on the overlay: drawing it can be skipped.
    bool overlayEmpty = true;
};

// The player's figure as the first figure of the map, under "player".
void addPlayer(TownMap& map, Sprite* player);
// Releases the bitmaps the town loop makes and uses only while it runs.
void releaseLoopBitmaps(TownMap& map);
