/*
 * Runs one naval battle from loading to teardown. runNavalBattle clamps the enemy count and loads
 * every asset into a persistent NavalBattle. It then runs frames until ESC is held, no enemies
 * remain or the player's hull is gone. Afterwards it destroys every bitmap and sample, and returns
 * the hero block unless the player sank. The battle object is a function-local static, so
 * lastPlayerShip and lastEnemyShip can read the ship records after the battle ends.
 */
#include "naval_battle.h"

#include "battle.h"
#include "battle_clock.h"
#include "canvas_colours.h"
#include "data_files.h"
#include "key_wait.h"
#include "keys.h"
#include "loaders.h"
#include "naval_frame.h"
#include "pages.h"
#include "sailing.h"
#include "ship_strips.h"

#include <allegro.h>

#include <initializer_list>

namespace {
// Hooks that can be replaced: the fight started when boarding, and a callback run before every
// frame.
BoardingFight boardingFight = runBattle;
FrameObserver frameObserver = nullptr;

// The records outlive every battle (see lastPlayerShip).
NavalBattle& persistentBattle()
{
    // Constructed on first use and kept until the program exits.
    static NavalBattle battle;
    return battle;
}

BITMAP* picture(const char* path) { return loadBitmapOrDie(path); }
SAMPLE* sound(const char* path) { return loadSampleOrDie(path); }

void loadPictures(NavalPictures& pictures)
{
    pictures.ocean = picture(dataFiles::ocean);
    pictures.ship = picture(dataFiles::playerShip);
    pictures.enemyShip = picture(dataFiles::enemyShip);
    pictures.ball = picture(dataFiles::cannonball);
    pictures.splash = picture(dataFiles::splashPicture);
    pictures.explosion = picture(dataFiles::explosionPicture);
    pictures.damagedShip = picture(dataFiles::damagedShip);
    pictures.sunk = picture(dataFiles::sunkShip);
    pictures.boardingYes = picture(dataFiles::boardingYes);
    pictures.boardingNo = picture(dataFiles::boardingNo);
    pictures.dead = picture(dataFiles::defeatPicture);
    pictures.victory = picture(dataFiles::navalVictory);
    pictures.loadComplete = picture(dataFiles::navalLoadComplete);
}

void loadSounds(NavalSounds& sounds)
{
    sounds.music = sound(dataFiles::battleMusic);
    sounds.fire = sound(dataFiles::cannonSound);
    sounds.hit = sound(dataFiles::hitSound);
    sounds.splash = sound(dataFiles::splashSound);
    sounds.clang = sound(dataFiles::deflectSound);
    sounds.laugh = sound(dataFiles::defeatLaugh);
}

// Pages, canvas and save bitmaps; without them there is nothing to draw on.
void createBitmaps(NavalBattle& battle)
{
    // The canvas starts filled with sea green.
    battle.world.canvas = createPage(seaWidth, seaHeight, colourSea);
    battle.saves[0] = createPage(seaWidth, seaHeight);
    battle.saves[1] = createPage(seaWidth, seaHeight);
    if (!battle.world.canvas || !battle.saves[0] || !battle.saves[1]) endWithoutPages();
    createPagesOrDie(battle);
}

void blitToScreen(BITMAP* picture, int width, int height)
{
    if (screen && picture) blit(picture, screen, 0, 0, 0, 0, width, height);
}

void loadBattle(NavalBattle& battle, const ShipRecord* fleet, int enemies)
{
    NavalWorld& world = battle.world;
    world.pictures.logo = picture(dataFiles::navalLogo);
    // The logo stays on screen while the sounds, pictures and bitmaps load.
    blitToScreen(world.pictures.logo, world.pictures.logo->w, world.pictures.logo->h);
    battle.currentPage = 1;
    loadSounds(world.sounds);
    loadPictures(world.pictures);
    createBitmaps(battle);
    playSound(world.sounds.music, 160, true);
    startBattleTimers();
    world.enemyCount = enemies;
    setUpShips(world.player, world.enemies, fleet, enemies);
    // The frame loop ends once `remaining` reaches zero.
    battle.remaining = enemies;
    blitToScreen(world.pictures.logo, world.pictures.logo->w, world.pictures.logo->h);
    prerenderShips(world, world.pictures.ship, world.pictures.enemyShip, enemies);
    // The load-complete picture is drawn at the logo's size.
    blitToScreen(world.pictures.loadComplete, world.pictures.logo->w, world.pictures.logo->h);
    waitForKeyPress();
    // The canvas is cleared again before the first frame.
    clear_to_color(world.canvas, colourSea);
}

void destroyAll(NavalBattle& battle)
{
    NavalWorld& world = battle.world;
    NavalPictures& p = world.pictures;
    // Each bitmap that exists is destroyed, then the struct is reset so that no pointer to a freed
    // bitmap remains.
    for (BITMAP* bitmap : {p.logo, p.loadComplete, p.ocean, p.ship, p.enemyShip, p.ball, p.splash, p.explosion,
                           p.damagedShip, p.sunk, p.boardingYes, p.boardingNo, p.dead, p.victory})
        if (bitmap) destroy_bitmap(bitmap);
    p = NavalPictures();
    NavalSounds& s = world.sounds;
    for (SAMPLE* sample : {s.music, s.fire, s.hit, s.splash, s.clang, s.laugh}) {
        if (!sample) continue;
        // A sample is stopped before it is destroyed.
        stop_sample(sample);
        destroy_sample(sample);
    }
    s = NavalSounds();
    releaseStrips(world);
    for (BITMAP** bitmap : {&battle.pages[0], &battle.pages[1], &battle.saves[0], &battle.saves[1], &world.canvas}) {
        destroyPage(*bitmap);
        *bitmap = nullptr;
    }
    // page and shownPage are cleared along with the pages they pointed into.
    world.page = world.shownPage = nullptr;
}
}

void setBoardingFight(BoardingFight fight) { boardingFight = fight; }

void setFrameObserver(FrameObserver observer) { frameObserver = observer; }

void useBattleForBoarding() { boardingFight = runBattle; }

const ShipRecord& lastPlayerShip() { return persistentBattle().world.player; }

const ShipRecord& lastEnemyShip(int index) { return persistentBattle().world.enemies[index]; }

void resetNavalRecords()
{
    NavalWorld& world = persistentBattle().world;
    world.player = ShipRecord();
    for (ShipRecord& enemy : world.enemies) enemy = ShipRecord();
}

StatBlock* runNavalBattle(StatBlock* hero, const ShipRecord* fleet, int enemies)
{
    // Clamps the enemy count: 0 becomes 1, and any count above maxEnemies becomes maxEnemies.
    if (enemies < 1) enemies = 1;
    if (enemies > maxEnemies) enemies = maxEnemies;
    NavalBattle& battle = persistentBattle();
    battle.hero = hero;
    battle.fight = boardingFight;
    loadBattle(battle, fleet, enemies);
    while (!keyDown(KEY_ESC) && battle.remaining > 0 && battle.world.player.hull > 0) {
        waitFrameGate();
        // The observer sees the world before each frame runs.
        if (frameObserver) frameObserver(battle.world);
        runFrame(battle);
    }
    destroyAll(battle);
    // A player who leaves with ESC while the hull holds still counts as a survivor.
    return battle.world.player.hull <= 0 ? nullptr : battle.hero;
}
