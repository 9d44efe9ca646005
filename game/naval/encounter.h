// The one entry to every fight of the game. The town calls it with an
// encounter number: 1 to 10, 30 and 31 are naval battles against a fleet,
// 11 to 19 turn-based fights of level 1 to 9. The entry hands the hero's
// values to the fight, writes them back when the hero survives, pays the
// naval reward, grants a random stat bonus, and restores the town's music
// and graphics mode.
#pragma once

#include "ship_record.h"

struct GameState;
struct StatBlock;

void startEncounter(GameState* game, int number);

// The fleet of a naval encounter: element 0 the player's ship, 1..enemies
// the enemy ships. False for numbers that are not naval battles.
struct Fleet {
    ShipRecord ships[maxEnemies + 1];
    int enemies = 0;
    int reward = 0;
};
bool buildFleet(int number, Fleet& fleet);

// The stat bonus draw b for a won fight of this number (0 without a draw
// for numbers outside 11..19).
int bonusDraw(int number);

// Test seams: the fights the entry starts (by default the naval battle and
// the turn-based battle).
using NavalFight = StatBlock* (*)(StatBlock* hero, const ShipRecord* fleet, int enemies);
using TurnBasedFight = StatBlock* (*)(StatBlock* hero, int battleNumber);
void setEncounterFights(NavalFight naval, TurnBasedFight turnBased);
void useRealEncounterFights();
