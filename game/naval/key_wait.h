// "Wait until a key is pressed": a new press, not a key still held from
// before the wait (Allegro's key buffer, emptied at the start, only sees new
// presses, and the scripted keyboard of the tests only writes key[]).
#pragma once

// Empties the key buffer, then yields until a key goes down.
void waitForKeyPress();
