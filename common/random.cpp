/*
 * A linear congruential generator keeps one file-wide state word. Each draw returns bits 16 to 30
 * of it, and the range helpers reject draws until one fits.
 */
#include "random.h"

#include <ctime>

namespace {
uint32_t state = 1;
}

void seedRandomWith(uint32_t seed) { state = seed; }

void seedRandom() { seedRandomWith(static_cast<uint32_t>(std::time(nullptr))); }

int randomNext()
{
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

int randomBetween(int a, int b)
{
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    // A range the generator can never reach would loop for ever.
    if (hi < 0 || lo > randomMax) return lo;
    // lo - 1 lies outside the range, so at least one draw is always made.
    int r = lo - 1;
    while (r < lo || r > hi) r = randomNext();
    return r;
}

int randomUpTo(int n)
{
    if (n < 0) return 0;
    int r = -1;
    while (r < 0 || r > n) r = randomNext();
    return r;
}
