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
struct StatusLabel {
    const char* text;
    int y;
};

const StatusLabel statusLabels[] = {
    {"Name:", 40}, {"HP:", 60},   {"SP:", 80},     {"XP:", 100},  {"STR:", 120},
    {"VIT:", 140}, {"SPEED:", 160}, {"ATK:", 180}, {"DEF:", 200}, {"AGI:", 220},
    {"FAIR POINTS:", 240}, {"Press Escape to go back to menu options...", 300},
};

void printNumber(TextWindow& work, BITMAP* canvas, int value, int colour, int x, int y)
{
    work.printAt(canvas, std::to_string(value).c_str(), colour, x, y);
}

void printHeroValues(TextWindow& work, BITMAP* canvas, const Character& hero)
{
    work.printAt(canvas, hero.name.c_str(), colWhite, 100, 20);
    printNumber(work, canvas, hero.hp, colWhite, 100, 60);
    work.printAt(canvas, "\\", colYellow, 124, 60);
    printNumber(work, canvas, hero.maxHp, colWhite, 148, 60);
    printNumber(work, canvas, hero.sp, colWhite, 100, 80);
    work.printAt(canvas, "\\", colYellow, 124, 80);
    printNumber(work, canvas, hero.maxSp, colWhite, 148, 80);
    printNumber(work, canvas, hero.experience, colWhite, 100, 100);
    printNumber(work, canvas, (hero.strengthLow + hero.strengthHigh) / 2, colWhite, 100, 120);
    printNumber(work, canvas, hero.vitality, colWhite, 100, 140);
    printNumber(work, canvas, hero.speed, colWhite, 100, 160);
    printNumber(work, canvas, hero.attack, colWhite, 100, 180);
    printNumber(work, canvas, hero.defence, colWhite, 100, 200);
    printNumber(work, canvas, hero.agility, colWhite, 100, 220);
}
}

void drawStatusPage(GameState& game)
{
    TextWindow& work = menuWindow(game, menuWorkWindow);
    BITMAP* canvas = game.menuCanvas;
    work.clear();
    work.drawFrame(canvas);
    for (const StatusLabel& label : statusLabels) work.printAt(canvas, label.text, colYellow, 10, label.y);
    if (const Character* hero = partyHero(game)) printHeroValues(work, canvas, *hero);
    printNumber(work, canvas, game.money, colWhite, 150, 240);
}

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
