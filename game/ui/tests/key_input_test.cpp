#include "clock.h"
#include "headless.h"
#include "key_input.h"
#include "keys.h"

#include <allegro.h>

using KeyInputTest = HeadlessTest;

TEST_F(KeyInputTest, APressWaitsForTheKeysRelease)
{
    scriptKeyHold(KEY_UP, 0, 40);
    EXPECT_TRUE(keyPressedOnce(KEY_UP));
    EXPECT_EQ(clockMs(), 40);
    EXPECT_FALSE(keyPressedOnce(KEY_UP));
}

TEST_F(KeyInputTest, EnterAnswersWithoutWaiting)
{
    scriptKeyHold(KEY_ENTER_PAD, 0, 40);
    EXPECT_TRUE(enterPressed());
    EXPECT_TRUE(enterPressed());
    EXPECT_EQ(clockMs(), 0);
}

TEST_F(KeyInputTest, ReadDigitKey)
{
    struct Case {
        std::vector<int> held;
        int digit;
    } cases[] = {
        {{}, 0},
        {{KEY_1}, 1},
        {{KEY_5_PAD}, 5},
        {{KEY_2, KEY_7}, 7},  // a later hit overrides an earlier
        {{KEY_8, KEY_9_PAD}, 9},
        {{KEY_6_PAD, KEY_3}, 3},  // waiting out the 3 loses the 6 let go meanwhile
        {{KEY_9}, 9},
        {{KEY_0}, 0},
    };
    for (const Case& c : cases) {
        int64_t start = clockMs();
        // Each key is held longer than the one before, so it is still down
        // when the press of the earlier one has been waited out.
        int64_t until = start;
        for (int code : c.held) scriptKeyHold(code, start, until += 10);
        EXPECT_EQ(readDigitKey(), c.digit) << "first key " << (c.held.empty() ? 0 : c.held[0]);
        clearKeyScript();
    }
}
