/*
 * Defines the shared globals; frameClock takes the clock's value when static initialization runs.
 */
#include "globals.h"

#include "clock.h"

uint8_t debugMode = 0;
int screenWidth = 600;
int screenHeight = 480;
volatile uint32_t tickCounter = 0;
int64_t frameClock = clockMs();
