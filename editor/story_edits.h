// The changes the editor makes to a story, apart from the screens that ask
// for them: new characters and options, key allocation, flags and deletion.
#pragma once

#include "story.h"

#include <string>

// Appends a character whose root speech says `text`; returns the stored node.
KeyedNode* addCharacter(Story* story, const std::string& name, const std::string& text);
// Appends an answer to the speech (its speech says "NONE"); the speech gets a
// key for its options first if it has none. Returns the stored node.
KeyedNode* addOption(Story* story, Speech* speech, const std::string& text);
// Puts a silent continuation between the speech and its answers: a new speech
// takes over the answers and the old key, and the speech leads to it through
// a lone "NONE" option, which is returned.
KeyedNode* insertNewSet(Story* story, Speech* speech);

// A flag that is 1 becomes 0, any other value 1.
void toggleFlag(uint8_t& flag);
void togglePause(Speech* speech);
// Toggles Influence and numbers the answers' factors 1, 2, 3 ... (or 0 when
// Influence is now off).
void toggleInfluence(Speech* speech);

// The event id to store for a typed one: -1 to -9 belong to the common events
// and give 0.
bool isCommonEventId(int32_t eventId);

// Unlinks the node from its list (or from the characters) and frees it with
// everything below it.
void deleteNode(Story* story, KeyedNode* node);
