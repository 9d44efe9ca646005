// The town loop: one loaded map runs until the player leaves it or quits the
// game. Each pass reads the keys, moves and animates the figures, scrolls the
// view with the player, lets the player address the figure in front of it,
// runs the dialogue window, and redraws the frame when something changed.
#pragma once

struct GameState;
struct TownMap;
class Sprite;

// Runs the map until its `leave` is set or the game's `quit` is 1. Passes
// are paced at 60 a second. A water video that cannot be opened ends the
// game (quit) after its message, as the menu's Quit would.
void runTown(TownMap& map, GameState& game);

// One pass of the loop (the pacing wait excluded), for the loop and tests.
void townPass(TownMap& map, GameState& game);

// 0, or 1 (x scrolled) + 2 (y scrolled) after a step of the player.
int scrollView(TownMap& map, Sprite& player);
// Picks the nearest figure in front of the player within 70 px and, for a
// townsperson, opens the conversation.
void addressNearest(TownMap& map, GameState& game);
bool isInFront(const TownMap& map, const Sprite& figure);
// Carries out what the target asks for; true when the window changed.
bool updateTarget(TownMap& map, GameState& game);
bool dialogueStep(TownMap& map, GameState& game);
