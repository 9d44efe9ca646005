/*
 * Everything here lands in battle.buffer at fixed positions in the 800 x 675 mode: the deck first,
 * then the hero and living enemies, the panel at the bottom, the command menu and its pointers.
 * Text is drawn with a background of -1, so it has none.
 */
#include "battle_draw.h"

#include "named_colours.h"

#include <allegro.h>

#include <cstdint>

namespace {
// The rows sit 20 pixels apart (615, 635, 655), the same step drawCommandPointer uses from 614.
const char* const commandNames[commandCount] = {"ATTACK", "SPECIAL", "ITEM"};
const int commandX[commandCount] = {353, 350, 360};
const int commandY[commandCount] = {615, 635, 655};

constexpr int barLeft = 50;
constexpr int barWidth = 200;

// One bar of the panel: the outline, the bar itself, the label, the
// percentage and the maximum, on the rows of `top`.
void drawBar(BITMAP* target, const char* label, int value, int maximum, int top, int colour)
{
    rect(target, barLeft - 1, top - 1, barLeft + barWidth + 1, top + 21, colWhite);
    int width = 0;
    if (value < 1)
        colour = colDarkRed;
    else if (maximum > 0)
        width = static_cast<int>(int64_t{value} * barWidth / maximum);
    rectfill(target, barLeft, top, barLeft + width, top + 20, colour);
    // Enemies have no maxima; a hero without one shows 0 % instead of failing.
    int percent = maximum > 0 ? static_cast<int>(int64_t{value} * 100 / maximum) : 0;
    drawText(target, label, 15, top + 7, colWhite);
    textprintf_ex(target, font, 143, top + 7, colWhite, -1, "%d%%", percent);
    textprintf_ex(target, font, 255, top + 7, colWhite, -1, "/ %d", maximum);
}
}

void drawText(BITMAP* target, const std::string& text, int x, int y, int colour)
{
    textout_ex(target, font, text.c_str(), x, y, colour, -1);
}

void drawBackground(Battle& battle)
{
    BITMAP* deck = battle.hero->background;
    blit(deck, battle.buffer, 0, 0, 0, 0, deck->w, deck->h);
}

void drawBreathing(Battle& battle, const Combatant& fighter)
{
    // breathFrame belongs to the battle, so every fighter shows the same frame index.
    draw_sprite(battle.buffer, fighter.breathFrames[battle.breathFrame], fighter.x, fighter.y);
}

void drawLivingEnemies(Battle& battle)
{
    // Enemies follow the hero in its next chain; dead ones are skipped.
    for (Combatant* enemy = battle.hero->next; enemy; enemy = enemy->next)
        if (isAlive(*enemy)) drawBreathing(battle, *enemy);
}

void drawScene(Battle& battle)
{
    drawBackground(battle);
    drawBreathing(battle, *battle.hero);
    drawLivingEnemies(battle);
}

void drawStatusPanel(Battle& battle)
{
    const Combatant& hero = *battle.hero;
    drawBar(battle.buffer, "HP", hero.hp, hero.maxHp, 610, colDarkRed);
    drawBar(battle.buffer, "SP", hero.sp, hero.maxSp, 640, colNavy);
}

void drawCommandMenu(Battle& battle, int selection)
{
    for (int i = 0; i < commandCount; ++i)
        drawText(battle.buffer, commandNames[i], commandX[i], commandY[i], i == selection ? colWhite : colDarkSlateGray);
}

void drawCommandPointer(Battle& battle, int command)
{
    int top = 614 + 20 * command;
    triangle(battle.buffer, 415, top, 415, top + 10, 425, top + 5, colWhite);
}

void drawTargetPointer(Battle& battle, const Combatant& target)
{
    // Points down: the tip at (x + 55, y), the base 25 pixels above from x + 30 to x + 80.
    triangle(battle.buffer, target.x + 30, target.y - 25, target.x + 55, target.y, target.x + 80, target.y - 25, colWhite);
}

void drawItemBox(Battle& battle, const std::string& text)
{
    // Blacking the strip first keeps the previous line from showing under the new one.
    rectfill(battle.buffer, 440, 655, 800, 675, colBlack);
    drawText(battle.buffer, text, 440, 655, colWhite);
}
