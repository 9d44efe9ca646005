/*
 * These tests check the story model through the builder and walk helpers: searches by id, node,
 * parent, character and name; deep copies; flag initialization under the editor and game variants;
 * the reset done by newStory; and very large stories. Each test gets its own story from the
 * fixture. The story is created when the fixture is constructed, before SetUp configures the
 * engine, and TearDown deletes it.
 */
#include "engine.h"
#include "story_builder.h"

#include "story_walk.h"

#include <gtest/gtest.h>

namespace {

// Keeps overwriting `last` with each node the walker passes to the callback, so the result is the
// last node visited, or null if none was visited.
KeyedNode* walkNodesLast(const Story* story)
{
    KeyedNode* last = nullptr;
    walkNodes(story->characters, [&](KeyedNode* node) {
        last = node;
        return false;
    });
    return last;
}

class StoryModel : public testing::Test {
protected:
    void SetUp() override { configureEngine(EngineVariant::Editor, {}); }
    void TearDown() override { deleteStory(story); }
    // The default member initializer runs in the fixture's constructor, so this story exists
    // before SetUp calls configureEngine.
    Story* story = newStory();
};

// Gives two speeches the same id so the test shows which one a search reaches first.
TEST_F(StoryModel, SearchesFollowFileOrder)
{
    Speech* first = addCharacter(story, "Quartermaster", "Aye?");
    Speech* deep = addOption(story, first, "Rum", "No rum.");
    Speech* second = addCharacter(story, "Cook", "Stew!");
    deep->id = "shared";
    second->id = "shared";

    // The option under the first character wins over the second character, so a search reaches a
    // character's options before moving on to the next character.
    EXPECT_EQ(speechOf(findSpeechById(story, "shared")), deep);
    EXPECT_EQ(findSpeechById(story, "missing"), nullptr);
    // findNodeOf returns the keyed node that holds a speech, here the first option node of the
    // first character.
    EXPECT_EQ(findNodeOf(story, deep), first->options);
    EXPECT_EQ(findParentSpeech(story, first->options), first);
    // A top-level character node has no parent speech.
    EXPECT_EQ(findParentSpeech(story, story->characters), nullptr);
    EXPECT_EQ(findCharacterOf(story, deep), story->characters);
    // The second character is the link of the first character node.
    EXPECT_EQ(findCharacterOf(story, second), story->characters->link);
    EXPECT_EQ(speechOf(findNodeByName(story->characters, "Cook")), second);
    // Name lookup is case-sensitive: "cook" does not match "Cook".
    EXPECT_EQ(findNodeByName(story->characters, "cook"), nullptr);
}

TEST_F(StoryModel, DeepCopyIsIndependentOfItsSource)
{
    Speech* root = addCharacter(story, "Bosun", "Swab the deck.");
    Speech* answer = addOption(story, root, "Aye", "Good.");
    answer->pause = 1;
    answer->pauseArmed = 1;
    answer->eventId = 7;
    answer->influenceFactor = 4;
    // The chosen mark lives on the option node, not on the speech, so the copy must carry node
    // keys as well as speeches.
    root->options->iKey = markChosen;

    Story* copy = copyStory(story);
    EXPECT_EQ(storyFileText(copy), storyFileText(story));
    EXPECT_EQ(copy->nextKey, story->nextKey);
    // The current speech is not carried into the copy.
    EXPECT_EQ(copy->current, nullptr);
    Speech* copiedAnswer = speechOf(speechOf(copy->characters)->options);
    EXPECT_NE(copiedAnswer, answer);
    EXPECT_EQ(copiedAnswer->pauseArmed, 1);
    EXPECT_EQ(copiedAnswer->influenceFactor, 4);
    EXPECT_EQ(speechOf(copy->characters)->options->iKey, markChosen);

    // Each change made to the copy below, including a new option, must leave the source as it was.
    speechOf(copy->characters)->options->iKey = 3;
    copiedAnswer->text = "changed";
    copiedAnswer->pause = 0;
    addOption(copy, copiedAnswer, "More", "more");
    EXPECT_EQ(root->options->iKey, markChosen);
    EXPECT_EQ(answer->text, "Good.");
    EXPECT_EQ(answer->pause, 1);
    EXPECT_EQ(answer->options, nullptr);
    deleteStory(copy);
}

TEST_F(StoryModel, InitializeClearsChoicesArmsPausesAndNumbersInfluenceOptions)
{
    Speech* root = addCharacter(story, "Oracle", "Choose.");
    root->influence = 1;
    Speech* options[3];
    for (int i = 0; i < 3; ++i) options[i] = addOption(story, root, "o" + std::to_string(i), "t");
    options[0]->influenceFactor = 9;
    options[1]->pause = 1;
    options[2]->afterwards = 1;
    addCharacter(story, "Next", "Hello.");
    root->options->iKey = markChosen;
    root->options->link->iKey = markNullified;
    story->current = root;
    pendingEvent = 5;

    initializeStoryFlags(story);
    EXPECT_EQ(story->current, nullptr);
    EXPECT_EQ(pendingEvent, 0);
    // The Influence speech's options are renumbered 1, 2, 3 in list order, replacing the old
    // factor of 9.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(options[i]->influenceFactor, i + 1);
    // The old chosen and nullified marks are replaced by plain keys counted from 1.
    EXPECT_EQ(root->options->iKey, 1);
    EXPECT_EQ(root->options->link->iKey, 2);
    // The character list goes on counting after the Influence speech's options.
    EXPECT_EQ(story->characters->iKey, 1);
    EXPECT_EQ(story->characters->link->iKey, 4);
    EXPECT_EQ(options[1]->pauseArmed, 1);
    EXPECT_EQ(options[2]->pause, 0) << "the editor does not turn Afterwards into a pause";

    // Under the game variant, the Afterwards option becomes an armed pause.
    configureEngine(EngineVariant::Game, {});
    initializeStoryFlags(story);
    EXPECT_EQ(options[2]->pause, 1);
    EXPECT_EQ(options[2]->pauseArmed, 1);
}

TEST_F(StoryModel, ANewStoryEndsAConversationLeftRunning)
{
    // Sets the global conversation state to show that creating any story clears it.
    conversationActive = 1;
    atOptions = 1;
    pendingEvent = 12;
    Story* fresh = newStory();
    EXPECT_EQ(conversationActive, 0);
    EXPECT_EQ(atOptions, 0);
    EXPECT_EQ(pendingEvent, 0);
    EXPECT_EQ(fresh->nextKey, 1);
    deleteStory(fresh);
}

TEST_F(StoryModel, DeepAndWideStoriesCopySearchAndDeleteWithoutRecursion)
{
    // Each story has 100000 speeches, in one long chain or side by side; copy, search, walk,
    // initialize and delete must all cope with that depth and width.
    for (Story* big : {chainStory(100000), wideStory(100000)}) {
        Story* copy = copyStory(big);
        EXPECT_EQ(findSpeechById(copy, "nowhere"), nullptr);
        KeyedNode* last = walkNodesLast(copy);
        ASSERT_NE(last, nullptr);
        // Searching for the last node's speech must lead back to that same node.
        EXPECT_EQ(findNodeOf(copy, speechOf(last)), last);
        EXPECT_NE(findParentSpeech(copy, last), nullptr);
        initializeStoryFlags(copy);
        deleteStory(copy);
        // The copy is deleted before its source, and each source is deleted within its own pass.
        deleteStory(big);
    }
}

}  // namespace
