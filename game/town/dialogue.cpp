/*
 * Game-side front end of the dialogue engine: it types a character's speeches into the text window
 * of the story's scene, lists the answers below, and reads the player's pick.
 * configureGameDialogue gives the engine showReachedSpeech as its speech callback.
 * beginConversation prepares a character's tree once; conversationStep then runs each frame,
 * choosing the next speech with chooseNext, drawing options, reading an answer and handling Enter
 * to end the talk or release a paused speech.
 */
#include "dialogue.h"

#include "globals.h"
#include "key_input.h"
#include "keys.h"
#include "named_colours.h"
#include "story_walk.h"
#include "town_map.h"

#include <allegro.h>

#include <string>

namespace {
// Null when there is no story or the story has no scene.
TextWindow* windowOf(Story* story) { return story && story->scene ? &story->scene->window : nullptr; }

void showReachedSpeech(Story& story, const Speech& speech) { showSpeech(&story, speech.text); }

void resetTextPosition(TextWindow& window)
{
    window.textX = window.contentLeft;
    window.textY = 5;
}

void drawOption(Story* story, int number, const std::string& text, int y)
{
    TextWindow& window = story->scene->window;
    // Options appear only after the speech has finished typing.
    if (!window.finished) return;
    std::string line = std::to_string(number) + ")  " + text;
    int colour = number == window.selection ? colRed : colWhite;
    window.printLine(story->scene->overlayLayer, line.c_str(), colour, y);
}
}

EngineFrontEnd gameDialogueFrontEnd()
{
    EngineFrontEnd frontEnd;
    frontEnd.showSpeech = showReachedSpeech;
    return frontEnd;
}

void configureGameDialogue() { configureEngine(EngineVariant::Game, gameDialogueFrontEnd()); }

bool beginConversation(Story* story, const std::string& name)
{
    Speech* root = speechOf(findNodeByName(story->characters, name));
    if (root == nullptr) return false;
    // The node that holds a speech below the root is the option node that
    // leads to it.
    walkNodes(root->options, [](KeyedNode* node) {
        Speech* speech = speechOf(node);
        // The walk visits the option nodes below the root; a node leading to a speech with nullify
        // 1 gets markNullified as its iKey.
        if (speech != nullptr && speech->nullify == 1) node->iKey = markNullified;
        return false;
    });
    return true;
}

void conversationStep(Story* story, const std::string& name)
{
    // An empty name does nothing and leaves currentName as it was.
    if (name.empty()) return;
    story->currentName = name;
    story->current = chooseNext(story, name);
    int offered = showOptions(story);
    Speech* current = story->current;
    // An answer is read only when options were drawn and the speech is not paused.
    if (offered > 0 && current && !current->pause) {
        int answer = readChoice(story);
        if (answer != 0) chooseOption(story, answer);
    }
    bool enter = enterPressed();
    // Enter with nothing offered ends the conversation unless a pause is armed; enter is then
    // cleared so the pause branch below cannot also act this frame.
    if (offered <= 0 && enter && current && current->pauseArmed == 0) {
        current->afterwards = 0;
        conversationActive = 0;
        enter = false;
    }
    if (enter && current && current->pause) {
        // Waiting for release keeps the same press from counting again next frame.
        waitKeyRelease(KEY_ENTER);
        clearText(story);
        current->pause = 0;
        current->pauseArmed = 0;
    }
}

void showSpeech(Story* story, const std::string& text)
{
    TextWindow* window = windowOf(story);
    if (!window) return;
    // "NONE" shows no text but marks the window finished, so the options can be drawn at once.
    if (text == "NONE") {
        clearText(story);
        window->finished = 1;
    } else if (!window->finished) {
        resetTextPosition(*window);
        window->typeText(story->scene->overlayLayer, text.c_str(), colWhite, frameClock);
        story->scene->overlayEmpty = false;
    }
}

int showOptions(Story* story)
{
    Speech* current = story->current;
    // 0 means nothing is to be offered; -1 means there are no options or they are not due.
    if (!current || current->afterwards || current->objective) return 0;
    if (!current->options || atOptions != 1 || !windowOf(story)) return -1;
    TextWindow& window = story->scene->window;
    int y = window.textY + 10;
    int drawn = 0;
    for (KeyedNode* option = current->options; option; option = option->link) {
        // A "NONE" option gets no number but still takes its 10-pixel row: A, NONE, B draw as 1)
        // at y and 2) at y+20.
        if (option->cKey != "NONE") drawOption(story, ++drawn, option->cKey, y);
        y += 10;
    }
    window.moveSelection(1, drawn);
    return drawn;
}

int readChoice(Story* story)
{
    int answer = readDigitKey();
    // Enter overrides a digit with the highlighted line.
    if (enterPressed()) answer = windowOf(story) ? story->scene->window.selection : 0;
    waitKeyRelease(KEY_ENTER);
    waitKeyRelease(KEY_ENTER_PAD);
    if (answer != 0) clearText(story);
    return answer;
}

void clearText(Story* story)
{
    TextWindow* window = windowOf(story);
    if (!window) return;
    resetTextPosition(*window);
    window->revealed = 0;
    window->pageStart = 0;
    window->finished = 0;
    window->pageFull = 0;
    // Resets the typing state, wipes the canvas, then reopens the window on the overlay layer.
    if (window->canvas) clear_bitmap(window->canvas);
    window->clear();
    window->open(story->scene->overlayLayer, 0);
}
