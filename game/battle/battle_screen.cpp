/*
 * Handles the battle's double-buffered drawing and its timing. Frames are composed in the buffer,
 * copied onto the current page, and the page index flips with each show. breatheIfDue steps the
 * shared breath frame against the millisecond clock. holdFrames repeats a caller's draw callback
 * through showFrame until its time is up.
 */
#include "battle_screen.h"

#include "clock.h"
#include "pacing.h"
#include "pages.h"

#include <allegro.h>

namespace {
bool pagesFail = false;
constexpr int breathIntervalMs = 100;
}

void failBattlePagesForTesting(bool fail) { pagesFail = fail; }

bool makePages(Battle& battle)
{
    // With the seam set nothing is created, so the pages keep their prior pointers and the check
    // below fails for a fresh battle.
    if (!pagesFail) {
        battle.pages[0] = createPage(battleWidth, battleHeight);
        battle.pages[1] = createPage(battleWidth, battleHeight);
        battle.buffer = createPage(battleWidth, battleHeight);
    }
    battle.currentPage = 0;
    if (battle.pages[0] && battle.pages[1] && battle.buffer) return true;
    // Frees whichever of the three were made, so a partial failure leaves nothing behind.
    releasePages(battle);
    return false;
}

void releasePages(Battle& battle)
{
    destroyPage(battle.pages[0]);
    destroyPage(battle.pages[1]);
    destroyPage(battle.buffer);
    battle.pages[0] = battle.pages[1] = battle.buffer = nullptr;
}

void showFrame(Battle& battle)
{
    BITMAP* page = battle.pages[battle.currentPage];
    blit(battle.buffer, page, 0, 0, 0, 0, battleWidth, battleHeight);
    showPage(page);
    // The index alternates 0, 1, 0, ...; the page cleared here is the one the next frame is copied
    // onto.
    battle.currentPage = 1 - battle.currentPage;
    clear_bitmap(battle.pages[battle.currentPage]);
}

bool breatheIfDue(Battle& battle)
{
    int64_t now = clockMs();
    if (now - battle.lastBreath < breathIntervalMs) return false;
    battle.lastBreath = now;
    int next = battle.breathFrame + battle.breathStep;
    // At frame 7 with step 1 the next would be 8, so the step turns to -1 and the frame becomes 6;
    // at 0 with step -1 it turns back to 1.
    if (next < 0 || next >= breathFrameCount) {
        battle.breathStep = -battle.breathStep;
        next = battle.breathFrame + battle.breathStep;
    }
    battle.breathFrame = next;
    return true;
}

void holdFrames(Battle& battle, int ms, const std::function<void()>& draw)
{
    int64_t start = clockMs();
    while (clockMs() - start < ms) {
        draw();
        showFrame(battle);
        waitNextFrame();
    }
}

void waitUntil(int64_t atMs)
{
    int64_t now = clockMs();
    // A target already passed returns at once without resting.
    if (now < atMs) restMs(static_cast<int>(atMs - now));
}
