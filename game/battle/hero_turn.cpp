/*
 * Runs the hero's part of a fight by polling keys once per frame. The command menu loops until
 * Enter, then the chosen command runs its own loop, each ending on Enter and waiting for its
 * release so the next loop starts with the key up. nextFrame closes every frame with the status
 * panel, showFrame and the frame-pace wait. The returned flag tells runFight whether the hero's
 * action for the cycle is used.
 */
#include "hero_turn.h"

#include "battle_draw.h"
#include "battle_items.h"
#include "clock.h"
#include "keys.h"
#include "named_colours.h"
#include "pacing.h"
#include "shotgun_sword.h"

#include <allegro.h>

#include <vector>

namespace {
// A press of an arrow key counts once it is released.
bool pressed(int code)
{
    // Waiting for the release makes a held key count once rather than once per frame.
    if (!keyDown(code)) return false;
    waitKeyRelease(code);
    return true;
}

void nextFrame(Battle& battle)
{
    drawStatusPanel(battle);
    showFrame(battle);
    waitNextFrame();
}

void drawCommandState(Battle& battle, int command)
{
    drawCommandMenu(battle, command);
    drawCommandPointer(battle, command);
}

std::vector<Combatant*> livingEnemies(const Battle& battle)
{
    std::vector<Combatant*> living;
    for (Combatant* enemy = battle.hero->next; enemy; enemy = enemy->next)
        if (isAlive(*enemy)) living.push_back(enemy);
    return living;
}

void waitEnterAndEscapeUp()
{
    while (keyDown(KEY_ENTER) || keyDown(KEY_ESC)) restMs(1);
}
}

bool heroTurn(Battle& battle)
{
    // An Enter still held from the screen before the battle (the dialogue
    // that started it, the boarding prompt) must not choose a command unseen.
    waitKeyRelease(KEY_ENTER);
    while (!keyDown(KEY_ENTER)) {
        bool moved = false;
        if (pressed(KEY_DOWN)) {
            // With three commands Down from ITEM (2) gives 3 % 3 = 0, ATTACK; Up from ATTACK gives
            // (0 + 3 - 1) % 3 = 2, ITEM.
            battle.selection = (battle.selection + 1) % commandCount;
            moved = true;
        }
        if (pressed(KEY_UP)) {
            battle.selection = (battle.selection + commandCount - 1) % commandCount;
            moved = true;
        }
        if (moved) battle.sounds.play(BattleSound::commandMove);
        // A moved pointer needs the deck under its old place drawn again.
        if (breatheIfDue(battle) || moved) drawScene(battle);
        drawCommandState(battle, battle.selection);
        nextFrame(battle);
    }
    // Letting Enter go here keeps the command's own Enter loop from ending at once.
    waitKeyRelease(KEY_ENTER);
    switch (battle.selection) {
    case commandAttack: return attackCommand(battle);
    case commandSpecial: return specialCommand(battle);
    // The default case covers commandItem.
    default: return itemCommand(battle);
    }
}

BlowKind chooseBlowKind(Battle& battle)
{
    int choice = 1;
    while (!keyDown(KEY_ENTER)) {
        if (pressed(KEY_DOWN) || pressed(KEY_UP)) {
            // 3 - choice swaps 1 and 2; a Down press skips the Up check in the same frame, so one
            // frame toggles at most once.
            choice = 3 - choice;
            battle.sounds.play(BattleSound::commandMove);
        }
        drawCommandState(battle, commandAttack);
        drawText(battle.buffer, "NORM ATTACK", 440, 615, choice == 1 ? colWhite : colDarkSlateGray);
        drawText(battle.buffer, "FAST ATTACK", 440, 635, choice == 2 ? colWhite : colDarkSlateGray);
        nextFrame(battle);
    }
    waitKeyRelease(KEY_ENTER);
    return choice == 1 ? BlowKind::normal : BlowKind::fast;
}

Combatant* chooseTarget(Battle& battle)
{
    std::vector<Combatant*> targets = livingEnemies(battle);
    if (targets.empty()) return nullptr;
    int count = static_cast<int>(targets.size());
    int cursor = 0;
    while (!keyDown(KEY_ENTER)) {
        int step = 0;
        if (pressed(KEY_RIGHT)) step = 1;
        // Left adds count - 1, a step back modulo count: with three targets, 0 goes to 2. With one
        // target the step is 0, so Left neither moves nor sounds, while Right sounds and stays at
        // 0.
        if (pressed(KEY_LEFT)) step = count - 1;
        if (step) {
            cursor = (cursor + step) % count;
            battle.sounds.play(BattleSound::targetMove);
        }
        drawScene(battle);
        drawTargetPointer(battle, *targets[cursor]);
        nextFrame(battle);
    }
    waitKeyRelease(KEY_ENTER);
    return targets[cursor];
}

bool attackCommand(Battle& battle)
{
    drawScene(battle);
    BlowKind kind = chooseBlowKind(battle);
    // With no living enemy no blow is struck, yet the turn still counts as acted.
    if (Combatant* target = chooseTarget(battle)) heroStrikes(battle, *target, kind);
    return true;
}

bool specialCommand(Battle& battle)
{
    drawScene(battle);
    while (!keyDown(KEY_ENTER)) {
        drawCommandState(battle, commandSpecial);
        drawText(battle.buffer, "SHOTGUN SWORD", 440, 635, colWhite);
        nextFrame(battle);
    }
    waitKeyRelease(KEY_ENTER);
    Combatant& hero = *battle.hero;
    // When the SP fall short the turn is spent without a blow.
    if (hero.sp >= hero.specialPower) {
        hero.sp -= hero.specialPower;
        shotgunSword(battle);
    }
    return true;
}

bool itemCommand(Battle& battle)
{
    Combatant& hero = *battle.hero;
    if (bagIsEmpty(hero)) {
        drawItemBox(battle, "No items!");
        waitEnterAndEscapeUp();
        drawStatusPanel(battle);
        // false makes runFight call heroTurn again, so the hero picks another command.
        return false;
    }
    KeyedNode* item = firstItem(hero);
    while (!keyDown(KEY_ENTER) && !keyDown(KEY_ESC)) {
        if (pressed(KEY_RIGHT)) item = nextItem(hero, item);
        if (pressed(KEY_LEFT)) item = previousItem(hero, item);
        drawCommandState(battle, commandItem);
        drawItemBox(battle, itemLabel(item));
        nextFrame(battle);
    }
    // Enter is checked first, so holding both keys uses the item.
    if (keyDown(KEY_ENTER)) useItemInFight(hero, itemLabel(item));
    // Polls every millisecond until both keys are up, so neither carries into the next screen.
    waitEnterAndEscapeUp();
    return true;
}
