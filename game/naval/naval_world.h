// Everything one naval battle works on: the ships, the collision canvas, the
// page being drawn and the page shown last, the pictures, strips and sounds.
#pragma once

#include "ship_record.h"

struct BITMAP;
struct SAMPLE;

struct NavalPictures {
    BITMAP* logo = nullptr;
    BITMAP* loadComplete = nullptr;
    BITMAP* ocean = nullptr;
    BITMAP* ship = nullptr;
    BITMAP* enemyShip = nullptr;
    BITMAP* ball = nullptr;
    BITMAP* splash = nullptr;
    BITMAP* explosion = nullptr;
    BITMAP* damagedShip = nullptr;
    BITMAP* sunk = nullptr;
    BITMAP* boardingYes = nullptr;
    BITMAP* boardingNo = nullptr;
    BITMAP* dead = nullptr;
    BITMAP* victory = nullptr;
};

struct NavalSounds {
    SAMPLE* music = nullptr;
    SAMPLE* fire = nullptr;
    SAMPLE* hit = nullptr;
    SAMPLE* splash = nullptr;
    SAMPLE* clang = nullptr;
    SAMPLE* laugh = nullptr;
};

// The pre-rotated strips (the enemies' silhouettes live in their records).
struct ShipStrips {
    BITMAP* player = nullptr;
    BITMAP* playerSilhouette = nullptr;
    BITMAP* enemy = nullptr;
};

struct NavalWorld {
    ShipRecord player;
    ShipRecord enemies[maxEnemies];
    int enemyCount = 0;
    BITMAP* canvas = nullptr;     // the collision canvas
    BITMAP* page = nullptr;       // the page being composed this frame
    BITMAP* shownPage = nullptr;  // the page shown in the previous frame
    NavalPictures pictures;
    NavalSounds sounds;
    ShipStrips strips;
};

// Ship index as the battle counts: 0 the player, k enemy k - 1.
inline ShipRecord& shipAt(NavalWorld& world, int index)
{
    return index == 0 ? world.player : world.enemies[index - 1];
}

// play_sample at centre pan and normal frequency; nothing without a sample.
void playSound(SAMPLE* sample, int volume, bool loop = false);
void stopSound(SAMPLE* sample);
