// The one box of the game's user interface: it opens from its centre outwards
// in a few steps and closes the same way, fills itself with a vertical colour
// gradient, draws a bevelled border with an optional portrait, prints
// word-wrapped text at once or one character at a time (typewriter) with
// paging on Enter, and lists up to 20 options whose selection the arrow keys
// move with a beep.
//
// Coordinates: left/top/right/bottom are the window's current edges on the
// destination bitmap ("dest"); text positions are inside the window's own
// canvas. Text uses Allegro's 8 x 8 font, lines 10 pixels apart, on the mask
// colour.
#pragma once

#include <allegro.h>

#include <array>
#include <cstdint>
#include <string>

class TextWindow {
public:
    static constexpr int optionCount = 20;

    // Loads the selection beep; a missing beep file leaves the window silent.
    TextWindow();
    ~TextWindow();
    // The window owns its canvas and beep: copies would share and free them
    // twice. A window built after another one takes its looks with
    // copySettingsFrom.
    TextWindow(const TextWindow&) = delete;
    TextWindow& operator=(const TextWindow&) = delete;

    // Colour, shade step and decrement, typing delay and steps.
    void copySettingsFrom(const TextWindow& other);

    // The rectangle of the open window; the window collapses to its centre
    // and gets a fresh canvas. A rectangle without positive width and height
    // is refused (false) and changes nothing.
    bool setRect(int newLeft, int newTop, int newRight, int newBottom);
    // Gradient from this top colour, darkening by 1 per band over 334 bands.
    void setColour(int r, int g, int b);
    // No visible background: one band of the mask colour.
    void setTransparent();

    // Animate until open (resting delayMs after each step), then draw. An open
    // window is only drawn.
    void open(BITMAP* dest, int delayMs);
    void close(BITMAP* dest, int delayMs);
    // One animation step each, for callers that animate frame by frame.
    void stepOpen(BITMAP* dest);
    void stepClose(BITMAP* dest);

    // Gradient, border, divider and portrait.
    void drawFrame(BITMAP* dest);
    // Fills the canvas with the mask colour.
    void clear();

    // One typewriter step: reveals the next character when typingDelay ms have
    // passed since the last (all at once for a delay of 0), prints the page
    // from textY down and puts the canvas on dest. A full page waits for Enter;
    // `finished` is set when the last page is complete. `now` is the caller's
    // clock value. Callers reset textX/textY before each call.
    void typeText(BITMAP* dest, const char* text, int colour, int64_t now);
    // Word-wraps the text at (textX, textY), moves textY on, shows the canvas.
    void printParagraph(BITMAP* dest, const char* text, int colour);
    void printAt(BITMAP* dest, const char* text, int colour, int x, int y);
    // One unwrapped line at (textX, y).
    void printLine(BITMAP* dest, const char* text, int colour, int y);

    // Up and down arrows move `selection` within lowest..highest, wrapping.
    void moveSelection(int lowest, int highest);
    // Prints the labels up to the first "NONE" when `redraw` is set; the
    // selected one white, the others dark slate gray.
    void drawOptions(BITMAP* dest, int spacing);
    // A bar from (x1, y1) to (x2, y2) with its knob `knob` px from x1, all
    // relative to the window's top left.
    void drawSlider(BITMAP* dest, int x1, int y1, int x2, int y2, int knob);

    int width() const { return right - left; }
    int height() const { return bottom - top; }

    int left = 0, right = 0, top = 0, bottom = 0;
    int textX = 0, textY = 0;
    int contentLeft = 0;
    uint8_t isOpen = 0;
    uint8_t isClosed = 1;
    int steps = 10;
    BITMAP* canvas = nullptr;
    int revealed = 0;
    int pageStart = 0;
    uint8_t finished = 0;
    uint8_t pageFull = 0;
    int red = 0, green = 0, blue = 255;
    float shadeStep = 1.0f;
    int shadeDecrement = 0;
    uint8_t redraw = 0;
    uint8_t border = 1;
    int selection = 0;
    int lowestOption = 0, highestOption = 0;  // the menus' selectable range
    std::array<std::string, optionCount> labels;
    BITMAP* portrait = nullptr;  // not owned
    std::string speaker;         // empty: no header line
    SAMPLE* beep = nullptr;
    int typingDelay = 0;
    int targetLeft = 0, targetRight = 0, targetTop = 0, targetBottom = 0;
    int stepX = 0, stepY = 0;
    int64_t lastTyped = 0;

private:
    void drawGradient(BITMAP* dest);
    void drawBorder(BITMAP* dest);
    void wordWrap(const std::string& text, int colour);
    void turnPage(int consumed);
    void showCanvas(BITMAP* dest);
};
