// One line spoken by a character, with the player's answers under it and the
// run-time choice state of a conversation.
#pragma once

#include "keyed_list.h"

#include <cstdint>
#include <string>

struct Speech {
    std::string id;              // Goto target; objective key for common objectives
    std::string text = "NONE";   // "NONE": nothing is said; Goto: the target's id
    int32_t keyFrom = 0;         // 1 for a root speech, else the parent's keyTo
    int32_t keyTo = 0;           // carried as keyFrom by every speech directly below
    KeyedList options = nullptr; // cKey: the answer; data: the Speech that follows; iKey: choice mark
    uint8_t nullify = 0;
    int32_t eventId = 0;         // 0 none, -1 release objective, -2 un-nullify path
    uint8_t pause = 0;
    uint8_t afterwards = 0;
    uint8_t objective = 0;
    uint8_t goTo = 0;
    uint8_t influence = 0;
    uint8_t random = 0;
    uint8_t pauseArmed = 0;      // run-time only, never written to files
    int32_t influenceFactor = 0;
};

// Choice marks carried in an option node's iKey.
constexpr int32_t markChosen = -1;
constexpr int32_t markNullified = 0;

inline Speech* speechOf(const KeyedNode* node)
{
    return node != nullptr ? static_cast<Speech*>(node->data) : nullptr;
}

Speech* newSpeech(int32_t keyFrom = 0, int32_t keyTo = 0);
// Deep copy: strings, keys, every flag (pauseArmed too) and the whole tree of
// options below, with the options' choice marks.
Speech* copySpeech(const Speech* source);
// Frees the options of the speech and everything below them; the speech stays
// with an empty option list.
void clearOptions(Speech* speech);
// Frees the speech and everything below it.
void deleteSpeech(Speech* speech);
// Frees every node of the list and every speech below it.
void deleteSpeechList(KeyedList first);

void displaySpeech(const Speech* speech, bool withId);
