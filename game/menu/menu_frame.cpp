// The menu's frame: four windows on a screen-sized canvas, the page list and
// its loop.
#include "menu.h"

#include "game_state.h"
#include "item_bag.h"
#include "key_input.h"
#include "keys.h"
#include "menu_pages.h"
#include "named_colours.h"
#include "pages.h"
#include "play_time.h"
#include "text_window.h"

#include <allegro.h>

#include <string>

namespace {
// Each name's index is its MenuPage value. The page list's selection is passed unchanged to
// runMenuPage, so this order and the enum must agree.
const char* const pageNames[menuPageCount] = {"Status", "Attributes", "Equipment", "Items",
                                              "Journal", "Config", "System"};

// When Allegro has no screen bitmap, the frame is laid out as if the screen were 600 by 480.
int screenWidth() { return screen ? screen->w : 600; }
int screenHeight() { return screen ? screen->h : 480; }

// Each window takes the player's colour and shade from the game record at the time it is opened. A
// later change shows only once the window is drawn again.
void setUpWindow(GameState& game, int slot, int left, int top, int right, int bottom)
{
    TextWindow& window = menuWindow(game, slot);
    window.setRect(left, top, right, bottom);
    window.setColour(game.windowRed, game.windowGreen, game.windowBlue);
    window.shadeStep = game.windowShade;
    window.open(game.menuCanvas, 0);
    window.textX = 10;
    window.textY = 10;
}

// Filled once: the time does not run while the menu stays open.
void fillMoneyBox(GameState& game)
{
    TextWindow& box = menuWindow(game, menuMoneyBox);
    BITMAP* canvas = game.menuCanvas;
    box.printAt(canvas, "  Gold", colWhite, 10, 20);
    box.printAt(canvas, std::to_string(game.money).c_str(), colWhite, 30, 40);
    box.printAt(canvas, "  Time", colWhite, 10, 70);
    box.printAt(canvas, playTimeText(game).c_str(), colWhite, 25, 90);
}
}

// Used both after a failed build and at the normal end of the menu. Deleting nullptr does nothing,
// so windows that were never made cause no trouble. Every slot and the canvas are set to nullptr
// afterwards.
void releaseMenuFrame(GameState& game)
{
    for (TextWindow*& window : game.menuWindows) {
        delete window;
        window = nullptr;
    }
    destroyPage(game.menuCanvas);
    game.menuCanvas = nullptr;
}

// The windows are allocated before the canvas, so releaseMenuFrame finds every slot filled even
// when the canvas fails. On a 600 by 480 screen the layout is: page list (0,0)-(100,280), top bar
// (100,0)-(600,100), work window (100,100)-(600,480) and money box (0,280)-(100,480).
bool buildMenuFrame(GameState& game)
{
    int width = screenWidth(), height = screenHeight();
    for (TextWindow*& window : game.menuWindows) window = new TextWindow;
    if (screen) clear_to_color(screen, colBlack);
    game.menuCanvas = createPage(width, height, colBlack);
    if (!game.menuCanvas) return false;

    setUpWindow(game, menuListWindow, 0, 0, 100, height - 200);
    setUpWindow(game, menuTopBar, 100, 0, width, 100);
    setUpWindow(game, menuWorkWindow, 100, 100, width, height);
    setUpWindow(game, menuMoneyBox, 0, height - 200, 100, height);

    TextWindow& list = menuWindow(game, menuListWindow);
    // Label index equals page number, so the selection chosen with the arrows is the page to run.
    for (int page = 0; page < menuPageCount; ++page) list.labels[page] = pageNames[page];
    list.lowestOption = 0;
    list.highestOption = menuPageCount - 1;
    TextWindow& topBar = menuWindow(game, menuTopBar);
    topBar.labels[0] = "Single";
    topBar.labels[1] = "Multiple";
    menuWindow(game, menuWorkWindow).labels[0] = "Work Menu";
    fillMoneyBox(game);
    return true;
}

namespace {
// Only the page list, top bar and work window are closed. The money box is left as it was drawn.
void closeFrame(GameState& game)
{
    for (int slot : {menuListWindow, menuTopBar, menuWorkWindow}) menuWindow(game, slot).close(game.menuCanvas, 0);
}

// Escape is read with keyDown here, so it must be held, unlike the pages, which react to a single
// press. The loop also ends when the System page sets quit. Each page runs nested inside a pass of
// this loop and returns to it.
void runPageList(GameState& game)
{
    while (!keyDown(KEY_ESC) && game.quit != 1) {
        TextWindow& active = menuWindow(game, game.activeMenuWindow);
        if (active.redraw) {
            drawChangedWindows(game, 30);
            showMenuCanvas(game);
        }
        active.moveSelection(active.lowestOption, active.highestOption);
        if (game.activeMenuWindow == menuListWindow && enterPressed()) {
            // The Enter that chose the page must not act inside it (the Items
            // page would use an item at once).
            waitKeyRelease(KEY_ENTER);
            waitKeyRelease(KEY_ENTER_PAD);
            // The page list's selection is used rather than the active window's, because this
            // branch runs only when the page list has the keys.
            runMenuPage(game, menuWindow(game, menuListWindow).selection);
        }
        endMenuPass(game);
    }
}
}

void openMenu(GameState* gameRecord)
{
    if (!gameRecord) return;
    GameState& game = *gameRecord;
    if (!buildMenuFrame(game)) {
        releaseMenuFrame(game);
        return;
    }
    // quit is cleared before the loop. A value of 1 left over from an earlier run would otherwise
    // end the page list at once.
    game.menuOpen = 1;
    game.activeMenuWindow = menuListWindow;
    game.quit = 0;
    // Every redraw flag is set, so the first pass draws the whole frame.
    for (TextWindow* window : game.menuWindows) window->redraw = 1;

    waitKeyRelease(KEY_ESC);
    runPageList(game);
    closeFrame(game);
    waitKeyRelease(KEY_ESC);

    releaseItemSound();
    releaseMenuFrame(game);
    game.menuOpen = 0;
}
