// The hero's items in a fight: the game's own bag, reached through the
// hero's `bag` pointer, so a used item is gone from the game as well.
#pragma once

#include "combatant.h"

#include <string>

bool bagIsEmpty(const Combatant& hero);
KeyedNode* firstItem(const Combatant& hero);
// The next item, from the last back to the first; the previous one, from the
// first round to the last.
KeyedNode* nextItem(const Combatant& hero, KeyedNode* item);
KeyedNode* previousItem(const Combatant& hero, KeyedNode* item);
std::string itemLabel(const KeyedNode* item);

// Applies the item to the hero through a copy of its values (the item waits
// for Enter's release itself) and takes one of it out of the bag.
void useItemInFight(Combatant& hero, const std::string& name);
