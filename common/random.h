// The project's own 15-bit generator. The game's draws (rejection sampling,
// value % n) assume rand() yields 0..32767, which glibc's does not; every
// "rand()" of the game and the editor means randomNext().
#pragma once

#include <cstdint>

constexpr int randomMax = 32767;

// Seeds with the current time in seconds.
void seedRandom();
// Seeds with a given value (tests, reproducible runs).
void seedRandomWith(uint32_t seed);
// The next value, 0..32767.
int randomNext();

// A value between the smaller and the larger of a and b, both included.
// Draws are rejected until one falls in range, as the game always did; both
// bounds must lie within 0..32767.
int randomBetween(int a, int b);
// A value from 0 to n, both included (n within 0..32767).
int randomUpTo(int n);
