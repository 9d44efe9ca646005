// The item list file: one item name per line, every line one more of that
// item ("Tonic" on three lines gives a count of 3). Lines are taken whole,
// blanks included; an empty line is an item with an empty name.
#pragma once

#include "keyed_list.h"

#include <string>

struct GameState;

// Adds every line of the file to the bag. False when the file cannot be
// opened (the bag stays as it was).
bool readItemFile(KeyedList& bag, const std::string& path);

// Fills the game's items from dataDirectory + "items.txt" (the directory ends
// with a slash). A file that cannot be opened shows "Failed to open:  <path>"
// at the top left of the screen and waits for the U key; the bag stays as it
// was and the game goes on.
void loadItems(GameState& game, const std::string& dataDirectory);
