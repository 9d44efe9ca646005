/*
 * Creates, copies and frees stories and searches the speech trees under their characters. The
 * searches pass a predicate to walkNodes and return its first match. Making a new story also
 * resets the engine's process-wide conversation state, so a new story starts with no conversation.
 */
#include "story.h"

#include "engine.h"
#include "file_utilities.h"
#include "story_walk.h"

#include <cstdio>
#include <new>

Story* newStory()
{
    Story* story = new (std::nothrow) Story;
    if (!checkAllocation(story)) return nullptr;
    // A conversation left running by an earlier story (a game quit in
    // mid-talk) must not carry over into this one.
    conversationActive = 0;
    atOptions = 0;
    pendingEvent = 0;
    return story;
}

Story* copyStory(const Story* source)
{
    Story* copy = new (std::nothrow) Story;
    if (!checkAllocation(copy)) return nullptr;
    // Only nextKey, influenceValue and the characters carry over; currentName, scene and current
    // keep their defaults.
    copy->nextKey = source->nextKey;
    copy->influenceValue = source->influenceValue;
    KeyedNode* tail = nullptr;
    for (const KeyedNode* node = source->characters; node != nullptr; node = node->link) {
        Speech* root = copySpeech(speechOf(node));
        // A null tail starts the copy's character list, set on the first pass.
        KeyedNode* added = appendAfter(tail, root, node->cKey);
        // If no node can be made, the copied tree is freed and later characters are dropped.
        if (added == nullptr) {
            deleteSpeech(root);
            break;
        }
        added->iKey = node->iKey;
        if (tail == nullptr) copy->characters = added;
        tail = added;
    }
    return copy;
}

void deleteStory(Story* story)
{
    if (story == nullptr) return;
    deleteSpeechList(story->characters);
    delete story;
}

KeyedNode* findNodeByName(KeyedList first, const std::string& name)
{
    return findByStringKey(first, name);
}

KeyedNode* findSpeechById(const Story* story, const std::string& id)
{
    // The first speech whose id matches, in walk order; speeches without a Speech are skipped.
    return walkNodes(story->characters, [&](KeyedNode* node) {
        const Speech* speech = speechOf(node);
        return speech != nullptr && speech->id == id;
    });
}

KeyedNode* findNodeOf(const Story* story, const Speech* speech)
{
    if (speech == nullptr) return nullptr;
    // Compares pointers, so only this very speech matches, not an equal copy.
    return walkNodes(story->characters, [&](KeyedNode* node) { return node->data == speech; });
}

Speech* findParentSpeech(const Story* story, const KeyedNode* node)
{
    Speech* parent = nullptr;
    // Every speech's option list is scanned for the node, and the walk stops at the first hit; a
    // character node is never in an option list, so parent stays null for it.
    walkNodes(story->characters, [&](KeyedNode* visited) {
        Speech* speech = speechOf(visited);
        if (speech == nullptr) return false;
        for (const KeyedNode* option = speech->options; option != nullptr; option = option->link) {
            if (option == node) {
                parent = speech;
                return true;
            }
        }
        return false;
    });
    return parent;
}

KeyedNode* findCharacterOf(const Story* story, const Speech* speech)
{
    for (KeyedNode* character = story->characters; character != nullptr; character = character->link) {
        // A root speech is matched on the character node itself before its tree is searched.
        if (character->data == speech) return character;
        KeyedList below = speechOf(character) != nullptr ? speechOf(character)->options : nullptr;
        // Each character's tree is walked in turn until one holds the speech.
        if (walkNodes(below, [&](KeyedNode* node) { return node->data == speech; }) != nullptr)
            return character;
    }
    return nullptr;
}

void displayStory(const Story* story, bool withIds, void (*waitForKey)())
{
    std::puts("**** Story Display ****");
    std::puts("Characters:  ");
    for (const KeyedNode* node = story->characters; node != nullptr; node = node->link) {
        std::printf("         *** %s ***\n", node->cKey.c_str());
        if (speechOf(node) != nullptr) displaySpeech(speechOf(node), withIds);
        // Waits after each character, when a wait is given.
        if (waitForKey != nullptr) waitForKey();
    }
}
