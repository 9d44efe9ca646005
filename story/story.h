// A story: the characters, each with a tree of speeches, and where the running
// conversation stands.
#pragma once

#include "speech.h"

#include <cstdint>
#include <string>

struct TownMap;

struct Story {
    int32_t nextKey = 1;          // highest key handed out; new keys are nextKey + 1
    std::string currentName;      // the character being talked to
    TownMap* scene = nullptr;     // game only: the town whose window shows the talk
    KeyedList characters = nullptr; // cKey: name; data: root Speech (keyFrom 1)
    Speech* current = nullptr;    // where the running conversation stands
    int32_t influenceValue = 0;
};

// A new, empty story. Creating a story also ends whatever conversation the
// engine thought was running (conversationActive, atOptions, pendingEvent).
Story* newStory();
// Copies nextKey and every character deeply; current stays none.
Story* copyStory(const Story* source);
void deleteStory(Story* story);

// The first node of the list itself (no descent) whose cKey equals the name.
KeyedNode* findNodeByName(KeyedList first, const std::string& name);
// Depth-first in file order over every character: the first node whose speech
// has this id exactly.
KeyedNode* findSpeechById(const Story* story, const std::string& id);
// The same search for the node whose data is the speech.
KeyedNode* findNodeOf(const Story* story, const Speech* speech);
// The speech whose options hold the node; none for a character node.
Speech* findParentSpeech(const Story* story, const KeyedNode* node);
// The character node whose tree holds the speech (root included).
KeyedNode* findCharacterOf(const Story* story, const Speech* speech);

// Clears every choice, arms every pause again and numbers the options of every
// Influence speech 1, 2, 3 ... (see the variant rules in engine.h). Afterwards
// no conversation is pending and current is none.
void initializeStoryFlags(Story* story);

void displayStory(const Story* story, bool withIds, void (*waitForKey)());
