// The dialogue engine: walks a conversation through the story tree by the
// speeches' flags. Both programs use the same rules; where the game and the
// editor differ, the variant chosen once at start decides.
#pragma once

#include "story.h"

#include <cstdint>
#include <string>

enum class EngineVariant { Game, Editor };

// What the engine needs from the program around it.
struct EngineFrontEnd {
    // Shows the speech reached by chooseNext (only speeches without an event;
    // the editor is never handed a "NONE" text).
    void (*showSpeech)(Story& story, const Speech& speech) = nullptr;
    // Shows one offered option of listOptions (editor).
    void (*showOption)(Story& story, int number, const std::string& text) = nullptr;
    // Waits for one key press (editor: pauses and "Press any key").
    void (*waitKey)() = nullptr;
};

// Chosen once per program, at start.
void configureEngine(EngineVariant variant, const EngineFrontEnd& frontEnd);
EngineVariant engineVariant();

// Process-wide conversation state (one conversation at a time).
extern uint8_t conversationActive;
extern uint8_t atOptions;
extern int32_t pendingEvent;

// The option the conversation passes through at this speech: the first marked
// chosen, or a lone "NONE" option whatever its mark.
KeyedNode* chosenOption(const Speech* speech);

// Follows the story from the speech to where the conversation stops.
Speech* advance(Speech* speech, Story* story);
// One step from current (or the root of the named character); shows the
// result and returns it; the caller stores it in current.
Speech* chooseNext(Story* story, const std::string& name);
// Offers the options of current: the number offered, 0 when none are to be
// offered, -1 when the speech has no options or none are due.
int listOptions(Story* story);
// Marks the k-th node of current's options (every node counted) as chosen;
// false when the list is shorter.
bool chooseOption(Story* story, int k);
// The editor's whole conversation; the caller sets conversationActive first.
uint8_t talkTo(Story* story, const std::string& name);
