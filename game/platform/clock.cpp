/*
 * A game clock that reads steady_clock milliseconds or, for tests, a virtual count moved only by
 * hand. Each rest and each virtual advance applies the key script, so scripted keys follow the
 * clock.
 */
#include "clock.h"

#include "keys.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
bool virtualInUse = false;
int64_t virtualNow = 0;
int64_t virtualLimit = 0;

void moveVirtualClock(int64_t ms)
{
    virtualNow += ms;
    // A limit of 0 means no limit; passing a set limit aborts, which ends a test whose loop would
    // never finish.
    if (virtualLimit > 0 && virtualNow > virtualLimit) {
        std::fprintf(stderr, "virtual clock passed %lld ms: a loop never ended\n",
                     static_cast<long long>(virtualLimit));
        std::abort();
    }
}
}

int64_t clockMs()
{
    if (virtualInUse) return virtualNow;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void restMs(int ms)
{
    // At least 1 ms, so a polling loop always moves the virtual clock forward.
    if (ms < 1) ms = 1;
    if (virtualInUse)
        moveVirtualClock(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    applyScriptedKeys();
}

void useVirtualClock(int64_t startMs)
{
    virtualInUse = true;
    virtualNow = startMs;
}

void advanceVirtualClock(int64_t ms)
{
    moveVirtualClock(ms);
    applyScriptedKeys();
}

void useRealClock() { virtualInUse = false; }

bool virtualClockInUse() { return virtualInUse; }

void setVirtualClockLimit(int64_t limitMs) { virtualLimit = limitMs; }
