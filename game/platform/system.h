// Allegro's system, keyboard, graphics mode, sound and timer, as the game
// starts them. Each call reports success as a bool and leaves Allegro's own
// error text in allegro_error on failure.
//
// Test seam: useHeadlessSystem() replaces the machine with a double that runs
// under install_allegro(SYSTEM_NONE, ...): the graphics mode becomes a memory
// bitmap assigned to `screen`, the keyboard and timer calls only succeed, and
// chosen calls can be made to fail. Every call is written to a call log.
#pragma once

#include <string>
#include <vector>

bool startSystem();              // allegro_init
bool startKeyboard();            // install_keyboard

// A windowed 24-bit mode of the given size (the caller sets the colour depth).
bool setGraphicsMode(int width, int height);
// Back to text mode (GFX_TEXT): there is no screen afterwards.
void leaveGraphicsMode();

// Sound with the sound card (32 digital voices, MIDI as the driver likes).
bool startSound();
// The no-sound drivers: samples and audio streams play into nothing. The voice
// reservation is reset first, because the no-sound driver refuses to start
// while 32 voices are reserved.
bool startSilentSound();

// Calls `callback` every `periodMs` milliseconds on Allegro's timer thread.
bool startTicker(void (*callback)(), int periodMs);

struct HeadlessFaults {
    bool system = false;
    bool keyboard = false;
    bool graphics = false;
    bool sound = false;
    bool silentSound = false;
    bool ticker = false;
};

void useHeadlessSystem(const HeadlessFaults& faults = HeadlessFaults());
void useRealSystem();
bool headlessSystemInUse();
const std::vector<std::string>& systemCallLog();
void clearSystemCallLog();
