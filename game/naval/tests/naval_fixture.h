// A sea for the naval tests: the headless machine, the tables, a canvas,
// two pages and small ship pictures drawn in code (a hull block covering
// pointed bow, clear of the shoulders' look-ahead, on a magenta ground).
#pragma once

#include "headless.h"
#include "naval_world.h"

#include <string>

constexpr int testShipWidth = 76;
constexpr int testShipHeight = 60;

// A ship picture: magenta with a hull block in `colour`.
BITMAP* makeShipPicture(int colour);
// A small square picture in one colour.
BITMAP* makeSolidPicture(int size, int colour);

class NavalTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Enemies placed far apart, headings 0, default guns; player at
    // (200, 300) heading 0.
    void placeFleet(int enemies);
    // Builds every strip and silhouette for the current fleet.
    void buildStrips();

    NavalWorld world;
    BITMAP* pageA = nullptr;
    BITMAP* pageB = nullptr;
};

// Writes every picture and sound the battle loads below "Game Data" of the
// working directory.
void writeNavalGameData();
// The same for the turn-based battle that boarding starts: small plain
// pictures (the decks full size) and silent sounds.
void writeBoardingFightData();
