// The record of one running game. New Game builds it; the town, the in-game
// menu, the dialogue and the battles all work on this one record.
//
// The parts of other folders (the root map, the player's figure, the video
// player) are held through pointers to forward-declared types, so this
// library does not depend on the town.
//
// Ownership: the record owns everything it points to for the length of a
// game. Its destructor releases only what this library can see: the story
// and the menu's windows and canvas (the menu normally releases those itself
// when it closes). The town releases its map, figures, video and music, and
// the menu library releases the party and the items (releaseParty,
// releaseItems), before the record is deleted.
#pragma once

#include "keyed_list.h"

#include <cstdint>

struct BITMAP;
struct SAMPLE;
struct Story;
struct TownMap;
class Sprite;
class AviPlayer;
class TextWindow;

// The in-game menu's four windows, by slot.
enum MenuWindowSlot {
    menuListWindow = 0,  // the page list
    menuTopBar = 1,
    menuWorkWindow = 2,  // where each page draws
    menuMoneyBox = 3,    // money and play time
    menuWindowCount = 4
};

struct GameState {
    GameState() = default;
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    uint8_t quit = 0;               // 1: leave the game (System > Quit)
    TownMap* town = nullptr;        // the root map "Davit"
    SAMPLE* music = nullptr;        // the town music
    AviPlayer* video = nullptr;     // set by the town loop
    TextWindow* menuWindows[menuWindowCount] = {};  // only while the menu is open
    TextWindow* systemWindow = nullptr;             // only while the System page is open
    Story* story = nullptr;
    Sprite* player = nullptr;       // the player's figure in every map
    BITMAP* menuCanvas = nullptr;   // only while the menu is open
    int32_t windowRed = 0;          // top colour of every window's gradient, 0..255
    int32_t windowGreen = 200;
    int32_t windowBlue = 255;
    int32_t money = 0;              // "FAIR POINTS"
    float windowShade = 0.003f;     // gradient step, 0.003..0.01 from the Config page
    KeyedList party = nullptr;      // data: Character (menu library); the first is the hero
    KeyedList items = nullptr;      // the item bag (menu library's item_bag.h)
    int64_t startClock = 0;         // game clock (clockMs) when the game was entered
    int32_t carriedSeconds = 0;     // added to the shown play time
    uint8_t menuOpen = 0;
    int32_t activeMenuWindow = 0;   // 0: the page list has the keys, 2: the work window
};

// The root map's dialogue window, which the Config page writes into. This
// library cannot look inside a TownMap, so the town registers a lookup once at
// start. Without a lookup or without a root map there is no window (nullptr).
using DialogueWindowLookup = TextWindow* (*)(TownMap* map);
void setDialogueWindowLookup(DialogueWindowLookup lookup);
TextWindow* rootDialogueWindow(const GameState& game);
