// The text side of TextWindow: typewriter, word wrap and printing.
#include "text_window.h"

#include "clock.h"
#include "keys.h"
#include "named_colours.h"

#include <cstring>

namespace {
void printText(BITMAP* canvas, int x, int y, int colour, const std::string& text)
{
    textprintf_ex(canvas, font, x, y, colour, colMagenta, "%s", text.c_str());
}
}

void TextWindow::typeText(BITMAP* dest, const char* text, int colour, int64_t now)
{
    redraw = 0;
    if (!canvas) return;
    int length = static_cast<int>(std::strlen(text));
    bool timeForCharacter = typingDelay == 0;
    if (!timeForCharacter && now - lastTyped > typingDelay) {
        timeForCharacter = true;
        lastTyped = clockMs();
    }
    if (!((timeForCharacter && revealed < length) || pageFull)) {
        if (revealed >= length) finished = 1;
        return;
    }

    clear();
    drawFrame(dest);
    redraw = 1;
    if (!speaker.empty()) {
        printText(canvas, textX, textY, colYellow, speaker);
        textY += 20;
    }
    if (!pageFull) ++revealed;
    if (typingDelay == 0) revealed = length;

    int shownEnd = revealed < length ? revealed : length;
    std::string page = pageStart < shownEnd ? std::string(text + pageStart, text + shownEnd) : std::string();
    wordWrap(page, colour);
    showCanvas(dest);
    // A page turned in this call sets revealed back to its start, so the
    // text counts as finished only once its last page has been drawn.
    if (revealed >= length && !pageFull) finished = 1;
}

// Breaks at the last blank that fits; a word longer than a line is cut at the
// line's end. Columns count from textX to the canvas's right edge.
void TextWindow::wordWrap(const std::string& text, int colour)
{
    int limit = height() - 10;
    size_t columns = width() - textX >= 8 ? static_cast<size_t>((width() - textX) / 8) : 1;
    size_t position = 0;
    int consumed = 0;
    while (text.size() - position > columns && textY < limit) {
        size_t blank = text.rfind(' ', position + columns);
        bool atBlank = blank != std::string::npos && blank >= position;
        size_t cut = atBlank ? blank - position : columns;
        printText(canvas, textX, textY, colour, text.substr(position, cut));
        textY += 10;
        position += cut + (atBlank ? 1 : 0);
        consumed += static_cast<int>(cut) + (atBlank ? 1 : 0);
        if (textY >= limit && position < text.size()) {
            pageFull = 1;
            if (keyDown(KEY_ENTER)) {
                waitKeyRelease(KEY_ENTER);
                turnPage(consumed);
            }
        }
    }
    if (textY < limit) printText(canvas, textX, textY, colour, text.substr(position));
}

// The next page starts after the text shown so far and types on from there.
void TextWindow::turnPage(int consumed)
{
    pageStart += consumed;
    revealed = pageStart;
    pageFull = 0;
}

void TextWindow::printParagraph(BITMAP* dest, const char* text, int colour)
{
    if (!canvas || textY >= height() - 10) return;
    wordWrap(text, colour);
    textY += 10;
    showCanvas(dest);
}

void TextWindow::printAt(BITMAP* dest, const char* text, int colour, int x, int y)
{
    int oldX = textX, oldY = textY;
    textX = x;
    textY = y;
    printParagraph(dest, text, colour);
    textX = oldX;
    textY = oldY;
}

void TextWindow::printLine(BITMAP* dest, const char* text, int colour, int y)
{
    if (!canvas || y >= height() - 10) return;
    printText(canvas, textX, y, colour, text);
    showCanvas(dest);
}

void TextWindow::showCanvas(BITMAP* dest)
{
    masked_blit(canvas, dest, 0, 0, left, top, width(), height());
}
