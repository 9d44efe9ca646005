// The fight itself and the battle around it.
#pragma once

#include "battle_screen.h"

enum class FightOutcome { victory, defeat };

// Cycles of turns until the hero falls or no pirate is left. In each cycle
// the pirates strike in list order, and the hero acts once, just before the
// first pirate that is not faster than it (never, when all are faster). The
// fallen are removed at the end of the cycle.
FightOutcome runFight(Battle& battle);

// The end screens; each waits for Enter (and its release).
void showVictory(Battle& battle);
void showDefeat(Battle& battle);

// runBattle without seeding the generator, so tests choose the draws.
StatBlock* fightBattle(StatBlock* hero, int battleNumber);
