/*
 * Composes a town frame on the map's back buffer and then copies it to the screen, in layers: the
 * four water videos tiled under everything, the map picture, the figures sorted by key, the front
 * layer and, when not empty, the overlay. Water tiles are allocated once per loop by
 * createWaterTiles, refreshed from their videos on every drawWater call, and blitted as a 2 × 2
 * block repeated across the buffer, shifted by the camera.
 */
#include "town_draw.h"

#include "avi_player.h"
#include "figures.h"
#include "town_map.h"

#include <allegro.h>

void createWaterTiles(WaterVideos& water)
{
    for (int slot = 0; slot < 4; ++slot) {
        AviPlayer* player = water.players[slot];
        // Slots with no player or a zero-sized video get no tile, and blitTile skips null tiles.
        if (!player || player->videoWidth() <= 0 || player->videoHeight() <= 0) continue;
        water.tiles[slot] = create_bitmap(player->videoWidth(), player->videoHeight());
        clear_bitmap(water.tiles[slot]);
    }
}

void destroyWaterTiles(WaterVideos& water)
{
    for (BITMAP*& tile : water.tiles) {
        if (tile) destroy_bitmap(tile);
        tile = nullptr;
    }
}

namespace {
// The frame the video's clock has reached; at its end the video starts again.
void renderTile(AviPlayer& player, BITMAP* tile)
{
    if (!player.renderFrame(tile, 0, 0, true, false)) {
        player.rewind();
        player.renderFrame(tile, 0, 0, true, false);
    }
}

// The first block edge at or left of 0 that still reaches 0: -camera raised
// by whole blocks until edge + size >= 0.
int firstBlockEdge(int camera, int size)
{
    int edge = -camera;
    // Example: camera 250 and size 100 give edge −250; since −250 + 100 < 0, the edge is raised by
    // (150 + 99) / 100 × 100 = 200 to −50, so the first block covers 0 to 50.
    if (edge + size < 0) edge += (-(edge + size) + size - 1) / size * size;
    return edge;
}

void blitTile(BITMAP* tile, BITMAP* dest, int x, int y)
{
    if (tile) blit(tile, dest, 0, 0, x, y, tile->w, tile->h);
}
}

void drawWater(TownMap& map, WaterVideos& water)
{
    for (int slot = 0; slot < 4; ++slot)
        if (water.players[slot] && water.tiles[slot]) renderTile(*water.players[slot], water.tiles[slot]);
    // Tiling needs all four players: the block is the first two widths side by side and the last
    // two heights stacked.
    if (!water.players[0] || !water.players[1] || !water.players[2] || !water.players[3]) return;
    int blockWidth = water.players[0]->videoWidth() + water.players[1]->videoWidth();
    int blockHeight = water.players[2]->videoHeight() + water.players[3]->videoHeight();
    if (blockWidth <= 0 || blockHeight <= 0) return;
    BITMAP* dest = map.backBuffer;
    int x0 = firstBlockEdge(map.cameraX, blockWidth);
    int y0 = firstBlockEdge(map.cameraY, blockHeight);
    for (int y = y0; y < dest->h; y += blockHeight)
        for (int x = x0; x < dest->w; x += blockWidth) {
            blitTile(water.tiles[0], dest, x, y);
            // Each quarter is placed at the block corner plus half the block size.
            blitTile(water.tiles[1], dest, x + blockWidth / 2, y);
            blitTile(water.tiles[2], dest, x, y + blockHeight / 2);
            blitTile(water.tiles[3], dest, x + blockWidth / 2, y + blockHeight / 2);
        }
}

void drawFigures(TownMap& map)
{
    // Each draw sorts by the nodes' keys, which stepFigure sets to the feet y, so figures lower on
    // the map are drawn later and overlap those above them.
    map.figures = sortByIntKey(map.figures);
    for (KeyedNode* node = map.figures; node; node = node->link) {
        const Sprite* figure = figureOf(node);
        if (isPlayerNode(node)) {
            // The player's x and y are already screen positions, so it is drawn without the camera
            // offset and is never culled.
            figure->draw(map.backBuffer, figure->x, figure->y);
        } else if (figure->x + 15 > map.cameraX && figure->x < map.cameraX + map.viewWidth &&
                   figure->y + 30 > map.cameraY && figure->y < map.cameraY + map.viewHeight) {
            // Other figures hold map positions and are drawn only when a 15 × 30 box at their
            // position overlaps the view.
            figure->draw(map.backBuffer, figure->x - map.cameraX, figure->y - map.cameraY);
        }
    }
}

void drawTown(TownMap& map, WaterVideos& water)
{
    // Nothing is drawn while there is no back buffer, as while updateTarget runs a scene.
    if (!map.backBuffer) return;
    drawWater(map, water);
    masked_blit(map.mapPicture, map.backBuffer, map.cameraX, map.cameraY, 0, 0, map.viewWidth, map.viewHeight);
    drawFigures(map);
    masked_blit(map.frontLayer, map.backBuffer, map.cameraX, map.cameraY, 0, 0, map.viewWidth, map.viewHeight);
    // The overlay is in screen positions, so it is copied from 0, 0 and not from the camera.
    if (!map.overlayEmpty) masked_blit(map.overlayLayer, map.backBuffer, 0, 0, 0, 0, map.viewWidth, map.viewHeight);
    // With no screen, the frame stays in the back buffer only.
    if (!screen) return;
    acquire_screen();
    blit(map.backBuffer, screen, 0, 0, 0, 0, map.backBuffer->w, map.backBuffer->h);
    release_screen();
}
