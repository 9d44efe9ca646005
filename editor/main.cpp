// plotwright: the console editor for story files.
#include "console.h"
#include "engine.h"
#include "story_menu.h"
#include "test_play.h"

#include <cstdio>

int main()
{
    initConsole();
    configureEngine(EngineVariant::Editor, editorFrontEnd());
    runMainMenu();
    std::fflush(stdout);
    return 0;
}
