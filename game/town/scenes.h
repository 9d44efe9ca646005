// Handing over from the town: objects that open a map inside this one, leave
// this one or start a naval battle, and speech events that start encounters
// or sell items.
#pragma once

struct GameState;
struct TownMap;
class MapSprite;

struct ShopItem {
    const char* name;
    int price;
};
// Events 20 to 23, in order.
extern const ShopItem shopItems[4];

// Scene kinds 1 and 3; kind 2 (leave the map) is carried out by the caller.
void carryOutScene(MapSprite& object, GameState& game);
// Builds the object's destination map afresh, runs it, puts the player back
// where it stood and releases the map again.
void openNestedMap(MapSprite& object, GameState& game);
// Acts on the eventId of the story's current speech.
void handleEvent(TownMap& map, GameState& game);
// Events 20..23: one item for its price when the money is above the price.
bool buyItem(GameState& game, int event);
