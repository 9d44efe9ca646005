#include "splash.h"

#include "avi_player.h"
#include "clock.h"
#include "globals.h"
#include "keys.h"
#include "named_colours.h"
#include "pacing.h"
#include "pages.h"
#include "data_files.h"

#include <allegro.h>

namespace {
// Frames are drawn every pass, but the screen takes a new one only every
// 50 ms: the splash has no need of more.
constexpr int64_t showEveryMs = 50;
}

void playSplashVideo()
{
    AviPlayer player;
    if (openOrReport(player, dataFiles::splashVideo) != 0) return;
    BITMAP* buffer = createPage(screenWidth, screenHeight, colBlack);
    player.start();
    int64_t lastShown = 0;
    while (!keyDown(KEY_ESC)) {
        if (!player.renderFrame(buffer, 0, 0, true, false)) break;
        frameClock = clockMs();
        if (frameClock - lastShown > showEveryMs) {
            lastShown = clockMs();
            showPageMasked(buffer);
        }
        waitNextFrame();
    }
    destroyPage(buffer);
    player.stop();
    player.close();
}
