/*
 * Fills the global sine and cosine tables in whole degrees and moves points along headings with
 * them. foldHeading reduces an angle to a table index plus a quadrant, stepAlong applies the
 * quadrant's signs, and wrapHeading brings turned headings back into range. The tables are static
 * and zero until fillTables runs, so a step taken before it moves nothing.
 */
#include "heading.h"

#include <cmath>

double sinTable[tableSize];
double cosTable[tableSize];

void fillTables(void (*perEntry)())
{
    for (int i = 0; i < tableSize; ++i) {
        // Dividing by degreesPerRadian turns the whole degree i into radians.
        cosTable[i] = std::cos(i / degreesPerRadian);
        if (perEntry) perEntry();
    }
    for (int i = 0; i < tableSize; ++i) {
        sinTable[i] = std::sin(i / degreesPerRadian);
        if (perEntry) perEntry();
    }
}

HeadingFold foldHeading(double angle)
{
    int quadrant = 1;
    double folded = angle;
    // Folding gives 120 as 60 in quadrant 4, 200 as 20 in quadrant 3, and 300 as 60 in quadrant 2.
    // Exactly 90, 180 and 270 stay unfolded; 180 reads cos -1 in quadrant 1 and so moves down.
    if (folded > 90 && folded < 180) {
        folded = 180 - folded;
        quadrant = 4;
    }
    if (folded > 180 && folded < 270) {
        folded = folded - 180;
        quadrant = 3;
    }
    if (folded > 270 && folded < 360) {
        folded = 360 - folded;
        quadrant = 2;
    }
    // Truncates, so 45.9 reads the entry for 45.
    int index = static_cast<int>(folded);
    // Angles outside 0..360 never reach here from the battle (every heading
    // is wrapped); the guard keeps a stray one from reading past the tables.
    if (index < 0 || index >= tableSize) index = ((index % 360) + 360) % 360;
    return {quadrant, index};
}

int stepAlong(double angle, double distance, double& x, double& y)
{
    HeadingFold fold = foldHeading(angle);
    double across = distance * sinTable[fold.index];
    double along = distance * cosTable[fold.index];
    // For angle 120 and distance 10, the fold is 60 in quadrant 4. x grows by 10 sin 60 = 8.66 and
    // y by 10 cos 60 = 5, which matches (sin 120, -cos 120).
    if (fold.quadrant == 1 || fold.quadrant == 4)
        x += across;
    else
        x -= across;
    if (fold.quadrant == 1 || fold.quadrant == 2)
        y -= along;
    else
        y += along;
    return fold.quadrant;
}

double wrapHeading(double heading)
{
    while (heading < 0) heading += 360;
    while (heading > 360) heading -= 360;
    return heading;
}
