// The in-game menu: a full-screen frame of four windows in the player's
// window colour (page list, top bar, work window, money and play-time box)
// over the pages Status, Attributes, Equipment, Items, Journal, Config and
// System. Escape in the town opens it.
#pragma once

struct GameState;

// Runs the menu on the game until Escape on the page list or System > Quit
// (which sets game->quit). It waits for the Escape that opened it to be
// released first, and for the Escape that closes it before it returns, so
// the town does not see either. The menu's windows and canvas exist only
// while it runs. The screen keeps the menu's last picture; the caller draws
// its own again. Does nothing for nullptr.
void openMenu(GameState* game);

// Test seam: called at the end of every pass of the menu's loops (page list
// and pages), before the pass waits for the next frame; nullptr for none.
using MenuPassObserver = void (*)(GameState& game, void* context);
void setMenuPassObserver(MenuPassObserver observer, void* context);
