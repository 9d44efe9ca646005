// The hero's special blow: after a three-second countdown the player taps
// Space for five seconds, each tap filling the bar by 4 pixels; the blow
// lands on every enemy, `specialPower` each, when the bar reaches the damage
// line. More maximum SP puts the line nearer the start.
#pragma once

#include "battle_screen.h"

constexpr int tapsPerPress = 4;

// Pixels from the bar's start: trunc(power * 200 / maximum SP). A hero
// without maximum SP is treated as having 1.
int damageLinePosition(int power, int maxSp);
// Bar percentage trunc(taps * 100 / 200) against trunc(power * 100 / maxSp).
bool swordLands(int taps, int power, int maxSp);

// The whole timing game and its blow; the SP cost is already paid.
void shotgunSword(Battle& battle);
