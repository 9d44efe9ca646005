// Inside the in-game menu: the pages and the helpers they share. Every page
// runs while the menu's windows and canvas exist (GameState::menuWindows,
// menuCanvas) and returns to the page list.
#pragma once

#include <string>

class TextWindow;
struct GameState;

// Page list items, in order.
enum MenuPage {
    statusPage = 0,
    attributesPage = 1,
    equipmentPage = 2,
    itemsPage = 3,
    journalPage = 4,
    configPage = 5,
    systemPage = 6,
    menuPageCount = 7
};

// The frame's four windows, set up and open on a new canvas, the money box
// filled; false when the canvas cannot be made. Released by releaseMenuFrame.
bool buildMenuFrame(GameState& game);
void releaseMenuFrame(GameState& game);

// One full drawing of a page's work window, as each page does on a redraw.
void drawStatusPage(GameState& game);
void drawItemsPage(GameState& game);

void runMenuPage(GameState& game, int page);
void runNoticePage(GameState& game);
void runStatusPage(GameState& game);
void runItemsPage(GameState& game);
void runConfigPage(GameState& game);
void runSystemPage(GameState& game);

TextWindow& menuWindow(GameState& game, int slot);

// The end of one pass of a menu loop: the observer (menu.h), then the wait
// for the next frame.
void endMenuPass(GameState& game);

// The menu canvas onto the screen, the mask colour left out.
void showMenuCanvas(GameState& game);
// drawOptions of every window whose redraw is set, then the flags cleared.
void drawChangedWindows(GameState& game, int spacing);
// Every frame window with its contents again (after a page covered them).
void redrawMenuFrame(GameState& game);

// The work window as most pages start: text at (10, 20), the first two
// labels empty, items 0 to 1 with the second selected, the keys to it.
void beginPage(GameState& game);
// Back to the page list: the work window cleared with "Work Menu" as its only
// item, the keys to the page list, which is drawn again.
void leavePage(GameState& game);
// The work window's background drawn again with an empty canvas.
void clearWorkWindow(GameState& game);

// Writes a page's texts into the work window (printAt: position, wrapping
// and the window's bottom limit as always) and puts them on the menu canvas
// once, when it goes out of scope. printAt itself copies the whole window
// canvas for every text, which for a page of 27 texts costs milliseconds.
class PageWriter {
public:
    explicit PageWriter(GameState& game);
    ~PageWriter();
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    void print(const std::string& text, int colour, int x, int y);

private:
    GameState& game;
    TextWindow& work;
    struct BITMAP* nowhere;  // printAt's own copy goes here and is clipped away
};
