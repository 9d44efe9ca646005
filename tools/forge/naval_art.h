// The pictures of the naval battle. Every ship picture has its bow up and is
// sized so that the battle's hull points lie on the hull or at its edge.
#pragma once

#include "image.h"

Image makePlayerShip();   // ship.bmp, 78 x 54
Image makeEnemyShip();    // ship2.bmp, 75 x 54
Image makeDamagedShip();  // the enemy ship shot to pieces, 75 x 54
Image makeSunkShip();     // a taken ship settling, 75 x 54
Image makeBall();         // 5 x 5
Image makeSplash();
Image makeExplosion();
Image makeOcean();        // 600 x 480
Image makeBoardingPrompt(bool yes);  // 300 x 100
Image makeDefeatPrompt();            // 400 x 200
Image makeNavalVictory();            // 200 x 120
Image makeNavalLogo(bool complete);  // logo.bmp and loadcomplete.bmp, 600 x 480
