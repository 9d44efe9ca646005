// The figures of a town map: the player (Sprite), a townsperson that wanders
// (WanderingSprite) and everything read from a map file (MapSprite), which can
// also lead somewhere when the player uses it.
//
// A figure is drawn from a sheet on a 30-pixel grid: the columns 0, 30 and 60
// are the walking frames (30 stands), the rows are the directions. It walks in
// steps of 2 pixels, each tested against the map's collision bitmap first.
#pragma once

#include <cstdint>
#include <string>

struct BITMAP;
struct TownMap;

// Direction codes: 0 stands, 1 down, 2 up, 3 right, 4 left, 5 down-right,
// 6 down-left, 7 up-right, 8 up-left.
// The sheet row of a direction; -1 for standing (the row stays as it is).
int rowOfDirection(int direction);

class Sprite {
public:
    int x = 0, y = 0;          // map figures: map coordinates; the player: view coordinates
    int footX = 0, footY = 0;  // the feet, in view coordinates, as of the last step
    BITMAP* sheet = nullptr;
    BITMAP* portrait = nullptr;
    int frameX = 30;
    int frameY = 0;
    int height = 0;
    int width = 0;
    int animInterval = 0;
    bool frameRising = false;
    int stepInterval = 0;
    int frozen = 0;
    int direction = 0;
    int facing = 0;
    std::string name;
    int64_t lastAnimTime = 0;
    int64_t lastStepTime = 0;

    // True when more than animInterval ms passed: the next frame of the
    // direction's row is shown.
    bool animate(int64_t elapsed);
    // True when more than stepInterval ms passed; the step's time is taken.
    bool stepDue(int64_t elapsed);
    // The arrow keys as held: direction, row and facing.
    void readArrowKeys();
    // One step of 2 pixels in the current direction, each axis tested on its
    // own so a diagonal slides along walls. True when the figure moved.
    bool step(BITMAP* collision, int cameraX, int cameraY);
    // The current cell at (atX, atY), magenta transparent.
    void draw(BITMAP* dest, int atX, int atY) const;

private:
    void advanceFrame();
};

class WanderingSprite : public Sprite {
public:
    // Reseeds the random numbers from the clock, as every wanderer always did.
    WanderingSprite();

    int stepCount = 0;
    int stepsPerChoice = 0;

    // A new random direction whenever the step counter is back at 0.
    void chooseDirection();
};

class MapSprite : public WanderingSprite {
public:
    MapSprite() = default;
    // Releases the figure's own sheet and portrait.
    ~MapSprite();
    MapSprite(const MapSprite&) = delete;
    MapSprite& operator=(const MapSprite&) = delete;

    TownMap* nestedMap = nullptr;  // only while its visit runs
    std::string destination;
    int sceneKind = 0;
};

// True when a probe point from (px + dx, py + dy) back towards (px, py), the
// point itself left out, is a wall: off the map's left or top band, more than
// one pixel past its right or bottom edge, or red 255 on the collision bitmap.
bool blocked(BITMAP* collision, int px, int py, int dx, int dy);
