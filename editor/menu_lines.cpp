/*
 * Prints fixed menu text one line per entry, and numbered option lines.
 */
#include "menu_lines.h"

#include "console.h"

void printLines(std::initializer_list<const char*> lines)
{
    for (const char* line : lines) printLine(line);
}

void printNumbered(int number, const std::string& text)
{
    printLine(std::to_string(number) + text);
}
