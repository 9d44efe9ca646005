#include "engine.h"

#include "menu_input.h"
#include "random.h"
#include "story_walk.h"

#include <cstdio>
#include <unordered_set>
#include <vector>

uint8_t conversationActive = 0;
uint8_t atOptions = 0;
int32_t pendingEvent = 0;

namespace {

EngineVariant variant = EngineVariant::Game;
EngineFrontEnd frontEnd;

bool editor() { return variant == EngineVariant::Editor; }

bool hasShownOptions(const Speech* speech)
{
    for (const KeyedNode* option = speech->options; option != nullptr; option = option->link)
        if (option->cKey != "NONE") return true;
    return false;
}

// The nodes from the character down to the node that holds the speech.
std::vector<KeyedNode*> pathTo(const Story* story, const Speech* target)
{
    std::vector<KeyedNode*> path;
    KeyedNode* node = story->characters;
    for (;;) {
        if (node == nullptr) {
            if (path.empty()) return path;
            node = path.back()->link;
            path.pop_back();
            continue;
        }
        path.push_back(node);
        if (node->data == target) return path;
        Speech* speech = speechOf(node);
        if (speech != nullptr && speech->options != nullptr) {
            node = speech->options;
            continue;
        }
        path.pop_back();
        node = node->link;
    }
}

// Marks the whole path from the root down to the speech as chosen, and no
// speech above it nullifies any more.
void unNullifyPath(Story* story, const Speech* speech)
{
    std::vector<KeyedNode*> path = pathTo(story, speech);
    for (size_t i = 0; i < path.size(); ++i) {
        path[i]->iKey = markChosen;
        if (i + 1 < path.size()) speechOf(path[i])->nullify = 0;
    }
}

// Releases every speech waiting on the releasing speech's key, once. An empty
// key releases nothing: it would match every speech without an id.
void releaseObjective(Story* story, Speech* releasing)
{
    std::string key = releasing->id;
    releasing->id.clear();
    if (key.empty()) return;
    walkNodes(story->characters, [&](KeyedNode* node) {
        Speech* waiting = speechOf(node);
        if (waiting != nullptr && waiting->id == key) {
            waiting->objective = 0;
            waiting->id.clear();
        }
        return false;
    });
}

void handleEvent(Speech* speech, Story* story)
{
    const int32_t event = speech->eventId;
    if (event == 1 || event == 2) {
        // The editor has no game to act on them; ending the conversation keeps
        // its test play from showing the same speech for ever.
        if (editor()) conversationActive = 0;
    } else if (event == -2) {
        unNullifyPath(story, speech);
    } else if (event == -1) {
        releaseObjective(story, speech);
    } else {
        pendingEvent = event;
        conversationActive = 0;
    }
    if (event < 0) speech->eventId = 0;
}

// Where a step of advance stops and where it goes on.
struct Step {
    Speech* stopAt;   // set: advance returns this speech
    Speech* next;     // otherwise: advance goes on from here
};

Step stop(Speech* speech) { return {speech, nullptr}; }
Step goOn(Speech* speech) { return {nullptr, speech}; }

Step automaticChoice(Speech* speech, Story* story)
{
    if (speech->influence) {
        Speech* picked = speech;
        for (KeyedNode* option = speech->options; option != nullptr; option = option->link)
            if (speechOf(option) != nullptr && story->influenceValue >= speechOf(option)->influenceFactor)
                picked = speechOf(option);
        if (picked != speech) return goOn(picked);
        atOptions = 0;
        conversationActive = 0;
    }
    if (speech->random) {
        int count = countNodes(speech->options);
        if (count == 0) {
            conversationActive = 0;
            return stop(speech);
        }
        atOptions = 0;
        return goOn(speechOf(nodeAt(speech->options, randomBetween(1, count))));
    }
    return stop(speech);
}

Step step(Speech* speech, Story* story)
{
    KeyedNode* chosen = chosenOption(speech);
    conversationActive = 1;
    if (editor() && speech->nullify) {
        if (KeyedNode* holder = findNodeOf(story, speech)) holder->iKey = markNullified;
    }
    if (speech->eventId != 0) {
        handleEvent(speech, story);
        return stop(speech);
    }
    if (speech->pause && speech->pauseArmed == 1) return stop(speech);
    if (speech->afterwards) {
        speech->afterwards = 0;
        conversationActive = 0;
        return stop(speech);
    }
    if (speech->objective) {
        if (editor()) conversationActive = 0;
        return stop(speech);
    }
    if (speech->goTo) return goOn(speechOf(findSpeechById(story, speech->text)));
    if (chosen != nullptr) return goOn(speechOf(chosen));
    atOptions = 1;
    return automaticChoice(speech, story);
}

}  // namespace

void configureEngine(EngineVariant chosen, const EngineFrontEnd& given)
{
    variant = chosen;
    frontEnd = given;
}

EngineVariant engineVariant() { return variant; }

KeyedNode* chosenOption(const Speech* speech)
{
    if (speech == nullptr || speech->options == nullptr) return nullptr;
    if (speech->options->link == nullptr && speech->options->cKey == "NONE") return speech->options;
    for (KeyedNode* option = speech->options; option != nullptr; option = option->link)
        if (option->iKey == markChosen) return option;
    return nullptr;
}

// One step after another instead of recursion, so chains of any length are
// safe. A Goto to a missing id, or a step back onto a speech already passed in
// this advance (a Goto loop), ends the conversation where it stands.
Speech* advance(Speech* speech, Story* story)
{
    if (speech == nullptr) return nullptr;
    std::unordered_set<const Speech*> passed{speech};
    for (;;) {
        Step next = step(speech, story);
        if (next.stopAt != nullptr) return next.stopAt;
        if (next.next == nullptr || !passed.insert(next.next).second) {
            conversationActive = 0;
            return speech;
        }
        speech = next.next;
    }
}

Speech* chooseNext(Story* story, const std::string& name)
{
    Speech* start = story->current;
    if (start == nullptr) start = speechOf(findNodeByName(story->characters, name));
    if (start == nullptr) {
        conversationActive = 0;
        return nullptr;
    }
    seedRandom();
    Speech* reached = advance(start, story);
    if (reached->eventId == 0 && frontEnd.showSpeech != nullptr)
        if (!(editor() && reached->text == "NONE")) frontEnd.showSpeech(*story, *reached);
    if (editor() && reached->pause && reached->pauseArmed == 1) {
        if (frontEnd.waitKey != nullptr) frontEnd.waitKey();
        reached->pauseArmed = 0;
        // The answers of the paused speech are due once its pause is taken.
        atOptions = chosenOption(reached) == nullptr ? 1 : 0;
    }
    return reached;
}

// In the editor a taken pause still holds the conversation when there is
// nothing to answer or an answer is already chosen; otherwise its answers are
// offered.
static bool pauseHolds(const Speech* speech)
{
    return speech->pause && (!hasShownOptions(speech) || chosenOption(speech) != nullptr);
}

int listOptions(Story* story)
{
    Speech* current = story->current;
    if (current == nullptr || current->afterwards) return 0;
    if (editor() && pauseHolds(current)) return 0;
    if (!editor() && current->objective) return 0;
    if (current->options == nullptr || atOptions != 1) return -1;
    int offered = 0;
    for (const KeyedNode* option = current->options; option != nullptr; option = option->link) {
        if (option->cKey == "NONE") continue;
        ++offered;
        if (frontEnd.showOption != nullptr) frontEnd.showOption(*story, offered, option->cKey);
    }
    return offered;
}

bool chooseOption(Story* story, int k)
{
    if (story->current == nullptr) return false;
    KeyedNode* option = nodeAt(story->current->options, k);
    if (option == nullptr) return false;
    option->iKey = markChosen;
    return true;
}

uint8_t talkTo(Story* story, const std::string& name)
{
    story->currentName = name;
    if (pendingEvent == 0) story->current = nullptr;
    while (conversationActive) {
        story->current = chooseNext(story, name);
        if (pendingEvent != 0) return conversationActive;
        int offered = listOptions(story);
        Speech* current = story->current;
        bool held = current != nullptr && pauseHolds(current);
        if (offered <= 0 || held) {
            if (!held) {
                std::fputs("Press any key to continue...", stdout);
                std::fflush(stdout);
                if (frontEnd.waitKey != nullptr) frontEnd.waitKey();
            }
        } else {
            int answer = selectNumber(1, static_cast<int16_t>(offered));
            if (answer >= 1 && answer <= offered) chooseOption(story, answer);
        }
        if (current == nullptr || current->options == nullptr) conversationActive = 0;
    }
    return conversationActive;
}
