// Screen loops make at most 60 passes a second: at the end of a pass they wait
// for the next 1/60 s boundary of the game clock. Walking, animation and
// typing stay defined by their intervals and the clock; pacing only stops a
// loop from burning a whole core.
#pragma once

#include <cstdint>

constexpr int framesPerSecond = 60;

// The first 1/60 s boundary strictly after `nowMs` (boundaries fall on
// whole milliseconds rounded up from k * 1000 / 60).
int64_t nextFrameBoundary(int64_t nowMs);

// Yields until the next boundary (always at least 1 ms).
void waitNextFrame();
