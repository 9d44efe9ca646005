/*
 * Reads the items file one line at a time into the bag. A repeated line raises that item's count.
 */
#include "item_file.h"

#include "data_files.h"
#include "game_state.h"
#include "item_bag.h"
#include "keys.h"
#include "line_reader.h"
#include "named_colours.h"
#include "pacing.h"

#include <allegro.h>

#include <cstdio>

bool readItemFile(KeyedList& bag, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    while (std::optional<std::string> line = readLine(file)) addItem(bag, *line);
    std::fclose(file);
    return true;
}

void loadItems(GameState& game, const std::string& dataDirectory)
{
    std::string path = dataDirectory + dataFiles::itemsFileName;
    if (readItemFile(game.items, path)) return;
    // On failure, shows the path if a screen exists, then waits until U is held before going on
    // with the bag unchanged.
    if (screen) textprintf_ex(screen, font, 0, 0, colWhite, -1, "Failed to open:  %s", path.c_str());
    while (!keyDown(KEY_U)) waitNextFrame();
}
