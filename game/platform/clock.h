// The game's one clock: every "clock value in milliseconds" of the game is a
// monotonic wall clock read here (the C library's clock() is processor time on
// Linux and stands still while the program sleeps). Tests switch it to a
// virtual clock that only moves when the code waits, so screen loops run
// headless and deterministically.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary start; never goes back.
int64_t clockMs();

// Gives the processor away for about `ms` milliseconds (at least 1). Under the
// virtual clock it advances the clock by `ms` instead of sleeping. Either way
// the scripted keyboard (keys.h) catches up with the new time afterwards.
void restMs(int ms);

// Test seam: from now on clockMs() returns a virtual time starting at `startMs`
// that moves only through restMs() and advanceVirtualClock().
void useVirtualClock(int64_t startMs);
void advanceVirtualClock(int64_t ms);
void useRealClock();
bool virtualClockInUse();

// Test guard: a loop that waits for a key the test never scripts would spin
// for ever under the virtual clock. Past `limitMs` of virtual time the program
// stops with a message naming the time. 0 turns the guard off (the default).
void setVirtualClockLimit(int64_t limitMs);
