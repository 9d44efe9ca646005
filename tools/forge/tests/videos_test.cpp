// The videos open and play through with the game's own reader and player.
#include "avi_file_set.h"
#include "avi_player.h"
#include "clock.h"
#include "data_files.h"
#include "headless.h"
#include "tree_paths.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Played {
    // Sizes, duration and frame count come from the video stream; audioSeconds stays 0 without an
    // audio stream.
    int width = 0, height = 0, durationMs = 0, frames = 0;
    double audioSeconds = 0;
};

Played playThrough(const std::string& gamePath)
{
    Played p;
    AviFileSet set;
    EXPECT_TRUE(set.openAvi(inRun(gamePath).c_str())) << gamePath;
    EXPECT_EQ(set.getVideoCount(), 1u) << gamePath;
    // Without a video stream, or if it fails to open, every measure stays 0.
    if (set.getVideoCount() == 0 || !set.openVideo(0)) return p;
    p.width = set.getVideoFormat(0)->biWidth;
    // DIB height is negative for top-down frames, so its absolute value is taken.
    p.height = std::abs(set.getVideoFormat(0)->biHeight);
    p.durationMs = set.getDuration(0);
    // The video is sampled every 20 ms up to its duration, and every sample must yield a frame.
    // The loop stops at the first gap.
    for (int ms = 0; ms < p.durationMs; ms += 20) {
        const DibFrame* frame = set.frameForTime(0, ms);
        EXPECT_NE(frame, nullptr) << gamePath << " at " << ms << " ms";
        if (frame == nullptr) break;
    }
    // The frame index at the last millisecond plus one gives the count. Example: 10 frames over
    // 1000 ms gives index 9 at 999 ms, so 10 frames.
    p.frames = set.frameAtTime(0, p.durationMs - 1) + 1;
    if (set.getAudioCount() > 0) {
        const WaveFormatEx* format = set.getAudioFormat(0);
        int32_t bytes = 0, samples = 0, total = 0;
        std::vector<uint8_t> buffer(65536);
        while (set.readAudio(0, total, 16384, buffer.data(), int32_t(buffer.size()), &bytes, &samples) && samples > 0) total += samples;
        p.audioSeconds = double(total) / format->nSamplesPerSec;
    }
    return p;
}

TEST(Videos, SplashRunsThreeToFiveSecondsWithSound)
{
    Played p = playThrough(dataFiles::splashVideo);
    EXPECT_EQ(p.width, 600);
    EXPECT_EQ(p.height, 480);
    EXPECT_GE(p.durationMs, 3000);
    EXPECT_LE(p.durationMs, 5000);
    EXPECT_GT(p.audioSeconds, 2.5);
}

TEST(Videos, IntroFitsUnderTheTitleMenuAndItsMusicLoopsWithIt)
{
    Played p = playThrough(dataFiles::introVideo);
    EXPECT_EQ(p.width, 600);
    // Drawn at y 100, the video's bottom edge must not pass y 390.
    EXPECT_LE(100 + p.height, 390) << "drawn at (0, 100) above the menu's first line";
    // The sound must last within 40 ms of the picture's duration.
    EXPECT_NEAR(p.audioSeconds * 1000, p.durationMs, 40) << "sound and picture loop together";
}

TEST(Videos, WaterTilesMeetWithoutSeamsInTheirBlock)
{
    startHeadlessAllegro();
    // Lay the four tiles out as the town does and compare the colour steps
    // across the tile edges (and across the block's own wrap) with the steps
    // inside a tile.
    BITMAP* block = create_bitmap_ex(24, 128, 128);
    for (int slot = 0; slot < 4; ++slot) {
        Played p = playThrough(dataFiles::waterVideos[slot]);
        EXPECT_EQ(p.width, 64);
        EXPECT_EQ(p.height, 64);
        EXPECT_GE(p.frames, 8) << "the water moves";
        AviPlayer player;
        ASSERT_EQ(player.open(inRun(dataFiles::waterVideos[slot]).c_str()), 0);
        player.setAudioEnabled(false);
        // The virtual clock held at 0 makes each player render its first frame. Slot 0 goes top
        // left, 1 top right, 2 bottom left and 3 bottom right.
        useVirtualClock(0);
        player.start();
        EXPECT_TRUE(player.renderFrame(block, (slot % 2) * 64, (slot / 2) * 64, true, false));
        useRealClock();
        player.stop();
        player.close();
    }
    auto step = [&](int x0, int y0, int x1, int y1) {
        // Coordinates wrap at 128, so column 128 compares the block's right edge with its left
        // edge, as happens when blocks repeat.
        int a = getpixel(block, x0 % 128, y0 % 128), b = getpixel(block, x1 % 128, y1 % 128);
        return std::abs(getr24(a) - getr24(b)) + std::abs(getg24(a) - getg24(b)) + std::abs(getb24(a) - getb24(b));
    };
    double inside = 0, seams = 0;
    for (int y = 0; y < 128; ++y) {
        // Columns 30/31 and 94/95 sit inside tiles; 63/64 and 127/128 are the seams. The loop
        // below does the same for rows.
        inside += step(30, y, 31, y) + step(94, y, 95, y);
        seams += step(63, y, 64, y) + step(127, y, 128, y);
    }
    for (int x = 0; x < 128; ++x) {
        inside += step(x, 30, x, 31) + step(x, 94, x, 95);
        seams += step(x, 63, x, 64) + step(x, 127, x, 128);
    }
    // The seam steps may be up to twice the inside steps, plus 500 of slack.
    EXPECT_LT(seams, inside * 2 + 500) << "seams " << seams << " inside " << inside;
    destroy_bitmap(block);
}

TEST(Videos, PlayerReachesTheEndOfEveryVideo)
{
    startHeadlessAllegro();
    const char* videos[] = {dataFiles::splashVideo, dataFiles::introVideo, dataFiles::waterVideos[0]};
    for (const char* file : videos) {
        AviPlayer player;
        ASSERT_EQ(player.open(inRun(file).c_str()), 0) << file;
        player.setAudioEnabled(false);
        BITMAP* target = create_bitmap_ex(24, player.videoWidth(), player.videoHeight());
        useVirtualClock(0);
        player.start();
        int shown = 0;
        // Each frame advances the virtual clock 50 ms until renderFrame returns false. The 10000
        // cap is 500 s of virtual time and stops a video that never ends.
        while (player.renderFrame(target, 0, 0, false, false) && shown < 10000) {
            ++shown;
            advanceVirtualClock(50);
        }
        useRealClock();
        EXPECT_GT(shown, 1) << file;
        EXPECT_LT(shown, 10000) << file << " never ends";
        // The player is rewound before being stopped and closed.
        player.rewind();
        player.stop();
        player.close();
        destroy_bitmap(target);
    }
}

}  // namespace
