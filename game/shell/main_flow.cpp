#include "main_flow.h"

#include "demo_notice.h"
#include "globals.h"
#include "splash.h"
#include "startup.h"

int runMarrowtide(int argc, char** argv)
{
    debugMode = debugRequested(argc, argv) ? 1 : 0;
    initAllegro();
    playSplashVideo();
    showDemoNotice();
    // The title screen, the game and the credits follow here once they exist.
    return 0;
}
