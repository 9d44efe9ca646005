/*
 * Feeds scripted key events into Allegro's key[] array: script holds the pending events sorted by
 * time, and keyDown applies every event due by clockMs() before it reads key[], dropping the
 * applied ones from the front of the script.
 */
#include "keys.h"

#include "clock.h"

#include <allegro.h>

#include <algorithm>
#include <vector>

namespace {
struct KeyEvent {
    int64_t atMs;
    int code;
    bool down;
};

// Kept sorted by time; events of equal time stay in the order scripted.
std::vector<KeyEvent> script;
}

bool keyDown(int code)
{
    if (code <= 0 || code >= KEY_MAX) return false;
    applyScriptedKeys();
    if (keyboard_needs_poll()) poll_keyboard();
    return key[code] != 0;
}

void waitKeyRelease(int code)
{
    while (keyDown(code)) restMs(1);
}

void clearKeyBuffer() { clear_keybuf(); }

void scriptKeyEvent(int64_t atMs, int code, bool down)
{
    KeyEvent event{atMs, code, down};
    // upper_bound puts the new event after every event of the same time, so a down and an up
    // scripted at one instant are applied in that order and the up wins.
    auto later = std::upper_bound(script.begin(), script.end(), event,
                                  [](const KeyEvent& a, const KeyEvent& b) { return a.atMs < b.atMs; });
    script.insert(later, event);
}

void scriptKeyHold(int code, int64_t downAtMs, int64_t upAtMs)
{
    scriptKeyEvent(downAtMs, code, true);
    scriptKeyEvent(upAtMs, code, false);
}

void clearKeyScript()
{
    script.clear();
    for (int code = 0; code < KEY_MAX; ++code) key[code] = 0;
}

void applyScriptedKeys()
{
    if (script.empty()) return;
    int64_t now = clockMs();
    auto due = script.begin();
    for (; due != script.end() && due->atMs <= now; ++due)
        if (due->code > 0 && due->code < KEY_MAX) key[due->code] = due->down ? 1 : 0;
    script.erase(script.begin(), due);
}

int pendingScriptedKeys() { return static_cast<int>(script.size()); }
