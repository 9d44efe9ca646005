/*
 * Runs a town map. runTown opens the four water videos, draws the mask into the collision bitmap,
 * then repeats townPass followed by the pacing wait until the game quits or the map is left. Each
 * pass reads Enter and the colour keys, moves and animates every figure, advances any conversation
 * or scene for the addressed figure, redraws when something changed, and opens the menu on Esc.
 * Node keys hold each figure's feet y for drawing order, and the player stays in screen
 * coordinates while scrollView moves the camera. A nested runTown for an entered map saves the
 * file-wide water pointer and restores it when it returns.
 */
#include "town_loop.h"

#include "avi_player.h"
#include "clock.h"
#include "data_files.h"
#include "dialogue.h"
#include "engine.h"
#include "figures.h"
#include "game_state.h"
#include "globals.h"
#include "key_input.h"
#include "keys.h"
#include "named_colours.h"
#include "pacing.h"
#include "scenes.h"
#include "story.h"
#include "town_draw.h"
#include "town_map.h"
#include "town_services.h"

#include <allegro.h>

#include <cmath>

namespace {
// The water of the map being drawn; one set per running loop (nested maps
// have their own while the outer loop waits).
WaterVideos* currentWater = nullptr;

// Each player is created before it is opened, so on failure closeWater finds every one made so
// far; the videos start only after all four have opened.
bool openWater(WaterVideos& water)
{
    for (int slot = 0; slot < 4; ++slot) {
        water.players[slot] = new AviPlayer;
        if (openOrReport(*water.players[slot], dataFiles::waterVideos[slot]) != 0) return false;
    }
    for (AviPlayer* player : water.players) player->start();
    createWaterTiles(water);
    return true;
}

void closeWater(WaterVideos& water)
{
    destroyWaterTiles(water);
    for (AviPlayer*& player : water.players) {
        if (player) {
            player->stop();
            player->close();
        }
        // Null slots reach delete as well, which does nothing for null.
        delete player;
        player = nullptr;
    }
}

void holdWithin(int& value, int change, int low, int high)
{
    // Example: red 254 raised by 1 becomes 255; raised again it goes to 256 and is clamped back to
    // 255.
    value += change;
    if (value < low) value = low;
    if (value > high) value = high;
}

// R/T, G/H and B/N raise and lower the dialogue window's colour while held;
// S and A its shade step.
void readColourKeys(TextWindow& window)
{
    if (keyDown(KEY_R)) holdWithin(window.red, 1, 0, 255);
    if (keyDown(KEY_T)) holdWithin(window.red, -1, 0, 255);
    if (keyDown(KEY_G)) holdWithin(window.green, 1, 0, 255);
    if (keyDown(KEY_H)) holdWithin(window.green, -1, 0, 255);
    if (keyDown(KEY_B)) holdWithin(window.blue, 1, 0, 255);
    if (keyDown(KEY_N)) holdWithin(window.blue, -1, 0, 255);
    // The shade step moves 0.001 per pass and may end one step past a bound: from 0.0055, A lowers
    // it once to 0.0045 and then stops.
    if (keyDown(KEY_S) && window.shadeStep < 1.0f) window.shadeStep += 0.001f;
    if (keyDown(KEY_A) && window.shadeStep > 0.005f) window.shadeStep -= 0.001f;
}

void stepFigure(TownMap& map, KeyedNode* node)
{
    Sprite* figure = figureOf(node);
    MapSprite* mapFigure = mapFigureOf(node);
    if (mapFigure) {
        // The counter wraps to 0 on reaching stepsPerChoice, and a zero counter is when
        // chooseDirection makes a new choice.
        mapFigure->stepCount += 1;
        if (mapFigure->stepCount == mapFigure->stepsPerChoice) mapFigure->stepCount = 0;
    }
    bool moved = figure->step(map.collision, map.cameraX, map.cameraY);
    // Only the player has no MapSprite: after a move the view may scroll, and an axis that
    // scrolled pins the player to the middle of the view on that axis.
    if (!mapFigure) {
        if (moved) {
            int scrolled = scrollView(map, *figure);
            if (scrolled & 1) figure->x = map.viewWidth / 2;
            if (scrolled & 2) figure->y = map.viewHeight / 2;
        }
        // The player's feet are derived from its screen position, 15 right and 30 down; step sets
        // the feet of other figures.
        figure->footX = figure->x + 15;
        figure->footY = figure->y + 30;
    }
    // Feet y becomes the sort key, so drawFigures draws figures lower on the map later.
    node->iKey = figure->footY;
    map.redraw = true;
}

void moveFigures(TownMap& map)
{
    for (KeyedNode* node = map.figures; node; node = node->link) {
        Sprite* figure = figureOf(node);
        // The player reads the arrow keys and townspeople choose a direction; other kinds choose
        // nothing here.
        if (isPlayerNode(node)) figure->readArrowKeys();
        else if (node->cKey == "npc") mapFigureOf(node)->chooseDirection();
        // Animation and stepping each measure the time since their own last update, both taken
        // from the same frameClock.
        if (figure->animate(frameClock - figure->lastAnimTime)) map.redraw = true;
        if (figure->stepDue(frameClock - figure->lastStepTime)) stepFigure(map, node);
    }
}

void openMenu(TownMap& map, GameState& game)
{
    // When no menu service is set, nothing runs except the wait for Esc's release.
    if (townServices().openMenu) townServices().openMenu(game);
    // Waiting for the release keeps one press from reopening the menu on the next pass.
    waitKeyRelease(KEY_ESC);
    if (game.quit == 1) map.leave = true;
    map.redraw = true;
}
}

void townPass(TownMap& map, GameState& game)
{
    // frameClock is read once per pass so every figure measures elapsed time from the same moment.
    frameClock = clockMs();
    // Enter addresses someone only while there is no target.
    if (enterPressed() && !map.target) addressNearest(map, game);
    readColourKeys(map.window);
    moveFigures(map);
    if (updateTarget(map, game)) map.redraw = true;
    // Nothing is drawn when no loop has set currentWater, as when townPass is called outside
    // runTown.
    if (map.redraw && currentWater) {
        drawTown(map, *currentWater);
        map.redraw = false;
    }
    if (keyDown(KEY_ESC)) openMenu(map, game);
}

void runTown(TownMap& map, GameState& game)
{
    map.redraw = true;
    WaterVideos water;
    // On failure the players made so far are closed and deleted, and the game quits without
    // entering the loop.
    if (!openWater(water)) {
        closeWater(water);
        game.quit = 1;
        return;
    }
    if (map.collision && map.maskPicture) {
        clear_bitmap(map.collision);
        draw_sprite(map.collision, map.maskPicture, 0, 0);
    }
    // The outer loop's water is restored afterwards, so that loop goes on drawing its own videos
    // once a nested map returns.
    WaterVideos* outerWater = currentWater;
    currentWater = &water;
    while (game.quit != 1 && !map.leave) {
        townPass(map, game);
        waitNextFrame();
    }
    currentWater = outerWater;
    closeWater(water);
    releaseLoopBitmaps(map);
}

int scrollView(TownMap& map, Sprite& player)
{
    // Directions: 1 down, 2 up, 3 right, 4 left, 5 down-right, 6 down-left, 7 up-right, 8 up-left.
    // Result bit 1 means the camera moved across and bit 2 down or up. Each move is 2 pixels and
    // happens only when the player is past the middle in that direction and the camera has not
    // reached the map's edge; a 1000-wide map with a 600-wide view stops at 400.
    int d = player.direction, result = 0;
    int halfWidth = map.viewWidth / 2, halfHeight = map.viewHeight / 2;
    if ((d == 3 || d == 5 || d == 7) && map.cameraX < map.mapPicture->w - map.viewWidth && player.x > halfWidth) {
        map.cameraX += 2;
        result += 1;
    }
    if ((d == 4 || d == 6 || d == 8) && map.cameraX > 0 && player.x < halfWidth) {
        map.cameraX -= 2;
        result += 1;
    }
    if ((d == 1 || d == 5 || d == 6) && map.cameraY < map.mapPicture->h - map.viewHeight && player.y > halfHeight) {
        map.cameraY += 2;
        result += 2;
    }
    if ((d == 2 || d == 7 || d == 8) && map.cameraY >= 1 && player.y < halfHeight) {
        map.cameraY -= 2;
        result += 2;
    }
    return result;
}

bool isInFront(const TownMap& map, const Sprite& figure)
{
    // All comparisons are strict, so a figure exactly level with the player's feet on the forward
    // axis is never in front.
    const Sprite& player = *map.player;
    int px = player.footX, py = player.footY, fx = figure.footX, fy = figure.footY;
    int half = player.width / 2;
    switch (player.facing) {
    case 1: return px - half < fx && fx < px + half && fy > py;
    case 2: return px - half < fx && fx < px + half && fy < py;
    case 3: return py - 5 < fy && fy < py + 5 && fx > px;
    case 4: return py - 5 < fy && fy < py + 5 && fx < px;
    case 5: return fx > px && fy > py;
    case 6: return fx < px && fy > py;
    case 7: return fx > px && fy < py;
    case 8: return fx < px && fy < py;
    default: return false;
    }
}

namespace {
void openConversation(TownMap& map, GameState& game, Sprite& person)
{
    if (!game.story || !findNodeByName(game.story->characters, person.name)) {
        // Nobody of that name in the story: the window stays closed.
        map.target = nullptr;
        return;
    }
    // The figure's frozen flag is saved so dialogueStep can restore it when the window closes;
    // both figures stay still while they talk.
    map.savedFrozen = person.frozen;
    person.frozen = 1;
    map.player->frozen = 1;
    TextWindow& window = map.window;
    window.speaker = person.name;
    window.portrait = person.portrait;
    // The window spans the screen from y 400 down, and its reveal, paging and selection state
    // starts over.
    window.setRect(0, 400, screenWidth, screenHeight);
    window.revealed = 0;
    window.pageStart = 0;
    window.finished = 0;
    window.pageFull = 0;
    window.selection = 1;
    conversationActive = 1;
    // current is cleared after the conversation begins, so no event is handled until
    // conversationStep produces one.
    beginConversation(game.story, person.name);
    game.story->current = nullptr;
}
}

void addressNearest(TownMap& map, GameState& game)
{
    // Only figures closer than 70, truncated, count; each closer figure replaces the target, so
    // the nearest one in front wins and a tie keeps the earlier node. The player's own node is at
    // distance 0 but is never in front of itself, because the strict comparisons fail.
    int best = 70;
    const Sprite& player = *map.player;
    for (KeyedNode* node = map.figures; node; node = node->link) {
        Sprite* figure = figureOf(node);
        double dx = figure->footX - player.footX, dy = figure->footY - player.footY;
        int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        if (distance < best && isInFront(map, *figure)) {
            map.target = figure;
            map.targetKind = node->cKey;
            best = distance;
        }
    }
    // Only townspeople start a conversation; any other target waits for updateTarget to run its
    // scene.
    if (map.target && map.targetKind == "npc") openConversation(map, game, *map.target);
}

bool updateTarget(TownMap& map, GameState& game)
{
    // A target with the window fully closed and no conversation is treated as a MapSprite with a
    // scene: the back buffer is freed while the scene runs and created again afterwards.
    if (map.target && map.window.isClosed && !conversationActive) {
        MapSprite* object = static_cast<MapSprite*>(map.target);
        destroy_bitmap(map.backBuffer);
        map.backBuffer = nullptr;
        carryOutScene(*object, game);
        // Waiting for Enter's release keeps the same press from addressing someone again after the
        // scene.
        waitKeyRelease(KEY_ENTER);
        // The root map is left only by quitting the game.
        if (object->sceneKind == 2 && &map != game.town) map.leave = true;
        map.target = nullptr;
        map.backBuffer = create_bitmap(screenWidth, screenHeight);
        clear_bitmap(map.backBuffer);
        map.redraw = true;
    }
    // The window counts as open until it has finished closing: it clears
    // isOpen at its first closing step.
    if (conversationActive || !map.window.isClosed) return dialogueStep(map, game);
    return false;
}

bool dialogueStep(TownMap& map, GameState& game)
{
    TextWindow& window = map.window;
    window.redraw = 0;
    // Without a target nothing steps, and false is returned.
    if (!map.target) return window.redraw;
    if (conversationActive) {
        window.stepOpen(map.overlayLayer);
        map.overlayEmpty = false;
        if (window.isOpen && !window.isClosed && game.story) {
            game.story->scene = &map;
            // The story is told which map it is playing on before each step, and any event the
            // step produced is handled on this map.
            conversationStep(game.story, map.target->name);
            if (game.story->current) handleEvent(map, game);
        }
    }
    // Once the conversation ends, the window closes by one step per pass; when it is fully closed,
    // the frozen flags are restored, the overlay is cleared to magenta, Allegro's transparent
    // colour, and the target is dropped.
    if (!window.isClosed && !conversationActive) {
        window.stepClose(map.overlayLayer);
        if (window.isClosed) {
            map.target->frozen = map.savedFrozen;
            map.player->frozen = 0;
            clear_to_color(map.overlayLayer, colMagenta);
            map.overlayEmpty = true;
            // Keys pressed during the conversation are discarded.
            clearKeyBuffer();
            map.target = nullptr;
        }
    }
    return window.redraw;
}
