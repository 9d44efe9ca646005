// How ships sail: the seventeen hull points, a step along the heading, the
// player's steering, the turn of the hull points with the ship, the clamp
// that keeps a ship in the sea and the push back after a touch.
#pragma once

#include "ship_record.h"

// The battle's own copies of the graphics mode's size.
constexpr int seaWidth = 600;
constexpr int seaHeight = 480;

enum class Hull { player, enemy };

// Hull point indices with a role of their own.
constexpr int bowTip = 0;
constexpr int leftShoulder = 9;
constexpr int rightShoulder = 10;
constexpr int leftGunPorts = 11;   // 11, 12, 13 from fore to aft
constexpr int rightGunPorts = 14;  // 14, 15, 16 from fore to aft

// Sets the points from (x, y) and the ship kind's offsets, unrotated.
void setHullPoints(ShipRecord& ship, Hull kind);

// Moves the ship and its points by `distance` along its heading (negative
// goes backwards); the heading itself is left as it was.
void stepShip(ShipRecord& ship, double distance);

// Holds the ship's corner inside the sea; the points stay where they are.
void clampToSea(ShipRecord& ship);

// One frame of the player's arrows and sailing.
void steerPlayer(ShipRecord& player);

// Turns one hull point clockwise by the ship's heading about the centre
// (x + halfWidth, y + halfHeight).
void rotatePoint(HullPoint& point, int halfWidth, int halfHeight, const ShipRecord& ship);
void rotateHullPoints(ShipRecord& ship, int halfWidth, int halfHeight);

// The push back of a ship whose bow touched another: two steps backwards,
// the last turn undone, clamped to the sea.
void bounceShip(ShipRecord& ship);

// Sets the records up from the fleet (element 0 the player's ship, 1..count
// the enemies) for a new battle; fields the set-up does not name keep what
// the previous battle left in them.
void setUpShips(ShipRecord& player, ShipRecord* enemies, const ShipRecord* fleet, int count);
