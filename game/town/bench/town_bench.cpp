// The town's speed on the forged game data: composing and showing a frame of
// the root map and of the two crowded "Just for fun" maps, loading the root
// map, the player's walking speed and the processor used while standing.
// Runs from the build's run/ folder, where the forge writes "Game Data".
#include "avi_player.h"
#include "clock.h"
#include "data_files.h"
#include "game_state.h"
#include "globals.h"
#include "headless.h"
#include "keys.h"
#include "map_loader.h"
#include "pacing.h"
#include "sprite.h"
#include "system.h"
#include "town_draw.h"
#include "town_loop.h"
#include "town_map.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {
struct BenchTown {
    GameState game;
    Sprite player;
    WaterVideos water;
    bool loaded = false;

    BenchTown(const char* name, const std::string& directory)
    {
        game.town = new TownMap;
        game.player = &player;
        player.x = 300;
        player.y = 240;
        player.width = player.height = 30;
        player.animInterval = 250;
        player.stepInterval = 1;
        player.sheet = load_bitmap(dataFiles::heroSheet, nullptr);
        addPlayer(*game.town, &player);
        loaded = loadMap(*game.town, name, directory, dataFiles::bitmapsDir) == 0;
        if (!loaded) return;
        clear_bitmap(game.town->collision);
        draw_sprite(game.town->collision, game.town->maskPicture, 0, 0);
        for (int slot = 0; slot < 4; ++slot) {
            water.players[slot] = new AviPlayer;
            water.players[slot]->open(dataFiles::waterVideos[slot]);
            water.players[slot]->start();
        }
        createWaterTiles(water);
    }
    ~BenchTown()
    {
        destroyWaterTiles(water);
        for (AviPlayer* video : water.players) delete video;
        delete game.town;
        if (player.sheet) destroy_bitmap(player.sheet);
    }
};

void startHeadless()
{
    static bool started = false;
    if (started) return;
    started = true;
    startHeadlessAllegro();
    useHeadlessSystem();
    setGraphicsMode(600, 480);
}

void composeFrame(benchmark::State& state, const char* name, const std::string& directory)
{
    startHeadless();
    BenchTown town(name, directory);
    if (!town.loaded) {
        state.SkipWithError("the map does not load: build the game_data target first");
        return;
    }
    for (auto _ : state) {
        townPass(*town.game.town, town.game);
        drawTown(*town.game.town, town.water);
    }
    state.counters["figures"] = countNodes(town.game.town->figures);
}

void BM_TownFrameDavit(benchmark::State& state) { composeFrame(state, "Davit", dataFiles::portTownDir); }
// The crowded maps describe the root map: as the notice says, they are
// played by putting them in place of Davit.txt.
std::string asDavit(const char* file)
{
    std::string directory = std::string("/tmp/marrowtide-bench-") + file + "/";
    std::filesystem::create_directories(directory);
    std::filesystem::copy_file(std::string(dataFiles::root) + "/" + file, directory + "Davit.txt",
                               std::filesystem::copy_options::overwrite_existing);
    return directory;
}

void BM_TownFrameFun100(benchmark::State& state) { composeFrame(state, "Davit", asDavit("Fun.txt")); }
void BM_TownFrameFun500(benchmark::State& state) { composeFrame(state, "Davit", asDavit("Fun2.txt")); }

void BM_LoadDavit(benchmark::State& state)
{
    startHeadless();
    Sprite player;
    for (auto _ : state) {
        TownMap map;
        addPlayer(map, &player);
        if (loadMap(map, dataFiles::rootMapName, dataFiles::portTownDir, dataFiles::bitmapsDir) != 0)
            state.SkipWithError("Davit does not load");
    }
}

// Two seconds of the paced loop on the real clock, holding Right or nothing:
// the player's speed in pixels a second and the share of a core used.
void pacedSeconds(benchmark::State& state, bool walking)
{
    startHeadless();
    BenchTown town(dataFiles::rootMapName, dataFiles::portTownDir);
    if (!town.loaded) {
        state.SkipWithError("Davit does not load");
        return;
    }
    TownMap& map = *town.game.town;
    double speed = 0, coreShare = 0;
    for (auto _ : state) {
        key[KEY_RIGHT] = walking ? 1 : 0;
        int startX = town.player.x + map.cameraX;
        std::clock_t cpuStart = std::clock();
        int64_t start = clockMs();
        while (clockMs() - start < 2000) {
            townPass(map, town.game);
            if (map.redraw) drawTown(map, town.water);
            waitNextFrame();
        }
        double seconds = (clockMs() - start) / 1000.0;
        speed = (town.player.x + map.cameraX - startX) / seconds;
        coreShare = double(std::clock() - cpuStart) / CLOCKS_PER_SEC / seconds;
        key[KEY_RIGHT] = 0;
    }
    if (walking) state.counters["px_per_s"] = speed;
    state.counters["core_share"] = coreShare;
}

void BM_WalkingSpeed(benchmark::State& state) { pacedSeconds(state, true); }
void BM_StandingStill(benchmark::State& state) { pacedSeconds(state, false); }
}

BENCHMARK(BM_TownFrameDavit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownFrameFun100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownFrameFun500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDavit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkingSpeed)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandingStill)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (chdir(MARROWTIDE_RUN_DIR) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
