/*
 * Brings Allegro up one step at a time, logging each step, and turns each fatal failure into two
 * message boxes and a false result through report and fail. Sound falls back to a silent driver,
 * and start-up only gives up on sound when that fallback fails too. A ticker failure is only
 * reported, and start-up still returns true. initAllegro wraps startUp for callers that would
 * rather end the program than handle the result.
 */
#include "startup.h"

#include "error_log.h"
#include "globals.h"
#include "messages.h"
#include "system.h"

#include <allegro.h>

#include <cstdlib>
#include <cstring>

namespace {
void report(const char* error)
{
    showMessage("%s", error);
    // allegro_error holds Allegro's text for the last failure, so the second box gives the
    // library's own reason for the step that just failed.
    showMessage("REPORT:  %s\n", allegro_error);
}

// Gives false so each fatal step can be written as a single return statement.
bool fail(const char* error)
{
    report(error);
    return false;
}

bool startSoundOrSilence()
{
    logReport("Installing Sound...");
    if (startSound()) return true;
    report("ERROR:  Failure to install sound.  Attempting to run without sound.\n");
    // Only when this silent fallback also fails does startUp treat sound as fatal.
    return startSilentSound();
}
}

bool debugRequested(int argc, char** argv)
{
    bool requested = false;
    // Every argument is scanned without stopping early, so a repeated "debug" changes nothing.
    for (int i = 0; i < argc; ++i)
        if (argv[i] && std::strcmp(argv[i], "debug") == 0) requested = true;
    return requested;
}

void tickCallback() { tickCounter = tickCounter + 1; }

bool startUp()
{
    logReport("Begin Allegro Init...");
    if (!startSystem()) return fail("ERROR:  Failed to initialize allegro library.  Terminating program.\n");
    logReport("Allegro Init Successful!");
    logReport("Installing keyboard...");
    if (!startKeyboard()) return fail("ERROR:  Failed to install keyboard.  Terminating program.\n");
    logReport("Keyboard Installed Successfully!");

    screenWidth = 600;
    screenHeight = 480;
    // Allegro takes the colour depth from set_color_depth when the mode is set, so it must come
    // before setGraphicsMode.
    set_color_depth(24);
    logReport("Initializeing GFX...");
    if (!setGraphicsMode(screenWidth, screenHeight)) {
        leaveGraphicsMode();
        return fail("ERROR:  Failure to init video mode!  Terminating program.\n");
    }
    // Text is drawn with the mask colour as its background: every text call
    // passes it (the _ex forms), so no global text mode is set here.
    logReport("GFX Initialized successfully!");

    if (!startSoundOrSilence()) return fail("ERROR:  Failed to install sound.  Terminating program.\n");
    logReport("Install sound successful!");
    logReport("Installing time handlers...");
    // The ticker fires every 10 ms, so tickCounter grows by about 100 a second.
    if (!startTicker(tickCallback, 10)) report("ERROR:  Time handler failed to install.  Attempting to run program.\n");
    logReport("Installing time handler successful!");
    return true;
}

void initAllegro()
{
    if (!startUp()) std::exit(0);
}
