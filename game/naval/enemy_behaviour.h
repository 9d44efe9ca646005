// The enemy captains. Each frame an enemy with hull left looks ahead for
// obstacles and either starts or keeps up an avoidance turn, chases the
// player from afar, or runs parallel to the player close by; separately it
// simulates its two broadsides against where the player will be and fires
// the side whose ball would pass closest first.
#pragma once

#include "naval_world.h"

constexpr int chaseDistance = 75;     // strictly farther: chase
constexpr int matchDistance = 150;    // strictly nearer: match
constexpr int avoidFrames = 45;
constexpr int probeSteps = 49;
constexpr int gunneryLookAhead = 60;

// Steering and sailing for one frame.
void enemyThink(NavalWorld& world, ShipRecord& enemy);

// 1 when the right shoulder's look-ahead meets something on the canvas, 2
// when the left one does, 0 for a clear course.
int probeAhead(const NavalWorld& world, const ShipRecord& enemy);

void chasePlayer(ShipRecord& enemy, const ShipRecord& player);
void matchPlayer(ShipRecord& enemy, const ShipRecord& player);
void beginAvoid(ShipRecord& enemy, int side);
void continueAvoid(ShipRecord& enemy);

// Firing for one frame; the halves are those of the player's picture.
void enemyGunnery(NavalWorld& world, ShipRecord& enemy, int halfWidth, int halfHeight);
