// The pictures of the hand-to-hand fight on an 800 x 675 screen: decks,
// fighters with their breathing, blows and deaths, and the closing pictures.
#pragma once

#include "image.h"

Image makeDeck(int variant);            // Back1..Back5, variant 1..5, 800 x 675
Image makeHeroBreath(int frame);        // 1..8, 200 x 300, facing right
Image makeHeroSlash();                  // 300 x 300
Image makeBadBreath(int frame);         // 1..8, 200 x 300, facing left
Image makeBadDeath(int frame);          // 1..7
Image makeBadSlash();                   // 300 x 300
Image makeYouAreDead();                 // 800 x 675
Image makeVictoryLayer(int layer);      // 1..5, 800 x 675 overlays on magenta
