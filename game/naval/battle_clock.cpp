/*
 * Keeps the battle's timers as file-level state read from the game clock: a started flag, the
 * start time and the last tick at which the gate was closed. A tick is one frameTicksMs step since
 * the start, and the gate is open while the current tick is past the closed one.
 */
#include "battle_clock.h"

#include "clock.h"

namespace {
bool started = false;
int64_t startMs = 0;
int64_t lastFrameTick = -1;

int64_t currentTick() { return (clockMs() - startMs) / frameTicksMs; }
}

void startBattleTimers()
{
    if (started) return;
    started = true;
    startMs = clockMs();
    lastFrameTick = -1;
}

int battleSeconds()
{
    if (!started) return 0;
    return static_cast<int>((clockMs() - startMs) / 1000);
}

bool frameGateOpen() { return started && currentTick() > lastFrameTick; }

void closeFrameGate() { lastFrameTick = currentTick(); }

void waitFrameGate()
{
    while (!frameGateOpen()) {
        // The start of the next tick, waited for with at least 1 ms of rest.
        int64_t nextTickMs = startMs + (lastFrameTick + 1) * frameTicksMs;
        int64_t wait = nextTickMs - clockMs();
        restMs(wait > 0 ? static_cast<int>(wait) : 1);
    }
}

void resetBattleTimers()
{
    started = false;
    startMs = 0;
    lastFrameTick = -1;
}
