// The figure a node of a map's figure list holds: the player's Sprite under
// "player", a MapSprite under every other kind word.
#pragma once

#include "keyed_list.h"
#include "sprite.h"

inline bool isPlayerNode(const KeyedNode* node) { return node->cKey == "player"; }

inline Sprite* figureOf(const KeyedNode* node)
{
    if (isPlayerNode(node)) return static_cast<Sprite*>(node->data);
    return static_cast<MapSprite*>(node->data);
}

// A map figure, or nullptr for the player.
inline MapSprite* mapFigureOf(const KeyedNode* node)
{
    return isPlayerNode(node) ? nullptr : static_cast<MapSprite*>(node->data);
}
