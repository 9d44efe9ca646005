// Using an item from the menu: on the hero, the first member of the party.
#pragma once

#include "keyed_list.h"

#include <string>

struct GameState;

// Applies the named item to the hero through a copy of the hero's values and
// takes one of it from the bag (an item without effect is used up all the
// same). A name not in the bag, or a game without a hero, changes nothing.
// Returns the bag, whose head may have changed.
KeyedList useItem(GameState& game, KeyedList& bag, const std::string& name);
