// Steps along a heading through the battle's sine and cosine tables. The
// tables hold whole degrees 0..360; an angle is folded into its quadrant
// first, so every read stays within the first quarter turn or its bounds.
#pragma once

constexpr int tableSize = 361;
constexpr double degreesPerRadian = 57.295779513260925;

extern double sinTable[tableSize];
extern double cosTable[tableSize];

// cos first, then sin, one entry at a time; `perEntry` (may be null) is
// called after each entry so a loading bar can count it.
void fillTables(void (*perEntry)() = nullptr);

struct HeadingFold {
    int quadrant;  // 1..4
    int index;     // whole degrees of the folded angle, 0..360
};

// The fold: 90 < a < 180 gives quadrant 4, 180 < a < 270 quadrant 3,
// 270 < a < 360 quadrant 2; the bounds themselves stay in quadrant 1.
HeadingFold foldHeading(double angle);

// Moves (x, y) by `distance` along `angle`: (sin a, -cos a) per unit.
// Returns the quadrant of the fold.
int stepAlong(double angle, double distance, double& x, double& y);

// Brings a heading that a turn pushed past either end back into 0..360.
double wrapHeading(double heading);
