// Keyboard reads. Every read of a key goes through keyDown() so that tests can
// script the keyboard: key downs and ups at given clock times, written into
// Allegro's key[] array whenever the code polls a key or waits (restMs).
// Code that reads key[] directly still sees scripted keys after any wait.
#pragma once

#include <cstdint>

// True while the key (an Allegro KEY_ code) is held.
bool keyDown(int code);

// Yields until the key is up. A polling loop only sees a key that is held
// across a poll, so "press once" means "seen down, then wait for release".
void waitKeyRelease(int code);

// Empties Allegro's key buffer (clear_keybuf).
void clearKeyBuffer();

// Test seam: the scripted keyboard. Events are applied in time order as the
// clock (clock.h) reaches them.
void scriptKeyEvent(int64_t atMs, int code, bool down);
// Holds a key from `downAtMs` until `upAtMs`.
void scriptKeyHold(int code, int64_t downAtMs, int64_t upAtMs);
// Drops all scripted events and releases every key in key[].
void clearKeyScript();
// Writes every event that is due by clockMs() into key[].
void applyScriptedKeys();
// Events not yet applied.
int pendingScriptedKeys();
