/*
 * Runs the title menu over the looping intro video and turns the choice into a new game or
 * nothing. Two full-screen pages are made: a black video buffer and a magenta menu layer that is
 * drawn onto the buffer with draw_sprite every frame. Once the video opens, the menu loop runs
 * until a digit or Enter, then the pages are freed and the player stopped.
 */
#include "title_screen.h"

#include "avi_player.h"
#include "clock.h"
#include "data_files.h"
#include "globals.h"
#include "key_input.h"
#include "named_colours.h"
#include "new_game.h"
#include "pacing.h"
#include "pages.h"
#include "text_window.h"

#include <allegro.h>

const char* const titleMenuLabels[3] = {"1)  New Game", "2)  Load Game", "3)  Quit Game"};

void drawTitleMenu(TextWindow& window, BITMAP* menuLayer)
{
    // Rows fall at y = 30, 50 and 70.
    for (int i = 1; i <= 3; ++i)
        window.printLine(menuLayer, titleMenuLabels[i - 1], i == window.selection ? colWhite : colDarkSlateGray,
                         10 + 20 * i);
}

namespace {
void setUpMenuWindow(TextWindow& window, BITMAP* menuLayer)
{
    // A 170-pixel-wide box centred near the bottom; on a 600-wide screen, x 215 to 385.
    window.setRect(screenWidth / 2 - 85, 360, screenWidth / 2 + 85, screenHeight);
    window.setTransparent();
    window.border = 0;
    window.open(menuLayer, 0);
    window.textX = 30;
    window.textY = 10;
    window.selection = 1;
    // Forces the first loop pass to draw the labels.
    window.redraw = 1;
}

void renderIntro(AviPlayer& player, BITMAP* videoBuffer)
{
    // A false result means the video ended, so it is rewound and its first frame drawn: the intro
    // loops.
    if (!player.renderFrame(videoBuffer, 0, 100, true, false)) {
        player.rewind();
        player.renderFrame(videoBuffer, 0, 100, true, false);
    }
}

// The menu's choice: 1..3, by digit or by the highlighted line on Enter.
int runTitleMenu(TextWindow& window, AviPlayer& player, BITMAP* videoBuffer, BITMAP* menuLayer)
{
    int choice = 0;
    while (!enterPressed() && choice == 0) {
        renderIntro(player, videoBuffer);
        if (window.redraw == 1) {
            drawTitleMenu(window, menuLayer);
            window.redraw = 0;
        }
        draw_sprite(videoBuffer, menuLayer, 0, 0);
        showPage(videoBuffer);
        window.moveSelection(1, 3);
        choice = readDigitKey();
        // Digits 4 to 9 count as no choice.
        if (choice > 3) choice = 0;
        waitNextFrame();
    }
    // Enter with no digit takes the highlighted line.
    return choice != 0 ? choice : window.selection;
}
}

GameState* runTitleScreen()
{
    TextWindow window;
    AviPlayer player;
    BITMAP* videoBuffer = createPage(screenWidth, screenHeight, colBlack);
    BITMAP* menuLayer = createPage(screenWidth, screenHeight, colMagenta);
    showPageMasked(videoBuffer);
    setUpMenuWindow(window, menuLayer);
    // On failure the pages are freed and the caller gets nullptr, as for Quit.
    if (openOrReport(player, dataFiles::introVideo) != 0) {
        destroyPage(videoBuffer);
        destroyPage(menuLayer);
        return nullptr;
    }
    player.start();
    restMs(100);
    int selection = runTitleMenu(window, player, videoBuffer, menuLayer);
    window.close(videoBuffer, 0);
    destroyPage(videoBuffer);
    destroyPage(menuLayer);
    player.stop();
    player.close();
    // Both Load Game and Quit Game give nullptr.
    return selection == 1 ? newGame() : nullptr;
}
