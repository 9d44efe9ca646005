// New Game and the game itself: the record with the root map "Davit", the
// player's figure, the story, the hero and the starting items; then the town
// with its music until the player quits.
#pragma once

struct GameState;

// Connects the town to the in-game menu, the fights and the item bag, and
// chooses the dialogue engine's game variant. Once, at start.
void prepareGameModules();

// A new game, or nullptr (and nothing kept) when the root map or the story
// file cannot be read.
GameState* newGame();
// Runs the game to its end (the menu's Quit); nothing for nullptr.
void playGame(GameState* game);
// Releases the record and everything it owns; accepts nullptr.
void releaseGame(GameState* game);
