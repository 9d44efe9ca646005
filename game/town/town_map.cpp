/*
 * Tears down a town map and adds the player to it. The destructor deletes the MapSprite of each
 * figure node except the one keyed "player", frees the list nodes, then destroys every bitmap the
 * map holds.
 */
#include "town_map.h"

#include "sprite.h"

#include <allegro.h>

namespace {
// Nulls the field after destroying, so releasing the same field twice does nothing.
void destroyBitmap(BITMAP*& bitmap)
{
    if (bitmap) destroy_bitmap(bitmap);
    bitmap = nullptr;
}
}

TownMap::~TownMap()
{
    for (KeyedNode* node = figures; node; node = node->link)
        if (node->cKey != "player") delete static_cast<MapSprite*>(node->data);
    freeList(figures);
    releaseLoopBitmaps(*this);
    destroyBitmap(overlayLayer);
}

void addPlayer(TownMap& map, Sprite* player)
{
    map.figures = appendByStringKey(map.figures, player, "player");
    map.player = player;
}

void releaseLoopBitmaps(TownMap& map)
{
    destroyBitmap(map.backBuffer);
    destroyBitmap(map.collision);
    destroyBitmap(map.maskPicture);
    destroyBitmap(map.mapPicture);
    destroyBitmap(map.frontLayer);
}
