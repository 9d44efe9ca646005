// The editor's console: colours, clearing the screen and single key presses.
// On a terminal these are ANSI sequences and a raw-mode key read; when the
// output is piped (or NO_COLOR is set) nothing but the plain text is written,
// so scripted sessions compare plain text.
#pragma once

#include <string>

// Console text attributes (foreground bits: 1 blue, 2 green, 4 red, 8 bright).
enum ConsoleColour {
    colourNormal = 7,
    colourTrue = 2,
    colourFalse = 5,
    colourTitle = 11,
    colourLabel = 12,
    colourName = 14,
};

// Decides once whether colours and clearing are sent, and makes sure the
// terminal is given back in its own mode however the program ends.
void initConsole();

// The escape sequence that selects a colour ("" for the normal colour's reset
// is never returned: the normal colour resets to the terminal's default).
std::string colourSequence(int colour);

void clearScreen();
// Writes the text literally (never as a format).
void print(const std::string& text);
void printLine(const std::string& text = "");
// The text in the colour, then back to the normal colour.
void printColoured(int colour, const std::string& text);

// One key press without echo and without Enter on a terminal; one byte
// otherwise. Returns EOF at once at the end of the input.
int waitKey();
