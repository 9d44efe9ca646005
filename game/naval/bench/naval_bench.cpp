// Figures for the naval battle: building every strip of a nine-ship battle,
// one frame with nine enemies and every ball in flight, and the processor
// share of the wait at the load-complete picture.
#include "battle_clock.h"
#include "clock.h"
#include "heading.h"
#include "key_wait.h"
#include "keys.h"
#include "naval_fixture.h"
#include "naval_frame.h"
#include "pages.h"
#include "sailing.h"
#include "ship_strips.h"
#include "system.h"

#include <allegro.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <ctime>

namespace {
// Every benchmark calls this first, to get a headless machine with a screen the size of the sea.
void startMachine()
{
    startHeadlessAllegro();
    useHeadlessSystem();
    setGraphicsMode(seaWidth, seaHeight);
}

// maxEnemies + 1 default ships are made, so the setUpShips call with maxEnemies has a record for
// each ship.
void placeNineShips(NavalWorld& world)
{
    ShipRecord fleet[maxEnemies + 1];
    for (ShipRecord& ship : fleet) ship = defaultShip();
    world.enemyCount = maxEnemies;
    setUpShips(world.player, world.enemies, fleet, maxEnemies);
}

void BM_BuildStripsNineShips(benchmark::State& state)
{
    startMachine();
    NavalWorld world;
    world.pictures.ship = makeShipPicture(makecol(120, 70, 20));
    world.pictures.enemyShip = makeShipPicture(makecol(90, 90, 140));
    placeNineShips(world);
    // Only building the strips is timed. Freeing them is paused, so each timed pass builds from
    // nothing.
    for (auto _ : state) {
        prerenderShips(world, world.pictures.ship, world.pictures.enemyShip, maxEnemies);
        state.PauseTiming();
        releaseStrips(world);
        state.ResumeTiming();
    }
    destroy_bitmap(world.pictures.ship);
    destroy_bitmap(world.pictures.enemyShip);
}
BENCHMARK(BM_BuildStripsNineShips)->Unit(benchmark::kMillisecond);

// Every ball of every ship flies, armed, inside the sea.
void armAllBalls(NavalWorld& world)
{
    // The inclusive bound covers enemyCount + 1 ships through shipAt.
    for (int index = 0; index <= world.enemyCount; ++index) {
        ShipRecord& ship = shipAt(world, index);
        ship.hull = 100;
        ship.leftInFlight = ship.rightInFlight = 0;
        for (int slot = 0; slot < ballSlots; ++slot) {
            Cannonball& ball = ship.balls[slot];
            ball = Cannonball();
            ball.active = 1;
            // Even slots fire from the left and odd slots from the right, and each ship's flight
            // counters are raised to match.
            bool left = slot % 2 == 0;
            ball.fromLeft = left ? 1 : 0;
            ball.fromRight = left ? 0 : 1;
            (left ? ship.leftInFlight : ship.rightInFlight) += 1;
            // Each ship's balls are spread apart: ship 2, slot 3 is at (160, 165) with an angle of
            // 120.
            ball.x = 40 + 60 * index;
            ball.y = 30 + 45 * slot;
            ball.angle = 90 + 10 * slot;
            ball.age = 20;
        }
    }
}

void BM_FrameNineEnemiesEveryBallInFlight(benchmark::State& state)
{
    startMachine();
    // The virtual clock starts at 0, so the frame gate opens only when the loop advances the
    // clock.
    useVirtualClock(0);
    startBattleTimers();
    fillTables();
    NavalBattle battle;
    NavalWorld& world = battle.world;
    world.pictures.ship = makeShipPicture(makecol(120, 70, 20));
    world.pictures.enemyShip = makeShipPicture(makecol(90, 90, 140));
    world.pictures.ocean = createPage(seaWidth, seaHeight, makecol(20, 60, 160));
    world.pictures.ball = makeSolidPicture(5, makecol(40, 40, 60));
    world.pictures.splash = makeSolidPicture(8, makecol(200, 220, 255));
    world.pictures.explosion = makeSolidPicture(8, makecol(255, 160, 0));
    world.pictures.damagedShip = makeShipPicture(makecol(60, 40, 20));
    world.pictures.sunk = makeShipPicture(makecol(30, 30, 30));
    placeNineShips(world);
    prerenderShips(world, world.pictures.ship, world.pictures.enemyShip, maxEnemies);
    world.canvas = createPage(seaWidth, seaHeight);
    battle.pages[0] = createPage(seaWidth, seaHeight);
    battle.pages[1] = createPage(seaWidth, seaHeight);
    battle.remaining = maxEnemies;
    for (auto _ : state) {
        // The balls are rearmed outside the timing, so every timed frame starts with each ball in
        // flight.
        state.PauseTiming();
        armAllBalls(world);
        world.player.lastPrompt = battleSeconds();  // no prompt waits for Enter
        // One tick of clock makes the frame gate open for runFrame.
        advanceVirtualClock(frameTicksMs);
        state.ResumeTiming();
        runFrame(battle);
    }
    releaseStrips(world);
    NavalPictures& p = world.pictures;
    for (BITMAP* bitmap : {p.ship, p.enemyShip, p.ocean, p.ball, p.splash, p.explosion, p.damagedShip, p.sunk,
                           world.canvas, battle.pages[0], battle.pages[1]})
        destroy_bitmap(bitmap);
    // The timers are file-level state that startBattleTimers never restarts, so they are reset
    // here and the real clock is restored for the next benchmark.
    resetBattleTimers();
    useRealClock();
}
BENCHMARK(BM_FrameNineEnemiesEveryBallInFlight)->Unit(benchmark::kMicrosecond);

// User and system processor time of this process, in seconds.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The load-complete picture waits a real second for a key.
void BM_LoadCompleteWaitProcessorShare(benchmark::State& state)
{
    startMachine();
    useRealClock();
    double share = 0;
    for (auto _ : state) {
        clearKeyScript();
        int64_t start = clockMs();
        // Space is held from one second after the start until 1.1 s, so waitForKeyPress spends
        // about a second waiting.
        scriptKeyHold(KEY_SPACE, start + 1000, start + 1100);
        double busyBefore = processorSeconds();
        waitForKeyPress();
        double wall = (clockMs() - start) / 1000.0;
        // Busy processor seconds over wall seconds: for example, 0.02 s used over 1.0 s gives
        // 0.02, reported as 2 percent. Only the last pass's share is kept.
        share = (processorSeconds() - busyBefore) / wall;
    }
    clearKeyScript();
    state.counters["core_share_percent"] = share * 100;
}
// Two passes are enough, as each one waits a real second.
BENCHMARK(BM_LoadCompleteWaitProcessorShare)->Iterations(2)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
