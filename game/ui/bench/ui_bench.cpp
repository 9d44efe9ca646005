// Costs of the text window's per-frame work: the gradient of a coloured
// full-screen window (334 bands) and typing a full page at once.
#include "clock.h"
#include "headless.h"
#include "named_colours.h"
#include "pages.h"
#include "text_window.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <string>

// The window's top as the argument: 0 is a coloured full-screen window (334
// bands), 360 the 600 x 120 dialogue box.
static void BM_DrawFrame(benchmark::State& state)
{
    startHeadlessAllegro();
    BITMAP* page = createPage(600, 480);
    TextWindow window;
    window.setColour(0, 200, 255);
    window.setRect(0, static_cast<int>(state.range(0)), 600, 480);
    window.open(page, 0);
    for (auto _ : state) {
        window.drawFrame(page);
        benchmark::ClobberMemory();
    }
    destroyPage(page);
    state.SetLabel(state.range(0) == 0 ? "full-screen window" : "dialogue box");
}
BENCHMARK(BM_DrawFrame)->Arg(0)->Arg(360)->Unit(benchmark::kMicrosecond);

static void BM_TypeTextFullPage(benchmark::State& state)
{
    startHeadlessAllegro();
    BITMAP* page = createPage(600, 480);
    TextWindow window;
    window.setColour(0, 200, 255);
    window.setRect(0, 360, 600, 480);
    window.open(page, 0);
    std::string text;
    while (text.size() < 800) text += "The tide brings the marrow home, and every sailor knows it. ";
    for (auto _ : state) {
        window.revealed = 0;
        window.pageStart = 0;
        window.pageFull = 0;
        window.finished = 0;
        window.textX = 10;
        window.textY = 10;
        window.typeText(page, text.c_str(), colWhite, 0);
        benchmark::ClobberMemory();
    }
    destroyPage(page);
}
BENCHMARK(BM_TypeTextFullPage)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
