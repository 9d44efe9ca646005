#include "clock.h"

#include <chrono>
#include <thread>

namespace {
bool virtualInUse = false;
int64_t virtualNow = 0;
}

int64_t clockMs()
{
    if (virtualInUse) return virtualNow;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void restMs(int ms)
{
    if (ms < 1) ms = 1;
    if (virtualInUse) {
        virtualNow += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void useVirtualClock(int64_t startMs)
{
    virtualInUse = true;
    virtualNow = startMs;
}

void advanceVirtualClock(int64_t ms) { virtualNow += ms; }

void useRealClock() { virtualInUse = false; }

bool virtualClockInUse() { return virtualInUse; }
