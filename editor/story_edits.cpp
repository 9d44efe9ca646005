/*
 * Applies the editor's changes to a story's node tree. New keys come from the story's nextKey
 * counter, which only grows, and a speech's answers are tied to it by carrying its keyTo value.
 * When a list node cannot be made, the new speech is freed and null is returned.
 */
#include "story_edits.h"

KeyedNode* addCharacter(Story* story, const std::string& name, const std::string& text)
{
    // In the key-order test, a new story's first character is saved as 1 2, because the counter
    // has just gone up to 2.
    Speech* root = newSpeech(1, ++story->nextKey);
    root->text = text;
    KeyedNode* stored = appendAfter(lastNode(story->characters), root, name);
    if (stored == nullptr) {
        deleteSpeech(root);
        return nullptr;
    }
    if (story->characters == nullptr) story->characters = stored;
    stored->iKey = countNodes(story->characters);
    return stored;
}

KeyedNode* addOption(Story* story, Speech* speech, const std::string& text)
{
    // Only the first answer allocates a key and later ones reuse it, so all answers of one speech
    // share that speech's keyTo.
    if (speech->keyTo == 0) speech->keyTo = ++story->nextKey;
    Speech* answer = newSpeech(speech->keyTo, 0);
    KeyedNode* stored = appendAfter(lastNode(speech->options), answer, text);
    if (stored == nullptr) {
        deleteSpeech(answer);
        return nullptr;
    }
    if (speech->options == nullptr) speech->options = stored;
    // Not chosen: the position it was created at.
    stored->iKey = countNodes(speech->options);
    return stored;
}

KeyedNode* insertNewSet(Story* story, Speech* speech)
{
    KeyedNode* link = newNode();
    if (link == nullptr) return nullptr;
    Speech* continuation = newSpeech();
    continuation->options = speech->options;
    continuation->keyTo = speech->keyTo;
    // With the insert test's counter at 5, the speech now leads to 7 and the continuation starts
    // from 7, while the continuation keeps the old key 2 that the answers still carry.
    story->nextKey += 2;
    speech->keyTo = story->nextKey;
    continuation->keyFrom = story->nextKey;
    link->cKey = "NONE";
    link->iKey = 1;
    link->data = continuation;
    speech->options = link;
    return link;
}

void toggleFlag(uint8_t& flag)
{
    flag = flag == 1 ? 0 : 1;
}

void togglePause(Speech* speech)
{
    toggleFlag(speech->pause);
    speech->pauseArmed = speech->pause;
}

void toggleInfluence(Speech* speech)
{
    toggleFlag(speech->influence);
    int32_t factor = 1;
    // The factor follows list position, and a node without a speech still uses up its number:
    // three answers get 1, 2 and 3.
    for (KeyedNode* option = speech->options; option != nullptr; option = option->link) {
        if (Speech* answer = speechOf(option)) answer->influenceFactor = speech->influence ? factor : 0;
        ++factor;
    }
}

bool isCommonEventId(int32_t eventId)
{
    return eventId >= -9 && eventId <= -1;
}

// Takes the node out of the list that starts at `first`; returns the list's
// (possibly new) first node.
static KeyedList unlink(KeyedList first, KeyedNode* node)
{
    if (first == node) return node->link;
    for (KeyedNode* before = first; before != nullptr; before = before->link) {
        if (before->link == node) {
            before->link = node->link;
            break;
        }
    }
    return first;
}

void deleteNode(Story* story, KeyedNode* node)
{
    if (Speech* parent = findParentSpeech(story, node))
        parent->options = unlink(parent->options, node);
    else
        story->characters = unlink(story->characters, node);
    // Clearing the link keeps the siblings that followed the node from being handed to freeList
    // along with it.
    node->link = nullptr;
    deleteSpeech(speechOf(node));
    freeList(node);
}
