// renderFrame of the intro (600 x 280) and of the four 64 x 64 water tiles,
// once with the frame already decoded (the town draws every pass, several
// passes per video frame) and once reading a new frame from the file on
// every call.
#include <benchmark/benchmark.h>

#include <allegro.h>

#include <cstdio>
#include <string>
#include <vector>

#include "avi_player.h"
#include "avi_writer.h"
#include "clock.h"
#include "headless.h"

namespace {

// Each video is written at 15 frames per second with 22050 Hz 16-bit stereo sound. The pixel
// pattern shifts by 13 every frame, so consecutive frames differ.
std::string writeVideo(const std::string& name, int width, int height, int frames)
{
    std::string path = "/tmp/marrowtide-video-bench-" + name + ".avi";
    AviWriter writer;
    writer.open(path, width, height, 15, AviAudioFormat{22050, 16, 2});
    std::vector<uint8_t> rows(size_t(width) * height * 3);
    // This holds 22050 * 2 / 15 = 2940 values, which is 1470 stereo samples, one video frame's
    // worth of silence. addAudio is passed that sample count (sound.size() / 2).
    std::vector<int16_t> sound(22050 * 2 / 15);
    for (int i = 0; i < frames; i++) {
        for (size_t p = 0; p < rows.size(); p++) rows[p] = uint8_t(p * 7 + i * 13);
        writer.addFrame(rows.data());
        writer.addAudio(sound.data(), sound.size() / 2);
    }
    writer.close();
    return path;
}

// The constructor starts headless Allegro, writes all five videos and opens and starts a player
// for each one. The destructor deletes the files and the target bitmap.
struct Videos {
    AviPlayer intro;
    AviPlayer water[4];
    BITMAP* target = nullptr;
    std::vector<std::string> paths;

    Videos()
    {
        startHeadlessAllegro();
        // A 600 x 480 target holds the intro at y 100 and the water tiles in its top-left corner.
        target = create_bitmap(600, 480);
        clear_bitmap(target);
        paths.push_back(writeVideo("intro", 600, 280, 30));
        intro.open(paths.back().c_str());
        intro.start();
        for (int i = 0; i < 4; i++) {
            paths.push_back(writeVideo("water" + std::to_string(i), 64, 64, 30));
            water[i].open(paths.back().c_str());
            water[i].start();
        }
    }
    ~Videos()
    {
        for (const std::string& p : paths) std::remove(p.c_str());
        destroy_bitmap(target);
    }

    // `force` redraws on every call even when the frame is unchanged, so each iteration measures
    // drawing. When a video has run past its end, it is rewound and drawn once more.
    static void render(AviPlayer& player, BITMAP* target, int x, int y)
    {
        if (!player.renderFrame(target, x, y, true, false)) {
            player.rewind();
            player.renderFrame(target, x, y, true, false);
        }
    }
    void renderIntro() { render(intro, target, 0, 100); }
    void renderWater()
    {
        // The four tiles are placed in a 2 x 2 grid at (0,0), (64,0), (0,64) and (64,64).
        for (int i = 0; i < 4; i++) render(water[i], target, (i % 2) * 64, (i / 2) * 64);
    }
};

// Every call on a new frame: the virtual clock moves one frame (67 ms) on.
void nextFrame(bool decodeEachTime)
{
    // At 15 frames per second a frame lasts 66.7 ms, so 67 ms always reaches the next frame.
    // Without decoding the clock stays put and the player reuses the frame it already read.
    if (decodeEachTime) advanceVirtualClock(67);
}

void runBench(benchmark::State& state, bool intro, bool water)
{
    bool decode = state.range(0) != 0;
    // The virtual clock starts at 0 before the players start. Videos lives in its own scope, so
    // the players close and the files are deleted before the real clock is back.
    useVirtualClock(0);
    {
        Videos videos;
        for (auto _ : state) {
            nextFrame(decode);
            if (intro) videos.renderIntro();
            if (water) videos.renderWater();
        }
    }
    useRealClock();
}

void BM_RenderIntroFrame(benchmark::State& state) { runBench(state, true, false); }
void BM_RenderFourWaterTiles(benchmark::State& state) { runBench(state, false, true); }
void BM_RenderIntroAndWaterTiles(benchmark::State& state) { runBench(state, true, true); }

// Argument 0 measures drawing an already decoded frame, and argument 1 also reads a new frame each
// time.
BENCHMARK(BM_RenderIntroFrame)->ArgName("decode")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderFourWaterTiles)->ArgName("decode")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderIntroAndWaterTiles)->ArgName("decode")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
