/*
 * Rolls the credits over a full-screen gradient window while the credits music loops. showCredits
 * makes a frame, a magenta-filled text layer and three portraits. On each frame it drifts the
 * window's top colour, moves the roll up 2 pixels and draws one pass, until Escape or until the
 * roll passes creditsEnd. Each pass repaints the whole frame: the window, the portraits, then the
 * text layer drawn masked over them, then shows the frame masked. Every page, picture and sample
 * created here is released before it returns.
 */
#include "credits.h"

#include "data_files.h"
#include "full_screen_window.h"
#include "globals.h"
#include "keys.h"
#include "loaders.h"
#include "named_colours.h"
#include "pacing.h"
#include "pages.h"
#include "random.h"
#include "text_window.h"

#include <allegro.h>

// Each line's y is measured below the roll top, so the lowest line sits 860 rows under it.
const CreditLine creditLines[] = {
    {100, 0, colYellow, "                  Programmers"},
    {100, 20, colWhite, "                 Orrin Calloway"},
    {100, 30, colWhite, "                 Bess Harrowgate"},
    {100, 40, colWhite, "                  Tobin Marsh"},
    {100, 70, colYellow, "                   Port Town"},
    {100, 90, colWhite, "                 Orrin Calloway"},
    {100, 120, colYellow, "                  Naval Battle"},
    {100, 140, colWhite, "                 Bess Harrowgate"},
    {100, 170, colYellow, "                Turn-based Battle"},
    {100, 190, colWhite, "                  Tobin Marsh"},
    {0, 220, colYellow, "             Story Concept"},
    {0, 240, colWhite, "             Wren Ashdown"},
    {0, 250, colWhite, "             Orrin Calloway"},
    {0, 280, colYellow, "          Story/Script Design"},
    {0, 300, colWhite, "             Wren Ashdown"},
    {0, 330, colYellow, "              Researcher"},
    {0, 350, colWhite, "             Pell Quarry"},
    {0, 380, colYellow, "           Graphic Designer"},
    {0, 400, colWhite, "             Mara Fenwick"},
    {0, 430, colYellow, "            Editor Designer"},
    {0, 450, colWhite, "             Tobin Marsh"},
    {240, 500, colYellow, "                  Song Writer"},
    {240, 520, colWhite, "                 Dunstan Reed"},
    {240, 550, colYellow, "              Live Music Performed By"},
    {240, 570, colWhite, "           Dunstan Reed - fiddle"},
    {240, 580, colWhite, "           Ivy Larkspur - tin whistle"},
    {240, 590, colWhite, "           Hob Tanner - bodhran"},
    {100, 650, colYellow, "                  Special Thanks"},
    {100, 670, colWhite, "          The crew of the Zovu Rida"},
    {100, 680, colWhite, "          Everyone who played the demo"},
    {100, 690, colWhite, "          The harbour master of Davit"},
    {100, 700, colWhite, "          Our families, for their patience"},
    {100, 710, colWhite, "          The makers of our tools"},
    {100, 720, colWhite, "          And you, for sailing this far"},
    {100, 800, colYellow, "             And Voted All-Around Stud"},
    {100, 820, colWhite, "                  Pell Quarry"},
    {100, 860, colRed, "                   "},
};
// The count follows from the array size.
const int creditLineCount = sizeof creditLines / sizeof creditLines[0];

// Red moves first; when it reaches 0 or passes 255, blue moves, then green. From the window's
// start colour (0, 200, 255) with direction -1, red stays at 0 and blue falls from 255 to 0. Then
// green falls from 200, and at 50 all three are at most 50, which triggers the reset.
void driftCreditsColour(int& red, int& green, int& blue, int& direction)
{
    // A channel moves only while it is strictly inside 1..255, so one at 0 or past 255 stays put
    // and hands the drift to the next.
    if (red > 0 && red < 256) red += direction;
    if ((red == 0 || red > 255) && blue > 0 && blue < 256) blue += direction;
    if ((blue == 0 || blue > 255) && green > 0 && green < 256) green += direction;
    // When all three are dark, they restart at values from randomUpTo(50) and the drift turns to
    // brightening.
    if (red <= 50 && green <= 50 && blue <= 50) {
        red = randomUpTo(50);
        green = randomUpTo(50);
        blue = randomUpTo(50);
        direction = 1;
    }
    // When all three are bright, red is pinned at 255 and blue and green step down by one, back
    // inside 1..255, so they can fade again.
    if (red >= 220 && green >= 220 && blue >= 220) {
        red = 255;
        blue -= 1;
        green -= 1;
        direction = -1;
    }
}

// The background is colMagenta, the colour the masked draw skips, so only the letters show over
// the window and portraits.
void drawCreditsText(BITMAP* layer, int rollTop)
{
    for (const CreditLine& line : creditLines)
        textprintf_ex(layer, font, line.x, rollTop + line.y, line.colour, colMagenta, "%s", line.text);
}

namespace {
// The three portraits shown in the roll; showCredits loads and destroys them.
struct CreditsPictures {
    BITMAP* head2;
    BITMAP* scruffy;
    BITMAP* head1;
};

void drawCreditsPass(TextWindow& window, BITMAP* frame, BITMAP* textLayer, const CreditsPictures& pictures, int y)
{
    // The frame is cleared and the window reopened on every pass, so the gradient is repainted
    // with this pass's drifted colour.
    clear_bitmap(frame);
    window.open(frame, 0);
    // The layer is refilled on every pass so text from the previous roll position does not remain.
    clear_to_color(textLayer, colMagenta);
    drawCreditsText(textLayer, y);
    // The portraits move with the roll: each sits at a fixed offset below y, among the credit
    // lines.
    draw_sprite(frame, pictures.scruffy, 400, y + 300);
    draw_sprite(frame, pictures.head2, 100, y + 510);
    draw_sprite(frame, pictures.head1, 250, y + 880);
    // The text layer is drawn last so the text stays above the portraits.
    draw_sprite(frame, textLayer, 0, 0);
    showPageMasked(frame);
}
}

void showCredits()
{
    TextWindow window;
    BITMAP* frame = createPage(screenWidth, screenHeight);
    BITMAP* textLayer = createPage(screenWidth, screenHeight, colMagenta);
    CreditsPictures pictures{loadBitmapOrDie(dataFiles::heroPortrait), loadBitmapOrDie(dataFiles::scruffyPortrait),
                             loadBitmapOrDie(dataFiles::authorPortrait)};
    openFullScreenWindow(window, frame);

    // With 480 rows, y starts at 480 and drops 2 per pass. The last pass starts at -858 and draws
    // the roll at -860, which puts the lowest line at row 0; that makes 670 passes in all.
    int y = screenHeight, direction = -1;
    SAMPLE* music = loadSampleOrDie(dataFiles::creditsMusic);
    // The last argument 1 loops the sample until stop_sample after the roll.
    play_sample(music, 255, 128, 1000, 1);
    // Escape is checked before each pass, so it ends the roll within one frame.
    while (!keyDown(KEY_ESC) && y >= creditsEnd) {
        driftCreditsColour(window.red, window.green, window.blue, direction);
        y -= 2;
        drawCreditsPass(window, frame, textLayer, pictures, y);
        waitNextFrame();
    }
    window.close(frame, 0);
    destroyPage(frame);
    destroyPage(textLayer);
    destroy_bitmap(pictures.head2);
    destroy_bitmap(pictures.scruffy);
    destroy_bitmap(pictures.head1);
    stop_sample(music);
    destroy_sample(music);
}
