// The colours of the collision canvas, packed as pixels of the game's
// 24-bit mode (r * 65536 + g * 256 + b); comparisons are exact.
#pragma once

constexpr int packedGrey(int level) { return level * 65536 + level * 256 + level; }

constexpr int colourMask = 0xFF00FF;        // transparent pixel of every picture
constexpr int colourSea = 0x00FF00;         // empty canvas
constexpr int colourBowLine = packedGrey(100);
constexpr int colourDeflector = packedGrey(15);
constexpr int colourUntouched = 10;         // touchedShip's "none"

// Silhouette of ship index t: 0 the player (black), k + 1 enemy k.
constexpr int shipColour(int index) { return packedGrey(index); }
