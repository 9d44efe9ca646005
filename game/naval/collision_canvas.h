// The collision canvas: each frame the ships' silhouettes, each in its own
// grey (t, t, t), and a bow line ahead of every ship are painted on a sea of
// pure green. Hits, touches and the enemies' look-ahead are then single
// pixel reads of it.
#pragma once

#include "naval_world.h"

// Clears the canvas to sea and paints every enemy, then the player while
// its hull holds.
void drawCanvas(NavalWorld& world);

// The colour index of the ship whose hull the bow of `ship` touches, read at
// hull points 0 to 10; colourUntouched (10) for none. Bow lines and the
// ship's own colour `ownIndex` do not count.
int touchedShip(const NavalWorld& world, int ownIndex, const ShipRecord& ship);
