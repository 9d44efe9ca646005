// The story played by the game's rules: quests, shops and fights reached by
// the answers a player would give, the way the town steps a conversation.
#include "data_files.h"
#include "engine.h"
#include "story.h"
#include "story_file.h"
#include "story_walk.h"
#include "tree_paths.h"

#include <gtest/gtest.h>

namespace {

// Every speech the engine shows during a talk lands here; talk() clears it first, so its last
// entry is the final speech of that talk alone.
std::vector<std::string> shown;

// Set as the front end's showSpeech in SetUp; it keeps only the text.
void recordSpeech(Story&, const Speech& speech) { shown.push_back(speech.text); }

struct Talk {
    std::string last;     // the last speech shown
    int offered = 0;      // answers offered where the talk ended
    int event = 0;        // an encounter or a purchase the town would start
};

// Each test gets a freshly read story with its flags initialised, so nothing carries over between
// tests, but talks within one test share the story and see each other's flags.
class Conversations : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine is configured for the Game variant with the recording front end before the
        // story is created and read.
        EngineFrontEnd frontEnd;
        frontEnd.showSpeech = recordSpeech;
        configureEngine(EngineVariant::Game, frontEnd);
        story = newStory();
        FILE* file = std::fopen(inRun(dataFiles::storyFile).c_str(), "r");
        ASSERT_NE(file, nullptr);
        // A story read that stops part way fails the test before any flags are set.
        ASSERT_TRUE(readStory(story, file).complete);
        std::fclose(file);
        initializeStoryFlags(story);
    }
    void TearDown() override { deleteStory(story); }

    // Talks to `name`, giving the answers in turn wherever answers are
    // offered and pressing Enter everywhere else, until the talk ends or
    // answers are offered and none are left to give.
    Talk talk(const std::string& name, std::vector<int> answers = {})
    {
        // An unknown name fails the expectation but returns an empty Talk, with last "" and
        // offered 0, so the test goes on.
        KeyedNode* character = findNodeByName(story->characters, name);
        EXPECT_NE(character, nullptr) << name;
        Talk t;
        if (character == nullptr) return t;
        // A conversation begins by letting every nullified choice go.
        walkNodes(speechOf(character)->options, [](KeyedNode* node) {
            if (speechOf(node)->nullify) node->iKey = 0;
            return false;
        });
        // The global conversationActive and a null current make chooseNext start the character
        // from the beginning rather than where an earlier talk stopped.
        shown.clear();
        conversationActive = 1;
        story->current = nullptr;
        // The cap of 100 steps keeps a talk that never ends from hanging the test; it then returns
        // whatever was shown last.
        for (int step = 0; conversationActive && step < 100; ++step) {
            story->currentName = name;
            story->current = chooseNext(story, name);
            Speech* now = story->current;
            // Event ids 1 to 23 end the talk at once without listing options; the Harbour Master
            // answered 1 then 1 stops here with event 1.
            if (now != nullptr && now->eventId >= 1 && now->eventId <= 23) {
                t.event = now->eventId;
                conversationActive = 0;
                break;
            }
            // With answers offered and no pause pending, the count is recorded; when no answers
            // are left the talk stops there so a test can check how many choices wait.
            int offered = listOptions(story);
            if (offered > 0 && !now->pause) {
                t.offered = offered;
                if (answers.empty()) break;
                EXPECT_TRUE(chooseOption(story, answers.front())) << name;
                answers.erase(answers.begin());
                continue;
            }
            // No options and no armed pause means the talk is over.
            if (offered <= 0 && now != nullptr && now->pauseArmed == 0) {
                now->afterwards = 0;
                conversationActive = 0;
            } else if (now != nullptr && now->pause) {
                now->pause = now->pauseArmed = 0;
            }
        }
        conversationActive = 0;
        // last is empty when the talk showed nothing.
        t.last = shown.empty() ? "" : shown.back();
        return t;
    }

    Story* story = nullptr;
};

// Tamsin keeps asking after her shoes until Pip has been answered; only then does her greeting
// change, and it offers two answers.
TEST_F(Conversations, TamsinsShoesComeBackThroughPip)
{
    Talk asked = talk("Tamsin", {1, 1});
    EXPECT_NE(asked.last.find("Try the nets"), std::string::npos) << asked.last;
    EXPECT_NE(talk("Tamsin").last.find("Try the nets"), std::string::npos) << "she waits for her shoes";
    Talk found = talk("Pip", {1, 1});
    EXPECT_NE(found.last.find("a gull took them"), std::string::npos) << found.last;
    Talk thanked = talk("Tamsin");
    EXPECT_NE(thanked.last.find("You found them"), std::string::npos) << thanked.last;
    EXPECT_EQ(thanked.offered, 2);
}

TEST_F(Conversations, ContractsStartTheirFightsAndAreOfferedAgain)
{
    const struct {
        const char* who;
        std::vector<int> answers;
        int event;
    } cases[] = {
        {"Harbour Master", {1, 1}, 1}, {"Harbour Master", {2, 3}, 6}, {"Captain Orla", {1, 3}, 9},
        {"Bosun Krag", {1, 1}, 11},    {"Bosun Krag", {3, 3}, 19},    {"Old Pell", {1, 1, 1}, 10},
        {"Marlo", {1, 1}, 20},         {"Marlo", {2, 2}, 23},
    };
    // Cases run in order on one story, so each sees the flags left by those before it; greeting
    // again right after a fight must start nothing and still offer choices.
    for (const auto& c : cases) {
        // The pause before Pell's tale takes an Enter of its own.
        Talk t = talk(c.who, c.answers);
        EXPECT_EQ(t.event, c.event) << c.who;
        Talk again = talk(c.who);
        EXPECT_EQ(again.event, 0) << c.who << " starts no fight by being greeted";
        EXPECT_GT(again.offered, 0) << c.who << " offers the choice again";
    }
}

TEST_F(Conversations, SullySignsYouOnAndTellsTheRumourEitherWay)
{
    // Refusing Sully still tells the rumour; signing on with 1 then 1 changes his greeting for
    // good, which then offers two answers.
    EXPECT_NE(talk("Sully", {2}).last.find("Vuvaz are gathering"), std::string::npos);
    Talk signedOn = talk("Sully", {1, 1});
    EXPECT_NE(signedOn.last.find("name's on the wall"), std::string::npos) << signedOn.last;
    Talk regular = talk("Sully");
    EXPECT_NE(regular.last.find("name's on the wall"), std::string::npos) << "the path is kept";
    EXPECT_EQ(regular.offered, 2);
}

TEST_F(Conversations, GrannyGreetsOnceAndPellPausesOnce)
{
    // The first greeting is the "visitor" line; the second greeting differs and offers three
    // answers.
    EXPECT_NE(talk("Granny Wick").last.find("a visitor"), std::string::npos);
    Talk second = talk("Granny Wick");
    EXPECT_NE(second.last.find("knows everyone"), std::string::npos) << second.last;
    EXPECT_EQ(second.offered, 3);
    Talk tale = talk("Old Pell", {1});
    EXPECT_NE(tale.last.find("Black Heron"), std::string::npos) << tale.last;
    EXPECT_EQ(tale.offered, 2);
}

TEST_F(Conversations, NettiesBonesFallSomeWay)
{
    // Nettie's roll may land on any of four readings; the test passes on any of them.
    Talk roll = talk("Nettie", {1});
    bool reading = false;
    for (const char* outcome : {"Sixes", "Snake eyes", "split clean", "gull feather"})
        reading = reading || roll.last.find(outcome) != std::string::npos;
    EXPECT_TRUE(reading) << roll.last;
}

}  // namespace
