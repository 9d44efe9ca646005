// Puts a decoded frame into an Allegro bitmap at its natural size, clipped to
// the bitmap's clipping rectangle. Pixels are written in the bitmap's own
// colour layout as Allegro reports it at run time.
#pragma once

#include <allegro.h>

#include "avi_formats.h"

void drawDibFrame(BITMAP* target, int x, int y, const DibFrame& frame);
