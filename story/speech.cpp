/*
 * Allocates, deep-copies and frees speech trees. Copying and freeing walk the tree with an
 * explicit work stack instead of recursion, so tree depth is bounded by memory, not by the call
 * stack. A failed allocation is passed to checkAllocation and the function returns nullptr.
 */
#include "speech.h"

#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "file_utilities.h"

Speech* newSpeech(int32_t keyFrom, int32_t keyTo)
{
    Speech* speech = new (std::nothrow) Speech;
    if (!checkAllocation(speech)) return nullptr;
    speech->keyFrom = keyFrom;
    speech->keyTo = keyTo;
    return speech;
}

// Everything but the options.
static Speech* copyOneSpeech(const Speech* source)
{
    // The copy constructor takes the strings, keys and every flag; options is cleared so the copy
    // does not share the source's nodes.
    Speech* copy = new (std::nothrow) Speech(*source);
    if (!checkAllocation(copy)) return nullptr;
    copy->options = nullptr;
    return copy;
}

Speech* copySpeech(const Speech* source)
{
    if (source == nullptr) return nullptr;
    Speech* root = copyOneSpeech(source);
    // Each entry pairs a source speech with its copy whose option list is still to be built.
    std::vector<std::pair<const Speech*, Speech*>> pending;
    if (root != nullptr) pending.emplace_back(source, root);
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        KeyedNode* tail = nullptr;
        for (const KeyedNode* option = from->options; option != nullptr; option = option->link) {
            Speech* child = copyOneSpeech(speechOf(option));
            // With a null tail appendAfter starts a new list, which is then hung on the copy.
            KeyedNode* node = appendAfter(tail, child, option->cKey);
            // When no node can be made, the child is freed and the rest of this speech's options
            // are left out, so the copy is partial.
            if (node == nullptr) {
                delete child;
                break;
            }
            // The choice mark travels with the option.
            node->iKey = option->iKey;
            if (tail == nullptr) to->options = node;
            tail = node;
            // An option without a speech, or whose copy failed, still gets a node but nothing
            // below it.
            if (child != nullptr) pending.emplace_back(speechOf(option), child);
        }
    }
    return root;
}

void deleteSpeechList(KeyedList first)
{
    // Lists still to free; an entry is added before the speech that holds its pointer is deleted.
    std::vector<KeyedNode*> lists;
    if (first != nullptr) lists.push_back(first);
    while (!lists.empty()) {
        KeyedNode* node = lists.back();
        lists.pop_back();
        while (node != nullptr) {
            KeyedNode* next = node->link;
            Speech* speech = speechOf(node);
            if (speech != nullptr) {
                if (speech->options != nullptr) lists.push_back(speech->options);
                delete speech;
            }
            delete node;
            node = next;
        }
    }
}

void clearOptions(Speech* speech)
{
    if (speech == nullptr) return;
    deleteSpeechList(speech->options);
    speech->options = nullptr;
}

void deleteSpeech(Speech* speech)
{
    // Frees the subtree first, since deleting the speech alone would leave its options
    // unreachable.
    clearOptions(speech);
    delete speech;
}

void displaySpeech(const Speech* speech, bool withId)
{
    std::puts("**** Speech Display ****");
    if (withId) std::printf("CharID:  %s\n", speech->id.c_str());
    std::printf("Dialogue:  %s\n", speech->text.c_str());
    std::printf("Key From:  %d\n", speech->keyFrom);
    std::printf("Key To:    %d\n", speech->keyTo);
}
