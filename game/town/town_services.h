// What the town asks of the rest of the game: the in-game menu, the fights
// and the item bag. The game entry fills these in once at start, so the town
// does not depend on the menu and the battles; tests fill in their own.
#pragma once

#include <string>

struct GameState;

struct TownServices {
    // The in-game menu over the game (Escape); its Quit sets the game's quit.
    void (*openMenu)(GameState& game) = nullptr;
    // The numbered encounter (1..19); returns with the town's music and the
    // 600 x 480 mode restored.
    void (*startEncounter)(GameState& game, int number) = nullptr;
    // One more of the named item in the game's bag.
    void (*addItem)(GameState& game, const std::string& name) = nullptr;
};

void setTownServices(const TownServices& services);
const TownServices& townServices();
