// The game entry: the town music and the town loop on the root map until the
// menu's Quit; and the wiring of the town to the rest of the game.
#include "new_game.h"

#include "clock.h"
#include "data_files.h"
#include "dialogue.h"
#include "encounter.h"
#include "game_state.h"
#include "item_bag.h"
#include "loaders.h"
#include "menu.h"
#include "town_loop.h"
#include "town_map.h"
#include "town_services.h"

#include <allegro.h>

namespace {
void openGameMenu(GameState& game) { openMenu(&game); }
void startGameEncounter(GameState& game, int number) { startEncounter(&game, number); }
void addGameItem(GameState& game, const std::string& name) { addItem(game.items, name); }
TextWindow* mapWindow(TownMap* map) { return &map->window; }
}

void prepareGameModules()
{
    configureGameDialogue();
    setDialogueWindowLookup(mapWindow);
    TownServices services;
    services.openMenu = openGameMenu;
    services.startEncounter = startGameEncounter;
    services.addItem = addGameItem;
    setTownServices(services);
}

void playGame(GameState* game)
{
    if (!game) return;
    game->music = loadSampleOrDie(dataFiles::townMusic);
    play_sample(game->music, 230, 128, 1000, 1);
    game->startClock = clockMs();
    // The root map's loop ends only with the game: it releases the map's
    // pictures when it returns, so it is never entered twice.
    while (game->quit != 1 && game->town->mapPicture) runTown(*game->town, *game);
    stop_sample(game->music);
    destroy_sample(game->music);
    game->music = nullptr;
}
