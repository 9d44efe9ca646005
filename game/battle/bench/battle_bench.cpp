// One battle frame (800 x 675 deck, four fighters, menu and panel, shown
// through the pages) and the processor share of a battle waiting for a key.
#include "battle_draw.h"
#include "battle_test_support.h"
#include "clock.h"
#include "hero_turn.h"
#include "keys.h"
#include "system.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

struct BenchBattle {
    BenchBattle()
    {
        startHeadlessAllegro();
        useHeadlessSystem();
        setGraphicsMode(battleWidth, battleHeight);
        writeBattleData();
        battle.hero = makeHero(newGameBlock());
        makeEnemies(battle.hero, 1);  // three pirates
        makePages(battle);
        battle.sounds.load();
    }
    ~BenchBattle()
    {
        releasePages(battle);
        releaseFighters(battle.hero);
        useRealSystem();
    }
    ScopedTempDirectory directory;
    Battle battle;
};

void BM_BattleFrame(benchmark::State& state)
{
    BenchBattle rig;
    Battle& battle = rig.battle;
    for (auto _ : state) {
        battle.breathFrame = (battle.breathFrame + 1) % breathFrameCount;
        drawScene(battle);
        drawCommandMenu(battle, commandAttack);
        drawCommandPointer(battle, commandAttack);
        drawStatusPanel(battle);
        showFrame(battle);
    }
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// The hero's command menu on the real clock for two seconds, then Enter on
// ITEM with an empty bag, which ends the turn without a fight.
void BM_WaitingForAKey(benchmark::State& state)
{
    BenchBattle rig;
    Battle& battle = rig.battle;
    battle.selection = commandItem;
    double share = 0;
    for (auto _ : state) {
        clearKeyScript();
        int64_t start = clockMs();
        scriptKeyHold(KEY_ENTER, start + 2000, start + 2050);
        double cpuBefore = processSeconds();
        heroTurn(battle);
        double wall = (clockMs() - start) / 1000.0;
        share = (processSeconds() - cpuBefore) / wall;
    }
    clearKeyScript();
    state.counters["core_share_percent"] = share * 100;
}
BENCHMARK(BM_WaitingForAKey)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
