// Broadsides and cannonballs: three balls from one side's gun ports, fanned
// 10 degrees apart across the beam, flying at the ship's ball speed for its
// range. A ball hits the first ship whose silhouette lies under it on the
// collision canvas, or glances off the deflector colour of the page shown
// last and turns by 90 degrees.
#pragma once

#include "naval_world.h"

enum class Side { left, right };

// Balls younger than this pass over ships, their own included.
constexpr int ballArmingAge = 8;

// Fires one side when its balls are all down and its reload has passed.
// Returns whether it fired.
bool fireBroadside(ShipRecord& ship, Side side);

// D fires the right side, A the left; then the player's balls fly.
void firePlayerGuns(NavalWorld& world);

// Moves a ship's balls one frame; a ball at its range splashes.
void flyBalls(NavalWorld& world, ShipRecord& ship);

// Hits, deflections and drawing of the balls of ship `index` (0 the player,
// k enemy k - 1).
void resolveBalls(NavalWorld& world, int index);

// Moves (x, y) by `distance` the way a ball of that side flies.
void stepBall(const Cannonball& ball, double distance, double& x, double& y);
