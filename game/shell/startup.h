// Start-up of the game: the command line and Allegro's keyboard, 600 x 480 x
// 24 graphics, sound (falling back to none) and the 10 ms ticker, each step
// logged in debug mode.
#pragma once

// True when any argument, the program name included, is exactly "debug".
bool debugRequested(int argc, char** argv);

// Every start-up step in order. A fatal failure shows its two message boxes
// ("ERROR: ..." and "REPORT:  <allegro_error>") and gives false; a missing
// sound card and a failed ticker only warn.
bool startUp();

// startUp, ending the program with status 0 when it fails.
void initAllegro();

// Counts tickCounter up; runs on Allegro's timer thread every 10 ms.
void tickCallback();
