// One running battle: its fighters, sounds, pages and the little state the
// screens share (the breath frame of every fighter, the hero's command).
//
// A frame is drawn into `buffer`; showing it copies the buffer onto the
// current page, shows that page, then turns to the other page and clears it.
#pragma once

#include "battle_sounds.h"
#include "combatant.h"

#include <cstdint>
#include <functional>

struct BITMAP;

constexpr int battleWidth = 800;
constexpr int battleHeight = 675;

enum Command { commandAttack = 0, commandSpecial = 1, commandItem = 2, commandCount = 3 };

struct Battle {
    Combatant* hero = nullptr;
    BattleSounds sounds;
    BITMAP* pages[2] = {};
    int currentPage = 0;
    BITMAP* buffer = nullptr;
    int breathFrame = 0;  // 0..7 and back, shared by every fighter
    int breathStep = 1;
    int64_t lastBreath = 0;
    int selection = commandAttack;  // kept from one turn of the hero to the next
};

// Two pages and the drawing buffer, all screen sized; false (and nothing
// made) when any of them cannot be made.
bool makePages(Battle& battle);
void releasePages(Battle& battle);
void showFrame(Battle& battle);

// Test seam: makePages fails as if memory had run out.
void failBattlePagesForTesting(bool fail);

// The breath frame steps 0, 1, ..., 7, 6, ..., 0, ... every 100 ms; true when
// it stepped.
bool breatheIfDue(Battle& battle);

// Draws and shows frames for `ms` milliseconds at the game's frame pace;
// `draw` fills the buffer before every frame.
void holdFrames(Battle& battle, int ms, const std::function<void()>& draw);
// Yields until the clock reaches `atMs`.
void waitUntil(int64_t atMs);
