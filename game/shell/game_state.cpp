/*
 * Releases what a GameState owns from this library and keeps the lookup the town registers for the
 * root map's dialogue window.
 */
#include "game_state.h"

#include "story.h"
#include "text_window.h"

#include <allegro.h>

namespace {
DialogueWindowLookup dialogueWindowLookup = nullptr;
}

GameState::~GameState()
{
    // Each slot is reset after delete so no pointer to a freed window remains.
    for (TextWindow*& window : menuWindows) {
        delete window;
        window = nullptr;
    }
    delete systemWindow;
    if (menuCanvas) destroy_bitmap(menuCanvas);
    if (story) deleteStory(story);
}

void setDialogueWindowLookup(DialogueWindowLookup lookup) { dialogueWindowLookup = lookup; }

TextWindow* rootDialogueWindow(const GameState& game)
{
    if (!game.town || !dialogueWindowLookup) return nullptr;
    return dialogueWindowLookup(game.town);
}
