// What every page of the menu shares: the work window's set-up and clean-up,
// and putting the canvas on the screen.
#include "game_state.h"
#include "menu.h"
#include "menu_pages.h"
#include "pacing.h"
#include "pages.h"
#include "text_window.h"

#include <allegro.h>

namespace {
// These two values are shared by every menu loop through endMenuPass. They stay in place until
// setMenuPassObserver is called again.
MenuPassObserver passObserver = nullptr;
void* passObserverContext = nullptr;
}

void setMenuPassObserver(MenuPassObserver observer, void* context)
{
    passObserver = observer;
    passObserverContext = context;
}

// The observer runs after the pass has drawn and before the wait. It therefore sees the screen and
// state exactly as that pass left them.
void endMenuPass(GameState& game)
{
    if (passObserver) passObserver(game, passObserverContext);
    waitNextFrame();
}

// The slot is not checked against anything. Calls are only valid between buildMenuFrame and
// releaseMenuFrame, while the pointers are set.
TextWindow& menuWindow(GameState& game, int slot) { return *game.menuWindows[slot]; }

void showMenuCanvas(GameState& game) { showPageMasked(game.menuCanvas); }

// Each window's options are drawn, whatever its flag says, and then its flag is cleared. A pass
// that set any one flag thus draws the whole set once.
void drawChangedWindows(GameState& game, int spacing)
{
    for (TextWindow* window : game.menuWindows) {
        window->drawOptions(game.menuCanvas, spacing);
        window->redraw = 0;
    }
}

// Each window's frame is drawn first, and its own canvas is then masked over it. This brings back
// text the window kept after a page covered the menu canvas.
void redrawMenuFrame(GameState& game)
{
    for (TextWindow* window : game.menuWindows) {
        window->drawFrame(game.menuCanvas);
        if (window->canvas)
            masked_blit(window->canvas, game.menuCanvas, 0, 0, window->left, window->top, window->width(),
                        window->height());
    }
    showMenuCanvas(game);
}

// Handing the keys to the work window makes the page's loop move its selection, not the page
// list's.
void beginPage(GameState& game)
{
    game.activeMenuWindow = menuWorkWindow;
    TextWindow& work = menuWindow(game, menuWorkWindow);
    work.textX = 10;
    work.textY = 20;
    work.labels[0] = "";
    work.labels[1] = "";
    work.lowestOption = 0;
    work.highestOption = 1;
    work.selection = 1;
    work.redraw = 1;
}

void clearWorkWindow(GameState& game)
{
    TextWindow& work = menuWindow(game, menuWorkWindow);
    if (work.canvas) clear_bitmap(work.canvas);
    work.clear();
    work.open(game.menuCanvas, 0);
}

// The window is cleared before the new labels are drawn, so none of the page's text stays under
// "Work Menu". The keys go back to the page list only after the work window is shown again.
void leavePage(GameState& game)
{
    clearWorkWindow(game);
    TextWindow& work = menuWindow(game, menuWorkWindow);
    work.labels[0] = "Work Menu";
    // A page's second item (Config's "Window") would otherwise stay listed
    // under "Work Menu".
    work.labels[1] = "NONE";
    work.redraw = 1;
    drawChangedWindows(game, 30);
    showMenuCanvas(game);
    game.activeMenuWindow = menuListWindow;
    menuWindow(game, menuListWindow).redraw = 1;
}

// The 1 by 1 bitmap gives printAt's per-text copy somewhere to land. If it cannot be made, print
// writes straight to the menu canvas instead.
PageWriter::PageWriter(GameState& owner)
    : game(owner), work(menuWindow(owner, menuWorkWindow)), nowhere(create_bitmap(1, 1))
{
}

// The single masked copy of the work window's canvas, placed at the window's position, is what
// makes the page's texts appear on the menu canvas.
PageWriter::~PageWriter()
{
    if (nowhere) destroy_bitmap(nowhere);
    if (work.canvas) masked_blit(work.canvas, game.menuCanvas, 0, 0, work.left, work.top, work.width(), work.height());
}

void PageWriter::print(const std::string& text, int colour, int x, int y)
{
    work.printAt(nowhere ? nowhere : game.menuCanvas, text.c_str(), colour, x, y);
}

// A page number outside MenuPage does nothing, and the page list simply carries on.
void runMenuPage(GameState& game, int page)
{
    switch (page) {
    case statusPage: runStatusPage(game); break;
    case itemsPage: runItemsPage(game); break;
    case configPage: runConfigPage(game); break;
    case systemPage: runSystemPage(game); break;
    case attributesPage:
    case equipmentPage:
    case journalPage: runNoticePage(game); break;
    default: break;
    }
}
