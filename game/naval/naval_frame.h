// One frame of the naval battle and the boarding hand-over inside it.
#pragma once

#include "naval_world.h"

struct StatBlock;

struct NavalBattle {
    NavalWorld world;
    BITMAP* pages[2] = {nullptr, nullptr};
    int currentPage = 1;
    BITMAP* saves[2] = {nullptr, nullptr};  // both pages while a boarding fight runs
    int remaining = 0;                      // enemies not yet taken by boarding
    StatBlock* hero = nullptr;
    StatBlock* (*fight)(StatBlock*, int) = nullptr;
};

// Both pages of the screen's size; without them the program ends with the
// message "Not enough video memory", repeated until Escape or Space.
void createPagesOrDie(NavalBattle& battle);
[[noreturn]] void endWithoutPages();

// Points the world at this frame's page and the page shown last.
void choosePages(NavalBattle& battle);

// Runs one frame: sail, think, fire, draw, board, touch, hit, show.
void runFrame(NavalBattle& battle);

// The player's bow on an enemy: the prompt at most every 8 battle seconds,
// the hand-over on YES, and a bounce either way.
void boardingCheck(NavalBattle& battle);

// Boarding enemy `index`: the turn-based fight and the way back to the sea.
void handOver(NavalBattle& battle, int index);

// Enemies touching a ship bounce off it, each pair once.
void resolveTouches(NavalWorld& world);

// The hull bars and ship pictures of the frame on the page.
void drawShipsOnPage(NavalWorld& world);
