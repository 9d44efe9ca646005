/*
 * Shows the demo notice on a full-screen gradient window with a portrait, redrawn every frame
 * until Escape. The text goes onto a magenta-filled layer that is drawn masked over the window and
 * portrait, so only the letters cover them. showDemoNotice first waits for the held Escape to be
 * released, then loops, and it releases its frame, layer and portrait before returning.
 */
#include "demo_notice.h"

#include "full_screen_window.h"
#include "globals.h"
#include "keys.h"
#include "loaders.h"
#include "named_colours.h"
#include "pacing.h"
#include "pages.h"
#include "data_files.h"
#include "text_window.h"

#include <allegro.h>

// The x and y values are pixel offsets from the page top. With the page top at 10, the lowest line
// prints at row 470, inside a 480-row screen.
const NoticeLine demoNoticeLines[] = {
    {100, 0, colYellow, "                     DEMO "},
    {10, 20, colWhite, "  What you are about to play is a demo of the game 'The Marrowtide.'  It is "},
    {10, 30, colWhite, "a basic layout of the framework for the game.  There is little storyline "},
    {10, 40, colWhite, "and no intro screen, so it is not a game.  Nonetheless, the following"},
    {10, 50, colWhite, "program does provide a good illustration of what 'The Marrowtide' could"},
    {10, 60, colWhite, "become.   -Corwin Hale"},
    {10, 70, colWhite, "                              "},
    {10, 80, colYellow, " CONTROLS                      "},
    {10, 90, colWhite, " ARROW KEYS - Move/Turn Ship   "},
    {10, 100, colWhite, " ENTER - Talk/Accept             "},
    {10, 110, colWhite, " ESC - Menu/Cancel             "},
    {10, 120, colWhite, " A - Fire Left  (when on ship)"},
    {10, 130, colWhite, " D - Fire Right (when on ship)"},
    {10, 140, colWhite, " SPACE - Shotgun Attack (when fighting pirates)"},
    {10, 150, colWhite, " ESC - EXIT (when on ship or fighting pirates)"},
    {10, 180, colYellow, " Press ESC to continue... "},
    {270, 270, colRed, "                   "},
    {10, 350, colBlue, " - Just for fun - "},
    {10, 360, colBlue, "   * Change the 'Fun.txt' file to 'Davit.txt' and move it to "},
    {10, 370, colBlue, "     './Game Data/Port Town/' folder to watch the town go from 5 NPCs "},
    {10, 380, colBlue, "     to 100! "},
    {10, 390, colBlue, "   * Change the 'Fun2.txt' file to 'Davit.txt' and move it to "},
    {10, 400, colBlue, "     './Game Data/Port Town/' folder to watch the town go from 5 NPCs "},
    {10, 410, colBlue, "     to 500 if you're crazy.  Still works, but you won't be able to tell"},
    {10, 420, colBlue, "     who's who!"},
    {10, 430, colBlue, "   * Beat the '7 Vuvaz' HARD difficulty.  It's possible.  Someone did it "},
    {10, 440, colBlue, "     at the Zovu Rida!"},
    {10, 450, colBlue, "   * The dialogue editor is in './Game Data/Story'.  It's a console  "},
    {10, 460, colBlue, "     program and not meant for the genral public.  But you can try.  :) "},
};
// The count follows from the array size.
const int demoNoticeLineCount = sizeof demoNoticeLines / sizeof demoNoticeLines[0];

// The magenta background matches the layer's fill, so spaces and gaps stay transparent when the
// layer is drawn masked.
void drawDemoNoticeText(BITMAP* layer, int pageTop)
{
    for (const NoticeLine& line : demoNoticeLines)
        textprintf_ex(layer, font, line.x, pageTop + line.y, line.colour, colMagenta, "%s", line.text);
}

namespace {
// The notice does not scroll: its page top stays where it starts.
constexpr int pageTop = 10;

// Each pass rebuilds the whole frame in the same order as the credits: window, portrait, then the
// text layer masked on top.
void drawNoticePass(TextWindow& window, BITMAP* frame, BITMAP* textLayer, BITMAP* head)
{
    clear_bitmap(frame);
    // Reopening the window paints its gradient over the cleared frame; the portrait and text must
    // come after it or they would be covered.
    window.open(frame, 0);
    clear_to_color(textLayer, colMagenta);
    drawDemoNoticeText(textLayer, pageTop);
    // pageTop + 140 puts the portrait's top at row 150, to the right of the text at x 420.
    draw_sprite(frame, head, 420, pageTop + 140);
    draw_sprite(frame, textLayer, 0, 0);
    showPageMasked(frame);
}
}

void showDemoNotice()
{
    TextWindow window;
    BITMAP* frame = createPage(screenWidth, screenHeight);
    BITMAP* textLayer = createPage(screenWidth, screenHeight, colMagenta);
    BITMAP* head = loadBitmapOrDie(dataFiles::authorPortrait);
    openFullScreenWindow(window, frame);

    // The Escape that skipped the splash is still held: without this the
    // notice would vanish before anyone could read it.
    waitKeyRelease(KEY_ESC);
    // Nothing on the notice moves, but the loop still draws and waits at frame rate while it polls
    // Escape.
    while (!keyDown(KEY_ESC)) {
        drawNoticePass(window, frame, textLayer, head);
        waitNextFrame();
    }
    // The window is closed onto the frame first, then the objects are destroyed in reverse order
    // of creation.
    window.close(frame, 0);
    destroy_bitmap(head);
    destroyPage(textLayer);
    destroyPage(frame);
}
