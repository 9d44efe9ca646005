// The turn-based battle: the hero alone against one to three pirates on a
// painted deck, in an 800 x 675 mode of its own.
//
// Callers (the encounter entry, the naval battle on boarding) fill a StatBlock
// from the hero and hand it over with a battle number. Low numbers bring more
// but weaker pirates: three for numbers below 4, two for 4 to 6, one from 7 on,
// each scaled by number / 10 from the hero's own values.
#pragma once

#include "keyed_list.h"

#include <cstdint>
#include <string>

// The hero's values as a fight sees them.
struct StatBlock {
    int32_t hp = 0;
    int32_t sp = 0;
    int32_t experience = 0;
    int32_t maxHp = 0;
    int32_t maxSp = 0;
    int32_t strengthLow = 0;
    int32_t strengthHigh = 0;
    int32_t vitality = 0;
    int32_t speed = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t agility = 0;
    std::string name;
    int32_t carried = 0;
    // The game's own item list (GameState::items), not a copy: the fight uses
    // items straight out of it and stores the list's new head back through
    // this pointer, so the game's list stays valid even when the fight uses up
    // its first entry, whatever the outcome. nullptr means no bag at all.
    KeyedList* bag = nullptr;
};

// Fights battle `battleNumber` (1 to 9 in the game) with the hero's values.
// Returns `hero`, its values updated, after a victory, and nullptr after a
// defeat. When the battle's pages cannot be made no fight happens: the message
// is shown and `hero` comes back unchanged.
//
// The battle leaves its own 800 x 675 mode set; the caller sets its own mode
// again afterwards. A mode that cannot be set ends the program after its
// message, as every screen's mode does. Every picture and sound the battle
// loads is released before it returns.
StatBlock* runBattle(StatBlock* hero, int battleNumber);
