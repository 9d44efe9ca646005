/*
 * Gives a TextWindow the full-screen, borderless look of the notice and credits, and draws it onto
 * the frame once before setting its text origin.
 */
#include "full_screen_window.h"

#include "globals.h"
#include "text_window.h"

void openFullScreenWindow(TextWindow& window, BITMAP* frame)
{
    window.setRect(0, 0, screenWidth, screenHeight);
    window.setColour(0, 200, 255);
    window.border = 0;
    window.open(frame, 0);
    window.textX = 30;
    window.textY = 10;
}
