// The play clock of the in-game menu: hours:minutes:seconds since the game
// was entered, plus the seconds carried over.
#pragma once

#include <cstdint>
#include <string>

struct GameState;

// Each part has at least two digits; hours may have three or more.
// 3725 -> "01:02:05". A negative total reads as 0.
std::string formatPlayTime(int64_t totalSeconds);

// (clockMs() - startClock) / 1000 + carriedSeconds, formatted.
std::string playTimeText(const GameState& game);
