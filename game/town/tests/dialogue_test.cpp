/*
 * Runs conversationStep frame by frame on a town map whose message window draws into a 600x480
 * overlay. Keys are scripted with scriptKeyHold so that each press is seen by the next frame only.
 * The story comes from newStory, its scene points at the fixture's map, and TearDown deletes the
 * story before the map. Each test builds speeches with addCharacter and addOption and then checks
 * the window, the story's current speech and the option marks after chosen frames.
 */
#include "town_fixture.h"

#include "clock.h"
#include "dialogue.h"
#include "globals.h"
#include "engine.h"
#include "keys.h"
#include "named_colours.h"
#include "pacing.h"
#include "sprite.h"
#include "story.h"
#include "story_builder.h"
#include "town_loop.h"

#include <allegro.h>

namespace {
class DialogueTest : public TownTest {
protected:
    void SetUp() override
    {
        TownTest::SetUp();
        story = newStory();
        // Made here, not with the fixture: its window loads a sound, which
        // needs Allegro started.
        mapHolder = std::make_unique<TownMap>();
        map().overlayLayer = create_bitmap(600, 480);
        clear_to_color(map().overlayLayer, colMagenta);
        // The window covers the bottom 80 rows (y 400 to 480), which the pixel scan in the
        // typewriter test relies on.
        map().window.setRect(0, 400, 600, 480);
        map().window.open(map().overlayLayer, 0);
        // Selection starts at 1, so the first KEY_UP wraps round to the last of three options.
        map().window.selection = 1;
        story->scene = &map();
    }
    void TearDown() override
    {
        deleteStory(story);
        // The map outlives the story, whose scene still points at it.
        mapHolder.reset();
        TownTest::TearDown();
    }

    // One frame of the conversation; keys scripted now are seen by it.
    void step()
    {
        conversationStep(story, "Mira");
        // Waiting for the next frame makes the following step see a new frame and any key scripted
        // in between.
        waitNextFrame();
    }
    // A key held across the next frame only.
    void press(int code) { scriptKeyHold(code, clockMs(), clockMs() + 5); }

    Story* story = nullptr;
    std::unique_ptr<TownMap> mapHolder;
    TownMap& map() { return *mapHolder; }
};
}

TEST_F(DialogueTest, OptionsAreChosenByDigitOrByArrowsAndEnter)
{
    Speech* root = addCharacter(story, "Mira", "Which one?");
    addOption(story, root, "First", "one");
    Speech* second = addOption(story, root, "Second", "two");
    addOption(story, root, "Third", "three");
    initializeStoryFlags(story);
    conversationActive = 1;
    // The first frame starts Mira's conversation at the root and already reports its text
    // finished.
    step();
    EXPECT_EQ(map().window.finished, 1);
    EXPECT_EQ(story->current, root);

    press(KEY_UP);  // from 1 up wraps to 3
    step();
    EXPECT_EQ(map().window.selection, 3);
    press(KEY_ENTER);
    step();
    EXPECT_EQ(nodeAt(root->options, 3)->iKey, markChosen);
    // Choosing an option clears the text, ready for the next speech.
    EXPECT_EQ(map().window.finished, 0);  // the text was cleared for the next speech

    // Option 3's mark is set back to 1 and the current speech is dropped, so the next step starts
    // again at the root.
    nodeAt(root->options, 3)->iKey = 1;
    story->current = nullptr;
    step();
    // A digit selects its option without Enter; the frame after that moves to the option's speech.
    press(KEY_2);
    step();
    EXPECT_EQ(nodeAt(root->options, 2)->iKey, markChosen);
    step();
    EXPECT_EQ(story->current, second);
}

TEST_F(DialogueTest, AnAnswerOutOfRangeMarksNothingButClearsTheText)
{
    Speech* root = addCharacter(story, "Mira", "Two ways");
    addOption(story, root, "Left", "l");
    addOption(story, root, "Right", "r");
    initializeStoryFlags(story);
    conversationActive = 1;
    step();
    // There are only two options, so 3 is out of range.
    press(KEY_3);
    step();
    EXPECT_EQ(map().window.finished, 0);
    EXPECT_EQ(chosenOption(root), nullptr);
    step();
    // The root speech is shown again in full.
    EXPECT_EQ(story->current, root);  // the speech again
    EXPECT_EQ(map().window.finished, 1);
}

TEST_F(DialogueTest, TypewriterRevealsOneCharacterPerFrameThenTheOptionsAppear)
{
    Speech* root = addCharacter(story, "Mira", "Ahoy!");
    addOption(story, root, "Hi", "hello");
    initializeStoryFlags(story);
    // With a delay of 1 and frameClock refreshed each frame, "Ahoy!" shows one more character per
    // step (1 to 5), and the sixth step finishes it and shows the option.
    map().window.typingDelay = 1;
    map().window.speaker = "Mira";
    conversationActive = 1;
    waitNextFrame();
    for (int shown = 1; shown <= 5; ++shown) {
        frameClock = clockMs();
        step();
        EXPECT_EQ(map().window.revealed, shown);
    }
    frameClock = clockMs();
    step();
    EXPECT_EQ(map().window.finished, 1);
    // "1)  Hi" in red (selected) on the line under the speech: the speaker's
    // name at y 5, the speech at 25, the option at 35 of the window.
    int red = 0;
    // Counts red pixels in a 60x8 band at the option's line; more than 10 shows that the selected
    // option was drawn.
    for (int x = 0; x < 60; ++x)
        for (int y = 400 + 35; y < 400 + 43; ++y) red += getpixel(map().overlayLayer, map().window.contentLeft + x, y) == colRed;
    EXPECT_GT(red, 10);
}

TEST_F(DialogueTest, PauseTakesOneEnterForTheRestOfTheGame)
{
    Speech* root = addCharacter(story, "Mira", "Wait...");
    // The pause holds the root until Enter. Enter then clears both pause and pauseArmed, so this
    // speech never stops again.
    root->pause = 1;
    Speech* next = addOption(story, root, "NONE", "...there.");
    initializeStoryFlags(story);
    conversationActive = 1;
    step();
    step();
    EXPECT_EQ(story->current, root);
    press(KEY_ENTER);
    step();
    EXPECT_EQ(root->pause, 0);
    EXPECT_EQ(root->pauseArmed, 0);
    EXPECT_EQ(conversationActive, 1);
    step();
    EXPECT_EQ(story->current, next);
    press(KEY_ENTER);
    step();
    // The last speech has no options, so Enter ends the conversation.
    EXPECT_EQ(conversationActive, 0);  // nothing to answer: Enter ends it
}

TEST_F(DialogueTest, AfterwardsEndsTheFirstConversationOnly)
{
    Speech* root = addCharacter(story, "Mira", "First time?");
    Speech* once = addOption(story, root, "NONE", "Welcome, stranger.");
    // The first conversation ends after this speech, and its flag is then cleared.
    once->afterwards = 1;
    Speech* later = addOption(story, once, "NONE", "Back again.");
    initializeStoryFlags(story);
    conversationActive = 1;
    step();
    EXPECT_EQ(story->current, once);
    press(KEY_ENTER);  // takes the pause Afterwards is armed with
    step();
    step();
    EXPECT_EQ(conversationActive, 0);
    EXPECT_EQ(once->afterwards, 0);

    story->current = nullptr;
    conversationActive = 1;
    step();
    // With afterwards cleared, the next conversation goes straight to the follow-up speech.
    EXPECT_EQ(story->current, later);
}

TEST_F(DialogueTest, ObjectiveStopsEveryConversationUntilEnter)
{
    Speech* root = addCharacter(story, "Mira", "Find my shoes.");
    // Unlike pause, the objective is not cleared by Enter, so both talks stop at the root.
    root->objective = 1;
    addOption(story, root, "NONE", "Thank you!");
    initializeStoryFlags(story);
    for (int talk = 0; talk < 2; ++talk) {
        story->current = nullptr;
        conversationActive = 1;
        step();
        step();
        EXPECT_EQ(story->current, root);
        EXPECT_EQ(conversationActive, 1);
        press(KEY_ENTER);
        step();
        EXPECT_EQ(conversationActive, 0);
    }
}

TEST_F(DialogueTest, NoneShowsAnEmptyWindowAndItsOptionsAtOnce)
{
    Speech* root = addCharacter(story, "Mira", "NONE");
    addOption(story, root, "Buy", "b");
    addOption(story, root, "Leave", "l");
    initializeStoryFlags(story);
    conversationActive = 1;
    step();
    EXPECT_EQ(map().window.finished, 1);
    // NONE as text leaves the window empty and finished at once; showOptions returns the 2
    // options.
    EXPECT_EQ(showOptions(story), 2);
}

TEST_F(DialogueTest, BeginningUndoesTheChoicesThatLedToNullifySpeeches)
{
    Speech* root = addCharacter(story, "Mira", "Ask me");
    Speech* undone = addOption(story, root, "Again?", "Ask again");
    undone->nullify = 1;
    addOption(story, root, "Stay", "kept");
    // Both options start out chosen; beginning the conversation turns only the nullify option's
    // mark into markNullified.
    nodeAt(root->options, 1)->iKey = markChosen;
    nodeAt(root->options, 2)->iKey = markChosen;
    EXPECT_TRUE(beginConversation(story, "Mira"));
    EXPECT_EQ(nodeAt(root->options, 1)->iKey, markNullified);
    EXPECT_EQ(nodeAt(root->options, 2)->iKey, markChosen);
    // A name with no character in the story returns false.
    EXPECT_FALSE(beginConversation(story, "Nobody"));
}
