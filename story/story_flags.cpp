#include "engine.h"
#include "story.h"

#include <vector>

namespace {

struct ListPosition {
    KeyedNode* node;
    int32_t counter;   // the next position number handed out in this list
};

// Numbers the options of an Influence speech 1, 2, 3 ... and returns the
// number after the last, from which the surrounding list goes on counting.
int32_t numberInfluenceOptions(Speech* speech)
{
    int32_t n = 1;
    for (KeyedNode* option = speech->options; option != nullptr; option = option->link)
        if (Speech* below = speechOf(option)) below->influenceFactor = n++;
    return n;
}

}  // namespace

void initializeStoryFlags(Story* story)
{
    const bool game = engineVariant() == EngineVariant::Game;
    std::vector<ListPosition> lists{{story->characters, 1}};
    while (!lists.empty()) {
        ListPosition& at = lists.back();
        KeyedNode* node = at.node;
        if (node == nullptr) {
            lists.pop_back();
            continue;
        }
        node->iKey = at.counter++;
        at.node = node->link;
        Speech* speech = speechOf(node);
        if (speech == nullptr) continue;
        if (speech->pause) speech->pauseArmed = 1;
        if (game && speech->afterwards) {
            speech->pause = 1;
            speech->pauseArmed = 1;
        }
        if (speech->influence) at.counter = numberInfluenceOptions(speech);
        if (speech->options != nullptr) lists.push_back({speech->options, 1});
    }
    pendingEvent = 0;
    story->current = nullptr;
}
