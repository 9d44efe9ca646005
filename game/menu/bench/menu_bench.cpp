// Figures for the in-game menu: drawing the whole frame, drawing the pages
// that show the most, and the processor share of a menu that waits for a key.
#include "character.h"
#include "clock.h"
#include "game_state.h"
#include "headless.h"
#include "item_bag.h"
#include "keys.h"
#include "menu.h"
#include "menu_pages.h"
#include "menu_test_support.h"
#include "system.h"
#include "text_window.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

namespace {
void startScreen()
{
    startHeadlessAllegro();
    useHeadlessSystem();
    setGraphicsMode(600, 480);
}

struct OpenFrame {
    GameState game;
    OpenFrame()
    {
        startScreen();
        fillGame(game, {"Tonic", "Tonic", "Hi-Tonic", "Elixir", "Steroids", "Rum"});
        buildMenuFrame(game);
    }
    ~OpenFrame()
    {
        releaseMenuFrame(game);
        releaseParty(game.party);
        releaseItems(game.items);
    }
};

// A whole menu frame: the four windows with their gradients, borders and
// texts, and the canvas onto the screen (as after the System page).
void BM_MenuFrameDraw(benchmark::State& state)
{
    OpenFrame frame;
    for (auto _ : state) redrawMenuFrame(frame.game);
}
BENCHMARK(BM_MenuFrameDraw)->Unit(benchmark::kMillisecond);

// Opening the menu up to its first picture: four windows made, opened and
// labelled, the money box filled, the canvas shown; then released.
void BM_MenuOpenToFirstFrame(benchmark::State& state)
{
    startScreen();
    GameState game;
    fillGame(game, {"Tonic"});
    for (auto _ : state) {
        buildMenuFrame(game);
        for (TextWindow* window : game.menuWindows) window->redraw = 1;
        drawChangedWindows(game, 30);
        showMenuCanvas(game);
        releaseMenuFrame(game);
    }
    releaseParty(game.party);
    releaseItems(game.items);
}
BENCHMARK(BM_MenuOpenToFirstFrame)->Unit(benchmark::kMillisecond);

// A move of the selection: the page list's labels and the canvas.
void BM_PageListRedraw(benchmark::State& state)
{
    OpenFrame frame;
    TextWindow& list = *frame.game.menuWindows[menuListWindow];
    for (auto _ : state) {
        list.redraw = 1;
        drawChangedWindows(frame.game, 30);
        showMenuCanvas(frame.game);
    }
}
BENCHMARK(BM_PageListRedraw)->Unit(benchmark::kMillisecond);

void BM_StatusPageDraw(benchmark::State& state)
{
    OpenFrame frame;
    for (auto _ : state) {
        drawStatusPage(frame.game);
        showMenuCanvas(frame.game);
    }
}
BENCHMARK(BM_StatusPageDraw)->Unit(benchmark::kMillisecond);

void BM_ItemsPageDraw(benchmark::State& state)
{
    OpenFrame frame;
    for (auto _ : state) {
        drawItemsPage(frame.game);
        showMenuCanvas(frame.game);
    }
}
BENCHMARK(BM_ItemsPageDraw)->Unit(benchmark::kMillisecond);

// The menu open on the real clock for two seconds with no key pressed:
// cpu_share is processor time over wall time.
void BM_MenuWaitingForAKey(benchmark::State& state)
{
    startScreen();
    useRealClock();
    GameState game;
    for (auto _ : state) {
        clearKeyScript();
        int64_t start = clockMs();
        scriptKeyHold(KEY_ESC, start + 2000, start + 2050);
        std::clock_t cpuStart = std::clock();
        openMenu(&game);
        double cpuMs = 1000.0 * (std::clock() - cpuStart) / CLOCKS_PER_SEC;
        double wallMs = static_cast<double>(clockMs() - start);
        state.counters["cpu_share"] = cpuMs / wallMs;
    }
}
BENCHMARK(BM_MenuWaitingForAKey)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_MAIN();
