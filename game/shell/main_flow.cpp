#include "main_flow.h"

#include "credits.h"
#include "demo_notice.h"
#include "globals.h"
#include "new_game.h"
#include "splash.h"
#include "startup.h"
#include "title_screen.h"

int runMarrowtide(int argc, char** argv)
{
    debugMode = debugRequested(argc, argv) ? 1 : 0;
    initAllegro();
    playSplashVideo();
    showDemoNotice();
    prepareGameModules();
    // Load Game and Quit Game give no game, and neither does a New Game whose
    // data cannot be read: the program ends then.
    for (;;) {
        GameState* game = runTitleScreen();
        playGame(game);
        if (!game) break;
        showCredits();
        releaseGame(game);
    }
    return 0;
}
