// The naval battle's two timers: a frame gate that opens 62.5 times a second
// and a count of battle seconds. They are read from the game clock rather
// than counted by timer callbacks, so a test's virtual clock drives them and
// a wait for the gate yields the processor. Like timers that are installed
// once and never removed, the count of seconds runs on across battles.
#pragma once

#include <cstdint>

constexpr int frameTicksMs = 16;  // 62.5 frames a second

// Starts both timers on the first call; later calls change nothing.
void startBattleTimers();

// Whole seconds since the timers started (0 before).
int battleSeconds();

// True when the frame timer has ticked since the last closeFrameGate().
bool frameGateOpen();
void closeFrameGate();
// Yields until the gate is open.
void waitFrameGate();

// Test seam: forget the start, so a test's virtual clock can begin anew.
void resetBattleTimers();
