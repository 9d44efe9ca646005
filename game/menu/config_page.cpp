// The Config page: scrolling dialogue text on or off, and the windows'
// colour and shade with four sliders.
#include "game_state.h"
#include "key_input.h"
#include "keys.h"
#include "menu_pages.h"
#include "named_colours.h"
#include "text_window.h"

#include <allegro.h>

#include <algorithm>

namespace {
constexpr int rowCount = 4;  // Red, Green, Blue, Shade
// Shade moves from 0.003 to 0.01 in steps of 0.0001, which makes 70 steps.
constexpr float shadeLowest = 0.003f;
constexpr float shadeHighest = 0.01f;
constexpr float shadeStepSize = 0.0001f;

const char* const rowNames[rowCount] = {"Red", "Green", "Blue", "Shade"};

struct ConfigState {
    bool scrolling = false;
    bool editing = false;
    // The row is counted from 1; labelColour is indexed with row - 1.
    int row = 1;  // 1..4
    int labelColour[rowCount] = {colDarkSlateGray, colDarkSlateGray, colDarkSlateGray, colDarkSlateGray};
    bool colourChanged = false;
};

// Scales shade for the slider: 0.01 gives 255, like a full colour value, and 0.003 gives 76.
int shadeKnob(float shade) { return static_cast<int>(shade * 255 * 100); }

void drawConfig(GameState& game, const ConfigState& state)
{
    TextWindow& work = menuWindow(game, menuWorkWindow);
    BITMAP* canvas = game.menuCanvas;
    work.clear();
    work.drawFrame(canvas);
    PageWriter page(game);
    // The active choice of On and Off is drawn white, the other one grey.
    page.print("On", state.scrolling ? colWhite : colDarkSlateGray, 150, 10);
    page.print("Off", state.scrolling ? colDarkSlateGray : colWhite, 200, 10);
    // The knobs read the work window's own values, which applyColour copies from the game after
    // each change.
    const int knobs[rowCount] = {work.red, work.green, work.blue, shadeKnob(work.shadeStep)};
    for (int i = 0; i < rowCount; ++i) {
        int y = 60 + i * 20;
        circlefill(canvas, work.left + 15, work.top + y + 5, 2, colWhite);
        page.print(rowNames[i], state.labelColour[i], 30, y);
        work.drawSlider(canvas, 100, y + 4, 355, y + 6, knobs[i]);
    }
}

// Rows 1 to 3 lower a colour and stop at 0. Row 4 lowers the shade, and std::max keeps float
// rounding from going below the floor.
void lowerValue(GameState& game, int row)
{
    int* colours[3] = {&game.windowRed, &game.windowGreen, &game.windowBlue};
    if (row <= 3) {
        if (*colours[row - 1] > 0) --*colours[row - 1];
    } else if (game.windowShade > shadeLowest) {
        game.windowShade = std::max(game.windowShade - shadeStepSize, shadeLowest);
    }
}

void raiseValue(GameState& game, int row)
{
    int* colours[3] = {&game.windowRed, &game.windowGreen, &game.windowBlue};
    if (row <= 3) {
        if (*colours[row - 1] < 255) ++*colours[row - 1];
    } else if (game.windowShade < shadeHighest) {
        game.windowShade = std::min(game.windowShade + shadeStepSize, shadeHighest);
    }
}

void moveRow(GameState& game, ConfigState& state, int by)
{
    state.labelColour[state.row - 1] = colDarkSlateGray;
    if (SAMPLE* beep = menuWindow(game, menuListWindow).beep) play_sample(beep, 255, 128, 1000, 0);
    // Wraps around both ways: from row 1 with -1 gives (0 - 1 + 4) % 4 + 1 = 4, and from row 4
    // with +1 gives 1. Adding rowCount keeps the left operand of % from going negative.
    state.row = (state.row - 1 + by + rowCount) % rowCount + 1;
    state.labelColour[state.row - 1] = colWhite;
}

// Enter does not wait for its release by itself; a held Enter would switch
// scrolling on and off once per pass.
void waitEnterRelease()
{
    waitKeyRelease(KEY_ENTER);
    waitKeyRelease(KEY_ENTER_PAD);
}

void handleItemKeys(GameState& game, ConfigState& state)
{
    TextWindow& work = menuWindow(game, menuWorkWindow);
    work.moveSelection(0, 1);
    if (!enterPressed()) return;
    // Selection 0 toggles scrolling. Selection 1 enters edit mode on the Red row.
    if (work.selection == 0) {
        state.scrolling = !state.scrolling;
    } else if (work.selection == 1) {
        state.editing = true;
        state.row = 1;
        state.labelColour[0] = colWhite;
    }
    work.redraw = 1;
    waitEnterRelease();
}

void handleEditKeys(GameState& game, ConfigState& state)
{
    TextWindow& work = menuWindow(game, menuWorkWindow);
    if (keyPressedOnce(KEY_UP)) {
        moveRow(game, state, -1);
    } else if (keyPressedOnce(KEY_DOWN)) {
        moveRow(game, state, 1);
    } else if (keyDown(KEY_LEFT)) {
        lowerValue(game, state.row);
        state.colourChanged = true;
    } else if (keyDown(KEY_RIGHT)) {
        raiseValue(game, state.row);
        state.colourChanged = true;
    } else if (keyPressedOnce(KEY_ESC)) {
        state.editing = false;
        std::fill(std::begin(state.labelColour), std::end(state.labelColour), colDarkSlateGray);
    } else {
        return;
    }
    work.redraw = 1;
}

// The money and time box keeps its colours.
void applyColour(GameState& game)
{
    for (int slot : {menuListWindow, menuTopBar, menuWorkWindow}) {
        TextWindow& window = menuWindow(game, slot);
        window.red = game.windowRed;
        window.green = game.windowGreen;
        window.blue = game.windowBlue;
        window.shadeStep = game.windowShade;
    }
}

void writeDialogueWindow(GameState& game, const ConfigState& state)
{
    TextWindow* dialogue = rootDialogueWindow(game);
    if (!dialogue) return;
    // A delay of 1 types dialogue out gradually; 0 shows it at once.
    dialogue->typingDelay = state.scrolling ? 1 : 0;
    dialogue->red = game.windowRed;
    dialogue->green = game.windowGreen;
    dialogue->blue = game.windowBlue;
    dialogue->shadeStep = game.windowShade;
}
}

void runConfigPage(GameState& game)
{
    ConfigState state;
    // Scrolling starts as the dialogue window has it, and off when there is none.
    if (const TextWindow* dialogue = rootDialogueWindow(game)) state.scrolling = dialogue->typingDelay >= 1;
    TextWindow& work = menuWindow(game, menuWorkWindow);
    game.activeMenuWindow = menuWorkWindow;
    work.textX = 10;
    work.textY = 20;
    work.labels[0] = "Scrolling Text";
    work.labels[1] = "Window";
    work.lowestOption = 0;
    work.highestOption = 1;
    work.redraw = 1;

    while (state.editing || !keyDown(KEY_ESC)) {
        // Redraws only after something has set redraw.
        if (work.redraw) {
            drawConfig(game, state);
            drawChangedWindows(game, 30);
            showMenuCanvas(game);
        }
        clearKeyBuffer();
        if (state.editing)
            handleEditKeys(game, state);
        else
            handleItemKeys(game, state);
        // Colours are copied to the windows once per changed pass, then the flag is cleared.
        if (state.colourChanged) {
            applyColour(game);
            state.colourChanged = false;
        }
        endMenuPass(game);
    }
    // Waits for Esc to be released, so the Esc that closed the page is not read again by what
    // follows.
    waitKeyRelease(KEY_ESC);
    leavePage(game);
    // The dialogue window takes the final scrolling choice and colours only after the page has
    // been left.
    writeDialogueWindow(game, state);
}
