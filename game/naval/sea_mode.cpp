#include "sea_mode.h"

#include "messages.h"
#include "sailing.h"
#include "system.h"

#include <allegro.h>

#include <cstdlib>

void restoreSeaMode()
{
    if (setGraphicsMode(seaWidth, seaHeight)) return;
    leaveGraphicsMode();
    showMessage("Failure to init video mode!\n%s\n", allegro_error);
    std::exit(1);
}
