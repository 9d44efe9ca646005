// The page behind "Attributes", "Equipment" and "Journal", which have no
// content of their own.
#include "game_state.h"
#include "key_input.h"
#include "menu_pages.h"
#include "named_colours.h"
#include "text_window.h"

#include <allegro.h>

// Each redraw starts from a cleared, framed work window. The inner braces end the PageWriter
// before drawChangedWindows, so the texts reach the canvas before it is shown.
void runNoticePage(GameState& game)
{
    beginPage(game);
    TextWindow& work = menuWindow(game, menuWorkWindow);
    BITMAP* canvas = game.menuCanvas;
    while (!keyPressedOnce(KEY_ESC)) {
        if (work.redraw) {
            work.clear();
            work.drawFrame(canvas);
            {
                PageWriter page(game);
                page.print("", colYellow, 10, 40);
                page.print("Press Escape to go back to menu options...", colYellow, 10, 300);
            }
            // A spacing of 0 is used, where the other pages pass 30.
            drawChangedWindows(game, 0);
            showMenuCanvas(game);
        }
        endMenuPass(game);
    }
    leavePage(game);
}
