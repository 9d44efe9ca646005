/*
 * Builds stories in memory with keys laid out so the reader's findParents links every child back
 * to its parent. It also turns stories into story-file text and back through memory streams.
 * addOption gives a parent a key from nextKey on its first answer, and every child of that parent
 * is created with that key.
 */
#include "story_builder.h"

#include <cstdio>
#include <cstdlib>

Speech* addCharacter(Story* story, const std::string& name, const std::string& text)
{
    Speech* root = newSpeech(1, 0);
    root->text = text;
    story->characters = appendByStringKey(story->characters, root, name);
    return root;
}

Speech* addOption(Story* story, Speech* parent, const std::string& answer, const std::string& text)
{
    // Only the first answer assigns a key; later siblings reuse it. In a story whose first parent
    // gets key 2, the harbour example's records carry keys 1, 2 and then 2, 0.
    if (parent->keyTo == 0) parent->keyTo = ++story->nextKey;
    Speech* child = newSpeech(parent->keyTo, 0);
    child->text = text;
    KeyedNode* tail = lastNode(parent->options);
    KeyedNode* added = appendAfter(tail, child, answer);
    added->iKey = 1;
    // When the list was empty, the new node becomes the head of the parent's options.
    if (tail == nullptr) parent->options = added;
    return child;
}

std::string storyFileText(const Story* story)
{
    char* buffer = nullptr;
    size_t size = 0;
    // The buffer stays valid after fclose, and its size is final then, so it is copied and freed
    // here.
    FILE* stream = open_memstream(&buffer, &size);
    writeStory(story, stream);
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

Story* storyFromText(const std::string& text, StoryReadResult* result)
{
    Story* story = newStory();
    FILE* stream = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    // An empty text is read from an empty temporary file instead.
    if (text.empty()) stream = std::tmpfile();
    StoryReadResult read = readStory(story, stream);
    std::fclose(stream);
    if (result != nullptr) *result = read;
    return story;
}

Story* chainStory(int length)
{
    Story* story = newStory();
    Speech* speech = addCharacter(story, "Chain", "speech 0");
    for (int i = 1; i < length; ++i) speech = addOption(story, speech, "on", "speech " + std::to_string(i));
    return story;
}

Story* wideStory(int width)
{
    Story* story = newStory();
    Speech* root = addCharacter(story, "Wide", "opening");
    KeyedNode* tail = nullptr;
    // The options are appended after a tail kept here rather than through addOption, which calls
    // lastNode for every option.
    root->keyTo = ++story->nextKey;
    for (int i = 0; i < width; ++i) {
        Speech* child = newSpeech(root->keyTo, 0);
        child->text = "answer " + std::to_string(i);
        tail = appendAfter(tail, child, "option " + std::to_string(i));
        if (root->options == nullptr) root->options = tail;
    }
    return story;
}
