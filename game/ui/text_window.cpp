/*
 * A framed text window that opens by growing from its centre and closes by shrinking back to it.
 * It paints a darkening vertical gradient with an optional bevelled border and portrait, and lists
 * options with a keyboard selection. setRect has to run before opening, since it makes the canvas
 * and the step sizes the animation uses. Opening and closing both end by waiting for Enter's
 * release, so the key that triggered them does not act again. The redraw flag is set by animation
 * steps and selection moves, and it gates drawOptions.
 */
#include "text_window.h"

#include "clock.h"
#include "colour_math.h"
#include "key_input.h"
#include "keys.h"
#include "named_colours.h"
#include "data_files.h"

TextWindow::TextWindow()
{
    // "NONE" marks the end of the option list in drawOptions, so an unset label ends it.
    labels.fill("NONE");
    // load_sample gives null when loading fails. moveSelection plays the beep only when it is set.
    beep = load_sample(dataFiles::beepSound);
}

TextWindow::~TextWindow()
{
    if (canvas) destroy_bitmap(canvas);
    if (beep) destroy_sample(beep);
}

// Only appearance and timing are copied. The canvas, beep and rectangle stay this window's own,
// and the destructor destroys them.
void TextWindow::copySettingsFrom(const TextWindow& other)
{
    red = other.red;
    green = other.green;
    blue = other.blue;
    shadeStep = other.shadeStep;
    shadeDecrement = other.shadeDecrement;
    typingDelay = other.typingDelay;
    steps = other.steps;
}

bool TextWindow::setRect(int newLeft, int newTop, int newRight, int newBottom)
{
    int newWidth = newRight - newLeft;
    int newHeight = newBottom - newTop;
    // A zero or negative size, or a failed bitmap, returns false and leaves the old rectangle and
    // canvas untouched.
    if (newWidth <= 0 || newHeight <= 0) return false;
    BITMAP* newCanvas = create_bitmap(newWidth, newHeight);
    if (!newCanvas) return false;

    targetLeft = newLeft;
    targetTop = newTop;
    targetRight = newRight;
    targetBottom = newBottom;
    // The window starts as a point at the target's centre. For example, (100,50)–(270,170) starts
    // at (185,110).
    left = right = (newLeft + newRight) / 2;
    top = bottom = (newTop + newBottom) / 2;
    // steps is clamped to the smaller side so each step moves at least 1 px. A 200 x 6 window uses
    // 6 steps, stepY 1 and stepX 33. Only setColour raises steps again.
    if (newWidth < steps) steps = newWidth;
    if (newHeight < steps) steps = newHeight;
    stepX = newWidth / steps;
    stepY = newHeight / steps;

    if (canvas) destroy_bitmap(canvas);
    canvas = newCanvas;
    clear_to_color(canvas, colMagenta);
    return true;
}

// A colour also resets the shading to 1 per band over 334 bands, and the animation to 10 steps.
void TextWindow::setColour(int r, int g, int b)
{
    red = r;
    green = g;
    blue = b;
    shadeDecrement = 1;
    shadeStep = 0.003f;
    steps = 10;
}

void TextWindow::setTransparent()
{
    red = 255;
    green = 0;
    blue = 255;
    shadeDecrement = 0;
    shadeStep = 1.0f;
}

void TextWindow::open(BITMAP* dest, int delayMs)
{
    while (!isOpen) {
        stepOpen(dest);
        if (delayMs > 0) restMs(delayMs);
    }
    drawFrame(dest);
}

void TextWindow::close(BITMAP* dest, int delayMs)
{
    while (!isClosed) {
        stepClose(dest);
        if (delayMs > 0) restMs(delayMs);
    }
}

void TextWindow::stepOpen(BITMAP* dest)
{
    if (isOpen) return;
    isClosed = 0;
    left -= stepX;
    right += stepX;
    top -= stepY;
    bottom += stepY;
    // Integer steps can overshoot the target. Once left reaches it, the grown area is cleared to
    // magenta and the edges snap exactly to the target.
    if (left <= targetLeft) {
        rectfill(dest, left, top, right, bottom, colMagenta);
        isOpen = 1;
        // While Enter stays down, opening lasts until its release, for example 250 ms when it is
        // held that long.
        waitKeyRelease(KEY_ENTER);
        clearKeyBuffer();
        left = targetLeft;
        right = targetRight;
        top = targetTop;
        bottom = targetBottom;
    }
    drawFrame(dest);
    redraw = 1;
}

void TextWindow::stepClose(BITMAP* dest)
{
    if (isClosed) return;
    isOpen = 0;
    // The current rectangle is erased before shrinking, so the larger frame does not stay on the
    // page.
    rectfill(dest, left, top, right, bottom, colMagenta);
    left += stepX;
    right -= stepX;
    top += stepY;
    bottom -= stepY;
    drawFrame(dest);
    redraw = 1;
    if (left >= right) {
        isClosed = 1;
        waitKeyRelease(KEY_ENTER);
        clearKeyBuffer();
    }
}

void TextWindow::drawFrame(BITMAP* dest)
{
    drawGradient(dest);
    if (border == 1) drawBorder(dest);
}

// Each band covers the window from its own top edge to the bottom, and later
// bands cover the lower part again; only the strip down to the next band's
// top stays visible, so only that strip is filled. The pixels are those of
// filling every band to the bottom, at a fraction of the cost.
void TextWindow::drawGradient(BITMAP* dest)
{
    // A step of zero or less would never end the loop, so it becomes a single band.
    float step = shadeStep > 0.0f ? shadeStep : 1.0f;
    int r = red, g = green, b = blue;
    int bandHeight = bottom - top;
    int stripTop = 0, stripColour = 0;
    bool started = false;
    for (float t = 0.0f; t < 1.0f; t += step) {
        int y = static_cast<int>(top + bandHeight * t);
        int colour = packRgb(r, g, b);
        // A band's strip is filled only once the next band's top is known, down to the row above
        // it. A strip whose next band starts on the same row is skipped, because that band covers
        // it.
        if (started && y > stripTop) rectfill(dest, left, stripTop, right, y - 1, stripColour);
        stripTop = y;
        stripColour = colour;
        started = true;
        if (r > 0) r -= shadeDecrement;
        if (g > 0) g -= shadeDecrement;
        if (b > 0) b -= shadeDecrement;
        if (t + step == t) break;  // a step too small to move t would never end
    }
    // The last band has no successor, so it runs to the bottom edge.
    if (started) rectfill(dest, left, stripTop, right, bottom, stripColour);
}

void TextWindow::drawBorder(BITMAP* dest)
{
    static const int ringColours[4] = {colBlack, colDarkGray, colLightGray, colSnow};
    int frameHeight = height();
    if (portrait) {
        // The portrait area is a square as wide as the frame is high, and text starts 5 px past
        // it. The divider is drawn only when the window is wider than it is high. The portrait
        // appears only when the frame is over 70 px high, stretched to (height - 10) x 75 at 5 px
        // in.
        contentLeft = left + frameHeight + 5;
        if (frameHeight < width())
            for (int k = 3; k >= 0; --k)
                rect(dest, left + frameHeight + k, top + 1, right - 1, bottom - 1, ringColours[3 - k]);
        if (frameHeight > 70)
            masked_stretch_blit(portrait, dest, 0, 0, portrait->w, portrait->h, left + 5, top + 5,
                                frameHeight - 10, 75);
    } else {
        contentLeft = left + 5;
    }
    // The outer ring is snow and the inner one black. Every ring shares the bottom-right corner,
    // where snow, drawn last, stays.
    for (int k = 4; k >= 1; --k) rect(dest, left + k, top + k, right - 1, bottom - 1, ringColours[4 - k]);
}

void TextWindow::clear()
{
    if (canvas) clear_to_color(canvas, colMagenta);
}

void TextWindow::moveSelection(int lowest, int highest)
{
    // redraw is cleared first, so it reports only a change made in this call.
    redraw = 0;
    if (keyPressedOnce(KEY_UP)) {
        if (beep) play_sample(beep, 255, 128, 1000, 0);
        // Below the lowest wraps to the highest and above the highest to the lowest. Up and Down
        // in one call both apply.
        if (--selection < lowest) selection = highest;
        redraw = 1;
    }
    if (keyPressedOnce(KEY_DOWN)) {
        if (beep) play_sample(beep, 255, 128, 1000, 0);
        if (++selection > highest) selection = lowest;
        redraw = 1;
    }
}

void TextWindow::drawOptions(BITMAP* dest, int spacing)
{
    if (redraw != 1) return;
    // Each option goes at y = 10 + i * spacing, white when selected and dark slate gray otherwise.
    // The list stops at optionCount or the first "NONE".
    for (int i = 0; i < optionCount && labels[i] != "NONE"; ++i)
        printLine(dest, labels[i].c_str(), i == selection ? colWhite : colDarkSlateGray, 10 + i * spacing);
}

void TextWindow::drawSlider(BITMAP* dest, int x1, int y1, int x2, int y2, int knob)
{
    // Coordinates are relative to the window's left and top. The knob is a 5 x 9 box centred knob
    // px along the bar, straddling its top edge.
    rectfill(dest, left + x1, top + y1, left + x2, top + y2, colBlack);
    rect(dest, left + x1, top + y1, left + x2, top + y2, colGray);
    rectfill(dest, left + knob + x1 - 2, top + y1 - 4, left + knob + x1 + 2, top + y1 + 4, colLightGray);
}
