// The System page: "Save" (accepted without effect: the game keeps no saved
// state) and "Quit" (ends the running game).
#include "game_state.h"
#include "key_input.h"
#include "keys.h"
#include "menu_pages.h"
#include "named_colours.h"
#include "text_window.h"

#include <allegro.h>

namespace {
constexpr int quitItem = 1;

void setUpSystemWindow(GameState& game)
{
    TextWindow& window = *game.systemWindow;
    int centreX = game.menuCanvas->w / 2, centreY = game.menuCanvas->h / 2;
    window.setRect(centreX - 100, centreY - 100, centreX + 100, centreY + 100);
    window.setColour(game.windowRed, game.windowGreen, game.windowBlue);
    window.open(game.menuCanvas, 0);
    window.textX = 10;
    window.textY = 10;
    window.labels[0] = "Save";
    window.labels[1] = "Quit";
    window.lowestOption = 0;
    window.highestOption = 1;
}
}

void runSystemPage(GameState& game)
{
    game.systemWindow = new TextWindow;
    clear_to_color(game.menuCanvas, colBlack);
    setUpSystemWindow(game);
    TextWindow& window = *game.systemWindow;
    while (!keyDown(KEY_ESC) && game.quit != 1) {
        if (window.redraw) {
            window.drawOptions(game.menuCanvas, 30);
            showMenuCanvas(game);
            window.redraw = 0;
        }
        window.moveSelection(window.lowestOption, window.highestOption);
        if (enterPressed() && window.selection == quitItem) game.quit = 1;
        endMenuPass(game);
    }
    waitKeyRelease(KEY_ESC);
    delete game.systemWindow;
    game.systemWindow = nullptr;
    game.activeMenuWindow = menuListWindow;
    menuWindow(game, menuListWindow).redraw = 1;
    // The page covered the frame with black; the page list comes back whole.
    if (game.quit != 1) redrawMenuFrame(game);
}
