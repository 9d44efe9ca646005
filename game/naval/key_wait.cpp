/*
 * Waits for a fresh key press. It records which keys are held on entry, then polls each frame for
 * a buffered press or a key that goes from up to down.
 */
#include "key_wait.h"

#include "keys.h"
#include "pacing.h"

#include <allegro.h>

#include <bitset>

void waitForKeyPress()
{
    clearKeyBuffer();
    std::bitset<KEY_MAX> held;
    // Code 0 is skipped.
    for (int code = 1; code < KEY_MAX; ++code) held[code] = keyDown(code);
    for (;;) {
        // keypressed is asked only when a keyboard driver is installed.
        if (keyboard_driver && keypressed()) return;
        for (int code = 1; code < KEY_MAX; ++code) {
            bool down = keyDown(code);
            if (down && !held[code]) return;
            // Tracking releases lets a key that was held, released and pressed again during the
            // wait count as new.
            held[code] = down;
        }
        waitNextFrame();
    }
}
