/*
 * Shows a battle's closing screens: each loads its pictures and sound, plays the sound, draws into
 * the battle buffer, waits for Enter and its release, then frees what it loaded.
 */
#include "fight.h"

#include "battle_draw.h"
#include "battle_sounds.h"
#include "data_files.h"
#include "loaders.h"
#include "clock.h"
#include "keys.h"
#include "named_colours.h"
#include "pacing.h"

#include <allegro.h>

#include <algorithm>

namespace {
constexpr int victoryPictureCount = 5;
constexpr int victoryPictureMs = 66;
constexpr int defeatPauseMs = 5000;

// The closing frame stays up until Enter; its release is waited for, so the
// screen the battle returns to does not take the same press.
void holdUntilEnter(Battle& battle)
{
    while (!keyDown(KEY_ENTER)) {
        showFrame(battle);
        waitNextFrame();
    }
    waitKeyRelease(KEY_ENTER);
}

void releaseSound(SAMPLE* sound)
{
    // Stopped before it is destroyed, since the sound may still be playing.
    stop_sample(sound);
    destroy_sample(sound);
}
}

void showVictory(Battle& battle)
{
    SAMPLE* laugh = loadSampleOrDie(dataFiles::victorySound);
    BITMAP* pictures[victoryPictureCount];
    for (int i = 0; i < victoryPictureCount; ++i) pictures[i] = loadBitmapOrDie(dataFiles::victoryLayers[i]);
    playOnce(laugh);
    drawScene(battle);
    int64_t start = clockMs();
    for (int laid = 0; laid < victoryPictureCount;) {
        // Layers fall due one per 66 ms and stay laid: 150 ms in, due = min(5, 1 + 150 / 66) = 3,
        // so the first three are drawn.
        int due = std::min<int64_t>(victoryPictureCount, 1 + (clockMs() - start) / victoryPictureMs);
        for (; laid < due; ++laid) draw_sprite(battle.buffer, pictures[laid], 0, 0);
        showFrame(battle);
        waitNextFrame();
    }
    drawText(battle.buffer, "PRESS ENTER TO QUIT", 320, 410, colWhite);
    holdUntilEnter(battle);
    for (BITMAP* picture : pictures) destroy_bitmap(picture);
    releaseSound(laugh);
}

void showDefeat(Battle& battle)
{
    BITMAP* picture = loadBitmapOrDie(dataFiles::youAreDead);
    SAMPLE* laugh = loadSampleOrDie(dataFiles::defeatSound);
    blit(picture, battle.buffer, 0, 0, 0, 0, picture->w, picture->h);
    showFrame(battle);
    playOnce(laugh);
    // The defeat picture stays alone for five seconds before the prompt is drawn.
    waitUntil(clockMs() + defeatPauseMs);
    drawText(battle.buffer, "PRESS ENTER TO QUIT", 320, 340, colBlack);
    holdUntilEnter(battle);
    destroy_bitmap(picture);
    releaseSound(laugh);
}
