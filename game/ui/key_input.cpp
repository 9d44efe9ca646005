/*
 * Polls single key presses. keyPressedOnce waits out a release except for the Enter keys, and
 * readDigitKey runs it over both rows of digit keys.
 */
#include "key_input.h"

#include "keys.h"

#include <allegro.h>

bool keyPressedOnce(int code)
{
    bool pressed = keyDown(code);
    if (pressed && code != KEY_ENTER && code != KEY_ENTER_PAD) waitKeyRelease(code);
    clearKeyBuffer();
    return pressed;
}

bool enterPressed() { return keyPressedOnce(KEY_ENTER) || keyPressedOnce(KEY_ENTER_PAD); }

int readDigitKey()
{
    static const int mainRow[8] = {KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8};
    static const int keypad[8] = {KEY_1_PAD, KEY_2_PAD, KEY_3_PAD, KEY_4_PAD,
                                  KEY_5_PAD, KEY_6_PAD, KEY_7_PAD, KEY_8_PAD};
    int digit = 0;
    // Keys are tested one after another, and each may wait for its release, so a key let go during
    // such a wait is missed. With 6-pad held to 10 ms and 3 to 20 ms, waiting out the 3 loses the
    // 6.
    for (int i = 0; i < 8; ++i)
        if (keyPressedOnce(mainRow[i]) || keyPressedOnce(keypad[i])) digit = i + 1;
    if (keyPressedOnce(KEY_9)) return 9;
    if (keyPressedOnce(KEY_9_PAD)) return 9;
    return digit;
}
