#include "pacing.h"

#include "clock.h"

int64_t nextFrameBoundary(int64_t nowMs)
{
    int64_t frame = nowMs * framesPerSecond / 1000 + 1;
    // frame * 1000 / 60 lies strictly after nowMs, so rounding it up does too.
    return (frame * 1000 + framesPerSecond - 1) / framesPerSecond;
}

void waitNextFrame()
{
    int64_t now = clockMs();
    restMs(static_cast<int>(nextFrameBoundary(now) - now));
}
