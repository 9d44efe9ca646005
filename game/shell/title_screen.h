// The title screen: the menu "New Game", "Load Game", "Quit Game" over the
// looping intro video.
#pragma once

struct GameState;
struct BITMAP;
class TextWindow;

extern const char* const titleMenuLabels[3];

// The new game for "1)  New Game" (nullptr when it cannot be built); nullptr
// for the other two and when the intro video cannot be opened.
GameState* runTitleScreen();

// The three labels onto the menu layer, the selected one white.
void drawTitleMenu(TextWindow& window, BITMAP* menuLayer);
