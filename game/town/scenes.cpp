/*
 * Carries out what a town object or a speech event asks for. For an object that opens a map, a
 * fresh TownMap gets the shared player, is loaded and run, and is freed again when openNestedMap
 * returns; the player's position is put back and every pointer to the map is cleared first. Speech
 * events 1 to 19 start an encounter, and events 20 to 23 buy from shopItems. Each town service
 * hook is checked before it is called.
 */
#include "scenes.h"

#include "game_state.h"
#include "globals.h"
#include "map_loader.h"
#include "sprite.h"
#include "story.h"
#include "engine.h"
#include "town_loop.h"
#include "town_map.h"
#include "town_services.h"

#include <allegro.h>

#include <memory>

// Indexed by event - 20, so event 22 is Steroids at 300.
const ShopItem shopItems[4] = {{"Tonic", 50}, {"Hi-Tonic", 150}, {"Steroids", 300}, {"Elixir", 500}};

void carryOutScene(MapSprite& object, GameState& game)
{
    if (object.sceneKind == 1) openNestedMap(object, game);
    else if (object.sceneKind == 3 && townServices().startEncounter) townServices().startEncounter(game, 1);
}

void openNestedMap(MapSprite& object, GameState& game)
{
    auto nested = std::make_unique<TownMap>();
    // Points into the unique_ptr's map only for the visit and is reset before `nested` is
    // destroyed at the end of the function.
    object.nestedMap = nested.get();
    Sprite* player = game.player;
    int savedX = player->x, savedY = player->y;
    // Only the looks of the root map's window: its canvas and beep stay its own.
    if (game.town) nested->window.copySettingsFrom(game.town->window);
    addPlayer(*nested, player);
    if (loadMap(*nested, object.destination, townMapDirectory(), townPictureDirectory()) == 0)
        runTown(*nested, game);
    // Also after a failed load, which may have read the player's start already.
    player->x = savedX;
    player->y = savedY;
    // The nested map's conversation may have left the story's scene pointing at it, so that
    // pointer is cleared before the map is freed.
    if (game.story && game.story->scene == nested.get()) game.story->scene = nullptr;
    object.nestedMap = nullptr;
}

bool buyItem(GameState& game, int event)
{
    // Events 20 to 23 become indices 0 to 3.
    const ShopItem& item = shopItems[event - 20];
    // The money must be strictly above the price: with 50, Tonic at 50 is not sold, and with 51 it
    // is sold and leaves 1.
    if (game.money <= item.price) return false;
    if (townServices().addItem) townServices().addItem(game, item.name);
    game.money -= item.price;
    return true;
}

void handleEvent(TownMap& map, GameState& game)
{
    if (!game.story || !game.story->current) return;
    int event = game.story->current->eventId;
    if (event >= 1 && event <= 19) {
        // The back buffer is released before the encounter runs and is rebuilt afterwards as a
        // cleared screen-sized bitmap, with redraw set so the town is repainted.
        if (map.backBuffer) destroy_bitmap(map.backBuffer);
        map.backBuffer = nullptr;
        if (townServices().startEncounter) townServices().startEncounter(game, event);
        map.backBuffer = create_bitmap(screenWidth, screenHeight);
        clear_bitmap(map.backBuffer);
        conversationActive = 0;
        map.redraw = true;
    } else if (event >= 20 && event <= 23) {
        buyItem(game, event);
    }
}
