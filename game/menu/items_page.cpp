// The Items page: the bag, one row per item, and using an item on the hero.
#include "game_state.h"
#include "item_bag.h"
#include "item_use.h"
#include "key_input.h"
#include "menu_pages.h"
#include "named_colours.h"
#include "text_window.h"

#include <allegro.h>

#include <string>

// Rows are numbered from 1, so they match a selection range of 1 to the number of items. Row r is
// drawn at y = 40 + 10*(r-1), so row 3 sits at y 60. The loop stops at the first row that would
// reach within 10 pixels of the window's bottom.
void drawItemsPage(GameState& game)
{
    TextWindow& work = menuWindow(game, menuWorkWindow);
    work.clear();
    work.drawFrame(game.menuCanvas);
    PageWriter page(game);
    page.print("ITEM", colYellow, 10, 20);
    page.print("COUNT", colYellow, 290, 20);
    int row = 1;
    for (KeyedNode* node = game.items; node; node = node->link, ++row) {
        int y = 40 + (row - 1) * 10;
        if (y >= work.height() - 10) break;  // rows below the window are not shown
        // The selected row is white and every other row is dark slate gray. The count is printed
        // at x 300 and the name at x 10.
        int colour = row == work.selection ? colWhite : colDarkSlateGray;
        page.print(std::to_string(node->iKey), colour, 300, y);
        page.print(node->cKey, colour, 10, y);
    }
    work.lowestOption = 1;
    work.highestOption = countNodes(game.items);
}

namespace {
// The row is the work window's selection, in the same 1-based numbering that drawItemsPage
// highlights. useItem may replace the bag's head, so game.items takes its result. Setting redraw
// makes the next pass draw the new counts.
void useSelectedItem(GameState& game)
{
    TextWindow& work = menuWindow(game, menuWorkWindow);
    KeyedNode* row = nodeAt(game.items, work.selection);
    if (!row) return;
    game.items = useItem(game, game.items, itemName(row));
    work.redraw = 1;
}
}

// The page draws only on passes that set redraw. beginPage sets it for the first pass and
// useSelectedItem sets it after each use. One press of Escape returns to the page list.
void runItemsPage(GameState& game)
{
    beginPage(game);
    TextWindow& work = menuWindow(game, menuWorkWindow);
    while (!keyPressedOnce(KEY_ESC)) {
        if (work.redraw) {
            drawItemsPage(game);
            drawChangedWindows(game, 30);
            showMenuCanvas(game);
        }
        work.moveSelection(work.lowestOption, work.highestOption);
        if (enterPressed()) useSelectedItem(game);
        endMenuPass(game);
    }
    leavePage(game);
}
