/*
 * Tests the conversation engine through its front-end callbacks, which append every shown speech,
 * option and key wait to one transcript string, so a test can compare the whole exchange at once.
 * Each test builds a small story with the builder, starts a conversation with startTalk, steps it
 * with talk or chooseOption, and then checks the speech reached, the flags the engine changed and
 * shared globals such as conversationActive, atOptions and pendingEvent. The fixture uses the
 * editor variant unless a test calls use again, which also clears the transcript.
 */
#include "engine.h"
#include "story_builder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The transcript every callback writes to; each entry ends with "|", and only use clears it.
std::string shown;

// The name comes from story.currentName, which talk sets before each step.
void recordSpeech(Story& story, const Speech& speech) { shown += story.currentName + ": " + speech.text + "|"; }
void recordOption(Story&, int number, const std::string& text) { shown += std::to_string(number) + ") " + text + "|"; }
void recordKey() { shown += "[key]|"; }

class Engine : public testing::Test {
protected:
    void SetUp() override { use(EngineVariant::Editor); }
    // Whatever `story` holds at the end is deleted, so tests that build a new story delete the old
    // one first and assign the new one here.
    void TearDown() override { deleteStory(story); }

    void use(EngineVariant variant)
    {
        EngineFrontEnd frontEnd;
        frontEnd.showSpeech = recordSpeech;
        frontEnd.showOption = recordOption;
        frontEnd.waitKey = recordKey;
        configureEngine(variant, frontEnd);
        shown.clear();
    }

    // One step of a conversation with the named character, as the programs make it.
    Speech* talk(const std::string& name)
    {
        story->currentName = name;
        // The reached speech is kept in story->current, so the next talk continues from it.
        story->current = chooseNext(story, name);
        return story->current;
    }

    // A whole conversation from the start: steps until one stops somewhere.
    Speech* startTalk(const std::string& name)
    {
        // Clearing current makes chooseNext begin at the character's opening speech, and
        // conversationActive is set so a test can see the engine clear it.
        story->current = nullptr;
        conversationActive = 1;
        return talk(name);
    }

    // Each test gets its own empty story before SetUp runs.
    Story* story = newStory();
};

TEST_F(Engine, ALoneNoneOptionContinuesByItself)
{
    Speech* root = addCharacter(story, "Bosun", "NONE");
    Speech* next = addOption(story, root, "NONE", "Get to work.");
    EXPECT_EQ(startTalk("Bosun"), next);
    // Of the two NONE texts only the continuation's text appears, since the opening speech's text
    // is itself NONE.
    EXPECT_EQ(shown, "Bosun: Get to work.|") << "the editor never shows a NONE text";
    EXPECT_EQ(listOptions(story), -1);
}

TEST_F(Engine, AChoiceIsReplayedInTheNextConversation)
{
    Speech* root = addCharacter(story, "Cook", "Hungry?");
    addOption(story, root, "Yes", "Eat.");
    Speech* no = addOption(story, root, "No", "Suit yourself.");
    addOption(story, no, "Why?", "Stew's off.");
    addOption(story, no, "Fine", "Off you go.");

    EXPECT_EQ(startTalk("Cook"), root);
    EXPECT_EQ(atOptions, 1);
    // Two open answers are listed; chooseOption accepts 2 and rejects 3, which is past the end of
    // the list.
    EXPECT_EQ(listOptions(story), 2);
    EXPECT_TRUE(chooseOption(story, 2));
    EXPECT_FALSE(chooseOption(story, 3));
    EXPECT_EQ(talk("Cook"), no);
    // The second conversation replays the choice of "No" and stops there because its two answers
    // are still open, so "Suit yourself." appears once per conversation.
    EXPECT_EQ(startTalk("Cook"), no) << "the path is replayed to the first open choice";
    EXPECT_EQ(shown, "Cook: Hungry?|1) Yes|2) No|Cook: Suit yourself.|Cook: Suit yourself.|");
}

TEST_F(Engine, NullifyOffersTheChoiceAgain)
{
    Speech* root = addCharacter(story, "Gambler", "Heads or tails?");
    addOption(story, root, "Heads", "Lost.");
    Speech* tails = addOption(story, root, "Tails", "Lost again.");
    tails->nullify = 1;
    startTalk("Gambler");
    chooseOption(story, 2);
    EXPECT_EQ(talk("Gambler"), tails);
    // Reaching a nullify speech marks its answer node with markNullified, so the next conversation
    // offers the root's choice again.
    EXPECT_EQ(root->options->link->iKey, markNullified);
    EXPECT_EQ(startTalk("Gambler"), root);
}

TEST_F(Engine, AfterwardsEndsTheFirstConversationOnly)
{
    Speech* root = addCharacter(story, "Widow", "NONE");
    Speech* later = addOption(story, root, "NONE", "Come back later.");
    later->afterwards = 1;
    Speech* end = addOption(story, later, "NONE", "Thank you for coming back.");
    // The first conversation stops at the afterwards speech, ends, and clears that flag; the
    // second runs on to the next speech.
    EXPECT_EQ(startTalk("Widow"), later);
    EXPECT_EQ(conversationActive, 0);
    EXPECT_EQ(later->afterwards, 0);
    EXPECT_EQ(startTalk("Widow"), end);
}

TEST_F(Engine, ACommonObjectiveReleasesEveryWaitingSpeechOnce)
{
    // Both variants are run on a fresh story each time, and use also clears the transcript between
    // runs.
    for (EngineVariant variant : {EngineVariant::Editor, EngineVariant::Game}) {
        deleteStory(story);
        story = newStory();
        use(variant);
        Speech* guard = addCharacter(story, "Guard", "Halt.");
        guard->objective = 1;
        guard->id = "pass";
        addOption(story, guard, "NONE", "Go on through.");
        Speech* clerk = addCharacter(story, "Clerk", "Wait.");
        clerk->objective = 1;
        clerk->id = "pass";
        Speech* captain = addCharacter(story, "Captain", "Here is your pass.");
        captain->eventId = -1;
        captain->id = "pass";

        EXPECT_EQ(startTalk("Guard"), guard);
        // In the game a waiting objective keeps the conversation open with no answers listed; in
        // the editor it ends it and listOptions reports -1.
        EXPECT_EQ(conversationActive, variant == EngineVariant::Game ? 1 : 0);
        EXPECT_EQ(listOptions(story), variant == EngineVariant::Game ? 0 : -1);
        // The captain's eventId of -1 releases id "pass": its own event and id are reset, and so
        // are the clerk's objective and id.
        EXPECT_EQ(startTalk("Captain"), captain);
        EXPECT_EQ(captain->eventId, 0);
        EXPECT_EQ(captain->id, "");
        EXPECT_EQ(clerk->objective, 0);
        EXPECT_EQ(clerk->id, "");
        // Once released, the guard continues to its NONE answer, whose speech has no options below
        // it.
        EXPECT_EQ(speechOf(startTalk("Guard")->options), nullptr);
        EXPECT_EQ(story->current->text, "Go on through.");
    }
}

// A release whose id is empty leaves a waiting speech with an empty id alone, yet the releasing
// event is still reset.
TEST_F(Engine, ReleasingAnEmptyKeyReleasesNothing)
{
    Speech* waiting = addCharacter(story, "Sentry", "Stop.");
    waiting->objective = 1;
    Speech* releasing = addCharacter(story, "Drunk", "Hic.");
    releasing->eventId = -1;
    startTalk("Drunk");
    EXPECT_EQ(waiting->objective, 1);
    EXPECT_EQ(releasing->eventId, 0);
}

TEST_F(Engine, UnNullifyMarksThePathAndTheNextTalkStartsThere)
{
    Speech* root = addCharacter(story, "Pilot", "Which way?");
    addOption(story, root, "North", "Ice.");
    Speech* south = addOption(story, root, "South", "Warm waters.");
    south->nullify = 1;
    Speech* islands = addOption(story, south, "Islands", "Pretty.");
    Speech* deal = addOption(story, islands, "Deal", "Agreed.");
    deal->eventId = -2;
    addOption(story, deal, "Sail", "We sail at dawn.");
    // The choices 2, 1, 1 walk South, Islands and Deal; only the first step needs startTalk,
    // because current is null before it.
    for (int choice : {2, 1, 1}) {
        story->current == nullptr ? startTalk("Pilot") : talk("Pilot");
        chooseOption(story, choice);
    }
    // Reaching the -2 event clears the nullify flag on South, marks every node on the path with
    // markChosen and resets the event, so the next conversation resumes at Deal.
    EXPECT_EQ(talk("Pilot"), deal);
    EXPECT_EQ(south->nullify, 0);
    EXPECT_EQ(story->characters->iKey, markChosen);
    EXPECT_EQ(root->options->link->iKey, markChosen);
    EXPECT_EQ(south->options->iKey, markChosen);
    EXPECT_EQ(islands->options->iKey, markChosen);
    EXPECT_EQ(deal->eventId, 0);
    EXPECT_EQ(startTalk("Pilot"), deal);
}

TEST_F(Engine, InfluencePicksByFactor)
{
    struct Case {
        int influenceValue;
        const char* reached;
        uint8_t active;
    };
    // With the three options numbered 1 to 3 by initializeStoryFlags, a value of 3 reaches the
    // third and 1 the first. A value of 5, past the last factor, also reaches the third, and 0
    // stays at the root and ends the conversation.
    const Case cases[] = {{3, "third", 1}, {5, "third", 1}, {1, "first", 1}, {0, "Persuade me.", 0}};
    for (const Case& c : cases) {
        deleteStory(story);
        story = newStory();
        Speech* root = addCharacter(story, "Merchant", "Persuade me.");
        root->influence = 1;
        for (const char* text : {"first", "second", "third"}) addOption(story, root, text, text);
        initializeStoryFlags(story);
        story->influenceValue = c.influenceValue;
        EXPECT_EQ(startTalk("Merchant")->text, c.reached) << c.influenceValue;
        EXPECT_EQ(conversationActive, c.active) << c.influenceValue;
    }
}

TEST_F(Engine, EventsByProgram)
{
    struct Case {
        EngineVariant variant;
        int event;
        uint8_t active;
        int pending;
    };
    // A positive event other than 1 or 2, here 7, ends the conversation in both variants and is
    // left pending. Events 1 and 2 keep a game conversation open with nothing pending but end one
    // in the editor.
    const Case cases[] = {
        {EngineVariant::Game, 7, 0, 7},   {EngineVariant::Game, 1, 1, 0},   {EngineVariant::Game, 2, 1, 0},
        {EngineVariant::Editor, 7, 0, 7}, {EngineVariant::Editor, 1, 0, 0}, {EngineVariant::Editor, 2, 0, 0},
    };
    for (const Case& c : cases) {
        deleteStory(story);
        story = newStory();
        use(c.variant);
        Speech* root = addCharacter(story, "Lookout", "Sail ho!");
        root->eventId = c.event;
        EXPECT_EQ(startTalk("Lookout"), root);
        EXPECT_EQ(conversationActive, c.active) << c.event;
        EXPECT_EQ(pendingEvent, c.pending) << c.event;
        EXPECT_EQ(root->eventId, c.event) << "positive events stay on the speech";
        EXPECT_EQ(shown, "") << "a speech with an event is not shown";
    }
}

TEST_F(Engine, GotoContinuesAtItsTargetAndEndsWhenItCannot)
{
    Speech* root = addCharacter(story, "Parrot", "Squawk!");
    Speech* jump = addOption(story, root, "NONE", "target");
    jump->goTo = 1;
    Speech* other = addCharacter(story, "Captain", "Orders?");
    other->id = "target";
    Speech* chosen = addOption(story, other, "Sail", "Sailing.");
    other->options->iKey = markChosen;
    // The Goto's text names the target id; the conversation goes on at the Captain and follows his
    // answer already marked chosen.
    EXPECT_EQ(startTalk("Parrot"), chosen);

    jump->text = "no such id";
    // An id that no speech has ends the conversation at the Goto speech itself.
    EXPECT_EQ(startTalk("Parrot"), jump);
    EXPECT_EQ(conversationActive, 0);

    // A Goto back onto the path would otherwise loop for ever.
    jump->text = "loop";
    root->id = "loop";
    use(EngineVariant::Game);
    EXPECT_EQ(startTalk("Parrot"), jump);
    EXPECT_EQ(conversationActive, 0);
}

TEST_F(Engine, RandomPicksAnOptionOrEndsWithoutOne)
{
    Speech* root = addCharacter(story, "Fortune Teller", "Your future...");
    root->random = 1;
    // With no options a random speech ends the conversation where it stands; once options exist,
    // each start reaches one of the root's direct children.
    EXPECT_EQ(startTalk("Fortune Teller"), root);
    EXPECT_EQ(conversationActive, 0);
    for (const char* text : {"gold", "storms", "love"}) addOption(story, root, text, text);
    for (int i = 0; i < 5; ++i) {
        Speech* reached = startTalk("Fortune Teller");
        EXPECT_NE(reached, root);
        EXPECT_EQ(findParentSpeech(story, findNodeOf(story, reached)), root);
    }
}

TEST_F(Engine, ANameWithoutACharacterEndsTheConversation)
{
    addCharacter(story, "Somebody", "Hi.");
    EXPECT_EQ(startTalk("Nobody"), nullptr);
    EXPECT_EQ(conversationActive, 0);
    // After an unknown name no answers are listed, and listOptions reports 0.
    EXPECT_EQ(listOptions(story), 0);
}

TEST_F(Engine, AChainOfAHundredThousandChosenSpeechesPlaysThrough)
{
    Story* chain = chainStory(100000);
    // The fixture's empty story is swapped out and deleted, so TearDown deletes the chain.
    std::swap(chain, story);
    deleteStory(chain);
    for (KeyedNode* node = speechOf(story->characters)->options; node != nullptr;
         node = speechOf(node)->options)
        node->iKey = markChosen;
    use(EngineVariant::Game);
    // With every answer marked chosen, a single start follows all 99,999 steps to the last speech.
    EXPECT_EQ(startTalk("Chain")->text, "speech 99999");
}

// Runs talkTo with the given typed input and returns what it printed.
std::string talkToWithInput(Story* story, const std::string& name, const std::string& typed)
{
    // The typed text goes into a temporary file that is rewound and put in place of stdin for the
    // call, and the old stdin is restored afterwards.
    FILE* input = std::tmpfile();
    std::fputs(typed.c_str(), input);
    std::rewind(input);
    FILE* saved = stdin;
    stdin = input;
    testing::internal::CaptureStdout();
    // talkTo runs only an active conversation, so the flag is set first.
    conversationActive = 1;
    talkTo(story, name);
    std::string printed = testing::internal::GetCapturedStdout();
    stdin = saved;
    std::fclose(input);
    return printed;
}

TEST_F(Engine, EditorConversationOffersChoicesAndEndsAtALeaf)
{
    Speech* root = addCharacter(story, "Tamsin", "Seen my shoes?");
    addOption(story, root, "Yes", "Where?");
    addOption(story, root, "No", "Pity.");
    std::string printed = talkToWithInput(story, "Tamsin", "1\n");
    // Standard output holds only the prompts; the speeches and options reach the transcript
    // through the callbacks.
    EXPECT_EQ(printed, "Select a number <1 to 2>: Press any key to continue...");
    EXPECT_EQ(shown, "Tamsin: Seen my shoes?|1) Yes|2) No|Tamsin: Where?|[key]|");
    EXPECT_EQ(conversationActive, 0);
}

TEST_F(Engine, EditorPauseOffersItsAnswersAfterTheKey)
{
    Speech* root = addCharacter(story, "Monk", "Listen.");
    root->pause = 1;
    addOption(story, root, "Yes", "Good.");
    addOption(story, root, "No", "Bad.");
    initializeStoryFlags(story);
    // initializeStoryFlags arms the pause, and atOptions is a global that an earlier test may have
    // left set.
    atOptions = 0;
    std::string printed = talkToWithInput(story, "Monk", "2\n");
    EXPECT_EQ(printed, "Select a number <1 to 2>: Press any key to continue...");
    // With a pause, the key wait comes before the answers are listed.
    EXPECT_EQ(shown, "Monk: Listen.|[key]|1) Yes|2) No|Monk: Bad.|[key]|");
}

TEST_F(Engine, EditorPauseBeforeAnAutomaticContinuation)
{
    Speech* root = addCharacter(story, "Monk", "Wait for it.");
    root->pause = 1;
    addOption(story, root, "NONE", "Now.");
    initializeStoryFlags(story);
    // No input is typed, because the NONE continuation needs no choice, only the two key waits.
    std::string printed = talkToWithInput(story, "Monk", "");
    EXPECT_EQ(printed, "Press any key to continue...");
    EXPECT_EQ(shown, "Monk: Wait for it.|[key]|Monk: Now.|[key]|");
}

}  // namespace
