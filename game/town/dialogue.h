// The game's front end to the dialogue engine: a conversation with a
// townsperson typed into the dialogue window of the map the story's `scene`
// points at, its answers listed under the speech, chosen by digit or by the
// arrows and Enter. The town calls conversationStep once per frame.
#pragma once

#include "engine.h"

#include <string>

struct Story;

// The engine's game variant with this front end; called once at start.
void configureGameDialogue();
EngineFrontEnd gameDialogueFrontEnd();

// Un-marks the choice that led to every Nullify speech of the character's
// tree, so each of those choices is offered again. False (and nothing done)
// when the story has no character of that name.
bool beginConversation(Story* story, const std::string& name);
// One frame of the running conversation with the named character.
void conversationStep(Story* story, const std::string& name);

void showSpeech(Story* story, const std::string& text);
// Draws the current speech's answers; their number, 0 when none are to be
// offered, -1 when the speech has none or they are not due.
int showOptions(Story* story);
// The answer given this frame (1..9), 0 for none.
int readChoice(Story* story);
void clearText(Story* story);
