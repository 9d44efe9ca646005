/*
 * Turns a count of seconds into hours:minutes:seconds text, and works out the game's play time
 * from the clock. The play time is the whole seconds since startClock plus carriedSeconds, so it
 * keeps counting whether or not the menu is open.
 */
#include "play_time.h"

#include "clock.h"
#include "game_state.h"

#include <cstdio>

std::string formatPlayTime(int64_t totalSeconds)
{
    if (totalSeconds < 0) totalSeconds = 0;
    // Hours are not wrapped at 24. For example, 360000 seconds gives 100 hours, 0 minutes and 0
    // seconds, shown as "100:00:00".
    long long hours = totalSeconds / 3600;
    long long minutes = (totalSeconds - hours * 3600) / 60;
    long long seconds = totalSeconds - hours * 3600 - minutes * 60;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return text;
}

std::string playTimeText(const GameState& game)
{
    // The integer division drops any part second. For example, 2999 ms since startClock adds 2
    // seconds.
    int64_t total = (clockMs() - game.startClock) / 1000 + game.carriedSeconds;
    return formatPlayTime(total);
}
