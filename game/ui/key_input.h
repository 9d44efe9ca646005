// Keys pressed once: a key found down counts once, and the helper waits for
// its release so the next poll does not see the same press again. Enter is
// the exception: it clears the key buffer instead of waiting, so a held Enter
// keeps answering (the typewriter pages on it).
#pragma once

// True when the key (an Allegro KEY_ code) is down; waits for its release
// unless it is one of the Enter keys. The key buffer is cleared either way.
bool keyPressedOnce(int code);

// Main Enter or, failing that, the keypad's.
bool enterPressed();

// 1..9 for a digit key pressed now (main row or keypad), 0 for none. Every
// digit 1..8 is tested, main row first, so a later hit overrides an earlier;
// 9 on the main row is taken at once, the keypad's only without it.
int readDigitKey();
