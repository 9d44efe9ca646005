// Process-wide state of the game that every screen reads.
#pragma once

#include <cstdint>

// 1 when the program was started with the argument "debug": start-up steps
// go to the error report log.
extern uint8_t debugMode;
// The game's mode and the size of every full-screen buffer.
extern int screenWidth;
extern int screenHeight;
// Counted up every 10 ms by the ticker installed at start-up.
extern volatile uint32_t tickCounter;
// The clock value a screen loop took last (splash, town); loops compare it
// with their own remembered times.
extern int64_t frameClock;
