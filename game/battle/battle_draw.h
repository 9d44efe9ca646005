// Drawing the battle into its buffer: the deck and the fighters, the hero's
// status panel, the command menu and the pointers. Text is Allegro's 8 x 8
// font on a transparent background.
#pragma once

#include "battle_screen.h"

#include <string>

struct BITMAP;

void drawText(BITMAP* target, const std::string& text, int x, int y, int colour);

// The deck picture at (0, 0).
void drawBackground(Battle& battle);
// The fighter's current breath frame at its position, magenta transparent.
void drawBreathing(Battle& battle, const Combatant& fighter);
// Every living enemy breathing.
void drawLivingEnemies(Battle& battle);
// The deck, the hero and every living enemy, each breathing.
void drawScene(Battle& battle);

// HP and SP bars with their percentages and maxima; only the hero has maxima.
void drawStatusPanel(Battle& battle);

// "ATTACK", "SPECIAL", "ITEM" with the selected one in white.
void drawCommandMenu(Battle& battle, int selection);
// The small white triangle beside a command.
void drawCommandPointer(Battle& battle, int command);
// The white triangle over a target's head.
void drawTargetPointer(Battle& battle, const Combatant& target);
// The black item box with one line of text in it.
void drawItemBox(Battle& battle, const std::string& text);
