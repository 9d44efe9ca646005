// The hero's turn: the command menu and the three commands. Each returns
// whether the hero has acted in this cycle.
#pragma once

#include "battle_screen.h"
#include "blows.h"

// Up and Down move the command (with a wrap) until Enter; the fighters
// breathe meanwhile. Then the chosen command runs. An Enter held when the
// turn begins is let go first.
bool heroTurn(Battle& battle);

// ATTACK: the kind of blow, the target, the blow. Always acts.
bool attackCommand(Battle& battle);
BlowKind chooseBlowKind(Battle& battle);
Combatant* chooseTarget(Battle& battle);
// SPECIAL: the shotgun sword when the SP cover its cost; acts either way.
bool specialCommand(Battle& battle);
// ITEM: with an empty bag nothing happens and the hero chooses again (false);
// otherwise Left and Right pick an item, Enter uses it, Escape uses none, and
// either way the turn is spent (true).
bool itemCommand(Battle& battle);
