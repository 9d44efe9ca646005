/*
 * Draws each frame of the naval battle on one of two pages and shows them in turn. runFrame covers
 * the page with the ocean, moves and steers the ships, fires, draws the collision canvas and the
 * ships, then checks boarding, touches and cannonballs, and shows the page before swapping the
 * two. Boarding runs inside that frame: handOver saves both pages into the battle's saves,
 * destroys them, runs the fight and then rebuilds the sea. The world's page pointers only follow
 * the battle's pages through choosePages, so each change to the pages is followed by a call to it.
 */
#include "naval_frame.h"

#include "battle_clock.h"
#include "canvas_colours.h"
#include "cannon_fire.h"
#include "collision_canvas.h"
#include "enemy_behaviour.h"
#include "key_wait.h"
#include "keys.h"
#include "messages.h"
#include "pages.h"
#include "prompts.h"
#include "sailing.h"
#include "sea_mode.h"
#include "ship_strips.h"
#include "system.h"

#include <allegro.h>

#include <cstdlib>

namespace {
// A missing picture gives 0, so a ship's hull points turn about its top-left corner.
int halfWidth(BITMAP* picture) { return picture ? picture->w / 2 : 0; }
int halfHeight(BITMAP* picture) { return picture ? picture->h / 2 : 0; }

// A 50-pixel green bar sits above the ship, and red covers it from hull / 2 onwards. For example,
// hull 60 paints red from x + 43 to x + 63, leaving 30 pixels green. A hull of 100 or more shows
// all green.
void drawHullBar(BITMAP* page, const ShipRecord& ship)
{
    int x = static_cast<int>(ship.x);
    int y = static_cast<int>(ship.y);
    rectfill(page, x + 13, y - 10, x + 63, y - 5, makecol(0, 128, 0));
    if (ship.hull > 0 && ship.hull < 100) rectfill(page, x + 13 + ship.hull / 2, y - 10, x + 63, y - 5, makecol(128, 0, 0));
}

// The heading goes through allegroAngle into Allegro's fixed-point angle; nothing is drawn without
// a picture.
void drawTurned(BITMAP* page, BITMAP* picture, const ShipRecord& ship)
{
    if (!picture) return;
    rotate_sprite(page, picture, static_cast<int>(ship.x), static_cast<int>(ship.y),
                  itofix(allegroAngle(static_cast<int>(ship.heading))));
}

// Only ships with a positive hull think and turn their points. The player's points are reset
// unrotated inside steerPlayer, so their rotation has to come after it.
void sailAndThink(NavalWorld& world)
{
    steerPlayer(world.player);
    for (int k = 0; k < world.enemyCount; ++k)
        if (world.enemies[k].hull > 0) enemyThink(world, world.enemies[k]);
    rotateHullPoints(world.player, halfWidth(world.pictures.ship), halfHeight(world.pictures.ship));
    for (int k = 0; k < world.enemyCount; ++k)
        if (world.enemies[k].hull > 0)
            rotateHullPoints(world.enemies[k], halfWidth(world.pictures.enemyShip),
                             halfHeight(world.pictures.enemyShip));
}

void fireAll(NavalWorld& world)
{
    // Each living enemy gets the half size of the player's picture, not its own.
    firePlayerGuns(world);
    for (int k = 0; k < world.enemyCount; ++k)
        if (world.enemies[k].hull > 0)
            enemyGunnery(world, world.enemies[k], halfWidth(world.pictures.ship), halfHeight(world.pictures.ship));
}

void copyWhole(BITMAP* from, BITMAP* to)
{
    // Copies only the source's size; a missing bitmap on either side copies nothing.
    if (from && to) blit(from, to, 0, 0, 0, 0, from->w, from->h);
}
}

void endWithoutPages()
{
    leaveGraphicsMode();
    // The message is shown again until Escape or Space is down, then the program exits with code
    // 15.
    do
        showMessage("Not enough video memory (need two 1024x768 pages and a 320x200 image)\n");
    while (!keyDown(KEY_ESC) && !keyDown(KEY_SPACE));
    std::exit(15);
}

void createPagesOrDie(NavalBattle& battle)
{
    battle.pages[0] = createPage(seaWidth, seaHeight);
    battle.pages[1] = createPage(seaWidth, seaHeight);
    // Both pages are created before the check, so a single failure is enough to end the program.
    if (!battle.pages[0] || !battle.pages[1]) endWithoutPages();
}

void choosePages(NavalBattle& battle)
{
    // currentPage is 0 or 1. Drawing goes to pages[currentPage], and the other page counts as the
    // one shown last.
    battle.world.page = battle.pages[battle.currentPage];
    battle.world.shownPage = battle.pages[1 - battle.currentPage];
}

// Enemies are drawn before the player so the player's ship lies on top. A boarded enemy shows the
// sunk picture, any other non-positive hull shows the damaged one, and a lost player ship draws
// nothing.
void drawShipsOnPage(NavalWorld& world)
{
    BITMAP* page = world.page;
    int enemyWidth = world.pictures.enemyShip ? world.pictures.enemyShip->w : 0;
    for (int k = 0; k < world.enemyCount; ++k) {
        const ShipRecord& enemy = world.enemies[k];
        if (enemy.hull > 0) drawHullBar(page, enemy);
        if (enemy.hull == hullBoarded)
            drawTurned(page, world.pictures.sunk, enemy);
        else if (enemy.hull <= 0)
            drawTurned(page, world.pictures.damagedShip, enemy);
        else
            drawStripFrame(page, world.strips.enemy, enemyWidth, enemy.heading, enemy.x, enemy.y);
    }
    const ShipRecord& player = world.player;
    if (player.hull <= 0) return;
    drawHullBar(page, player);
    drawStripFrame(page, world.strips.player, world.pictures.ship ? world.pictures.ship->w : 0, player.heading,
                   player.x, player.y);
}

void resolveTouches(NavalWorld& world)
{
    // Every enemy is made touchable again at the start of each frame.
    for (int k = 0; k < world.enemyCount; ++k) world.enemies[k].touchable = 1;
    for (int k = 0; k < world.enemyCount; ++k) {
        ShipRecord& enemy = world.enemies[k];
        if (enemy.hull <= 0 || enemy.touchable != 1) continue;
        // k + 1 is the enemy's ship index as shipAt counts it.
        int touched = touchedShip(world, k + 1, enemy);
        if (touched == colourUntouched) continue;
        // Only enemy k bounces. A touch on the player (0) marks nothing.
        if (touched > 0) world.enemies[touched - 1].touchable = 0;  // each pair once
        bounceShip(enemy);
    }
}

void boardingCheck(NavalBattle& battle)
{
    NavalWorld& world = battle.world;
    int touched = touchedShip(world, 0, world.player);
    // Index 0 is the player's own ship, so nothing below 1 can be boarded.
    if (touched == colourUntouched || touched < 1) return;
    // The check is at or below hullBoarded, so an enemy sunk by gunfire (for example hull -10) can
    // still be boarded.
    if (world.enemies[touched - 1].hull <= hullBoarded) return;  // already taken
    // A prompt shown at second 10 can appear again from second 18 onwards. The time is stamped
    // after a No as well.
    if (battleSeconds() - world.player.lastPrompt > 7) {
        if (boardingPrompt(world, 150, 450, 100, 200) == 0) handOver(battle, touched - 1);
        world.player.lastPrompt = battleSeconds();
    }
    bounceShip(world.player);
}

void handOver(NavalBattle& battle, int index)
{
    NavalWorld& world = battle.world;
    stopSound(world.sounds.music);
    // saves[0] keeps this frame's page and saves[1] the other one; with no save bitmap the copy is
    // skipped.
    copyWhole(battle.pages[battle.currentPage], battle.saves[0]);
    copyWhole(battle.pages[1 - battle.currentPage], battle.saves[1]);
    destroyPage(battle.pages[0]);
    destroyPage(battle.pages[1]);
    battle.pages[0] = battle.pages[1] = nullptr;
    // With both pages gone, this points the world at nullptr until the pages are rebuilt.
    choosePages(battle);

    ShipRecord& enemy = world.enemies[index];
    // Without a fight function the hero comes back unchanged and the boarding counts as won.
    battle.hero = battle.fight ? battle.fight(battle.hero, enemy.boardingLevel) : battle.hero;
    if (!battle.hero) world.player.hull = hullHeroLost;
    // The enemy is marked boarded even when the hero lost.
    enemy.hull = hullBoarded;
    if (world.player.hull != hullHeroLost) battle.remaining -= 1;

    restoreSeaMode();
    // The mode has to be set again before pages of the sea's size can be created.
    createPagesOrDie(battle);
    // On the last boarding the victory picture is stamped at (201, 101) on the saved drawing page.
    if (battle.remaining < 1 && world.pictures.victory && battle.saves[0])
        blit(world.pictures.victory, battle.saves[0], 0, 0, 201, 101, world.pictures.victory->w,
             world.pictures.victory->h);
    copyWhole(battle.saves[0], battle.pages[battle.currentPage]);
    copyWhole(battle.saves[1], battle.pages[1 - battle.currentPage]);
    choosePages(battle);
    // Stamping the time here keeps the prompt away for the next seven seconds.
    world.player.lastPrompt = battleSeconds();
    playSound(world.sounds.music, 230, true);
}

void runFrame(NavalBattle& battle)
{
    NavalWorld& world = battle.world;
    closeFrameGate();
    choosePages(battle);
    // The ocean covers the whole of last time's drawing on this page.
    if (world.pictures.ocean) blit(world.pictures.ocean, world.page, 0, 0, 0, 0, world.pictures.ocean->w, world.pictures.ocean->h);
    sailAndThink(world);
    fireAll(world);
    drawCanvas(world);
    drawShipsOnPage(world);
    // Boarding is checked after drawing so a prompt opens over this frame's ships.
    boardingCheck(battle);
    resolveTouches(world);
    // The index runs to enemyCount inclusive, because 0 is the player.
    for (int index = 0; index <= world.enemyCount; ++index) resolveBalls(world, index);
    // A player who lost the hero in a boarding fight is left out, so only a ship sunk by gunfire
    // gets the defeat prompt. It comes again on every frame for as long as this holds.
    if (world.player.hull < 1 && world.player.hull != hullHeroLost) {
        stopSound(world.sounds.music);
        defeatPrompt(world, 50, 550, 100, 300);
        clearKeyBuffer();
    }
    showPage(world.page);
    // Once no enemies remain, the victory frame stays on the screen until a key is pressed.
    if (battle.remaining < 1) waitForKeyPress();
    battle.currentPage = 1 - battle.currentPage;
}
