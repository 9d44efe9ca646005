// The Status page: the hero's name and values and the game's money.
#include "character.h"
#include "game_state.h"
#include "key_input.h"
#include "menu_pages.h"
#include "named_colours.h"
#include "text_window.h"

#include <allegro.h>

#include <string>

namespace {
// Each label's y is also the row where printHeroValues puts the matching value, at x 100.
struct StatusLabel {
    const char* text;
    int y;
};

// The Escape hint at y 300 is drawn with the other labels in the same loop.
const StatusLabel statusLabels[] = {
    {"Name:", 40}, {"HP:", 60},   {"SP:", 80},     {"XP:", 100},  {"STR:", 120},
    {"VIT:", 140}, {"SPEED:", 160}, {"ATK:", 180}, {"DEF:", 200}, {"AGI:", 220},
    {"FAIR POINTS:", 240}, {"Press Escape to go back to menu options...", 300},
};

void printNumber(PageWriter& page, int value, int colour, int x, int y)
{
    page.print(std::to_string(value), colour, x, y);
}

// HP and SP are drawn as current, a yellow backslash, then maximum, at x 100, 124 and 148.
// Strength is the integer mean of its two bounds. For example, 1 and 5 show as 3.
void printHeroValues(PageWriter& page, const Character& hero)
{
    page.print(hero.name, colWhite, 100, 20);
    printNumber(page, hero.hp, colWhite, 100, 60);
    page.print("\\", colYellow, 124, 60);
    printNumber(page, hero.maxHp, colWhite, 148, 60);
    printNumber(page, hero.sp, colWhite, 100, 80);
    page.print("\\", colYellow, 124, 80);
    printNumber(page, hero.maxSp, colWhite, 148, 80);
    printNumber(page, hero.experience, colWhite, 100, 100);
    printNumber(page, (hero.strengthLow + hero.strengthHigh) / 2, colWhite, 100, 120);
    printNumber(page, hero.vitality, colWhite, 100, 140);
    printNumber(page, hero.speed, colWhite, 100, 160);
    printNumber(page, hero.attack, colWhite, 100, 180);
    printNumber(page, hero.defence, colWhite, 100, 200);
    printNumber(page, hero.agility, colWhite, 100, 220);
}
}

// Without a hero, only the labels and the money are drawn. The money goes at (150, 240), beside
// "FAIR POINTS:".
void drawStatusPage(GameState& game)
{
    TextWindow& work = menuWindow(game, menuWorkWindow);
    work.clear();
    work.drawFrame(game.menuCanvas);
    PageWriter page(game);
    for (const StatusLabel& label : statusLabels) page.print(label.text, colYellow, 10, label.y);
    if (const Character* hero = partyHero(game)) printHeroValues(page, *hero);
    printNumber(page, game.money, colWhite, 150, 240);
}

// This page has no selectable items, so nothing moves the selection. It draws once on entry and
// then waits for Escape.
void runStatusPage(GameState& game)
{
    beginPage(game);
    TextWindow& work = menuWindow(game, menuWorkWindow);
    while (!keyPressedOnce(KEY_ESC)) {
        if (work.redraw) {
            drawStatusPage(game);
            drawChangedWindows(game, 30);
            showMenuCanvas(game);
        }
        endMenuPass(game);
    }
    leavePage(game);
}
