// The naval battle: the player's ship against a fleet of one to nine enemy
// ships on one screen of sea. Sailing into an enemy offers boarding, which
// hands the screen to the turn-based battle and comes back to the sea; the
// battle is won when every enemy has been boarded.
#pragma once

#include "ship_record.h"

struct StatBlock;

// Runs the whole battle: loading, the frame loop at 62.5 frames a second,
// the end screens. `fleet` holds the player's ship (element 0) and
// `enemies` enemy ships (1 to 9). Returns `hero` as the last boarding fight
// left it when the player won or left with Escape, nullptr when the ship
// was lost or the hero lost a boarding fight.
StatBlock* runNavalBattle(StatBlock* hero, const ShipRecord* fleet, int enemies);

// The turn-based fight that boarding starts: the battle's runBattle unless a
// test puts its own in.
using BoardingFight = StatBlock* (*)(StatBlock* hero, int level);
void setBoardingFight(BoardingFight fight);
void useBattleForBoarding();

// Test seam: called before every frame with the sea as it stands, as a
// player looks at the screen before pressing keys. nullptr: none.
struct NavalWorld;
using FrameObserver = void (*)(const NavalWorld& world);
void setFrameObserver(FrameObserver observer);

// The battle's ship records live for the whole program: fields a battle's
// set-up does not name keep what the previous battle left in them.
const ShipRecord& lastPlayerShip();
const ShipRecord& lastEnemyShip(int index);
// Test seam: the records as a freshly started program has them.
void resetNavalRecords();
