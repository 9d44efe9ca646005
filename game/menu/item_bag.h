// The item bag: named, counted, consumable items. The game's bag is the
// GameState's `items`, a KeyedList with one node per item name, in the order
// in which the names first appeared:
//   iKey  the count, 1 or more
//   cKey  the name as shown, cut to at most itemKeyLength bytes (never inside
//         a UTF-8 character)
//   data  a std::string* holding the whole name, owned by the bag
// Names are compared whole and exactly, case included (itemName gives a
// node's whole name; pass it back to removeOneItem and useItem).
//
// One bag object: every operation takes the bag's head by reference and
// updates it in place (and also returns it). A fight that keeps a pointer to
// the game's `items` therefore uses the game's own bag, and when it uses up
// the first entry the game's head moves with it instead of dangling.
#pragma once

#include "keyed_list.h"

#include <string>

constexpr int itemKeyLength = 29;

// One more of the item: its count grows, or a new node with count 1 is
// appended.
KeyedList addItem(KeyedList& bag, const std::string& name);
// One less of the item; a count that reaches 0 unlinks and releases its node.
// A name that is not in the bag changes nothing.
KeyedList removeOneItem(KeyedList& bag, const std::string& name);
// The node of the item, or nullptr.
KeyedNode* findItem(KeyedList bag, const std::string& name);
// The whole name of an item node.
const std::string& itemName(const KeyedNode* node);
// Releases every node and its name; the bag is empty after.
void releaseItems(KeyedList& bag);

// The values an item acts on: a fighter's, or the hero's through a copy.
struct ItemTarget {
    int hp = 0;
    int sp = 0;
    int maxHp = 0;
    int maxSp = 0;
};

// "Tonic" HP + 10, "Hi-Tonic" HP + 50 (neither above max HP), "Steroids"
// max HP + 20, "Elixir" HP and SP to their maxima. These four play
// "salvation.wav" once; any other name changes nothing and plays nothing.
// Either way it then waits until Enter is released, so the Enter that chose
// the item does not act again. True when the name has an effect.
bool applyItem(ItemTarget& target, const std::string& name);
// The effect alone: no sound, no waiting.
bool applyItemEffect(ItemTarget& target, const std::string& name);
// The effect sound is loaded anew for every use and kept only until the next
// use or this call (releasing it at once would cut it off while it plays).
void releaseItemSound();
