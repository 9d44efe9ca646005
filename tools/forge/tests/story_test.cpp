// family.txt loads whole with the story library and tells a story every map's
// townspeople can take part in, using every flag the engine knows.
#include "data_files.h"
#include "story.h"
#include "story_file.h"
#include "story_walk.h"
#include "tree_paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

// SetUp reads the story afresh for each test. Its ASSERTs stop the test body from running on a
// file that failed to open or read incompletely, while TearDown still deletes the story.
class FamilyStory : public ::testing::Test {
protected:
    void SetUp() override
    {
        story = newStory();
        FILE* file = std::fopen(inRun(dataFiles::storyFile).c_str(), "r");
        ASSERT_NE(file, nullptr);
        StoryReadResult result = readStory(story, file);
        // The file is closed before the result is checked, so a failed ASSERT does not leave it
        // open.
        std::fclose(file);
        ASSERT_TRUE(result.complete) << "line " << result.line << ": " << result.problem;
    }
    void TearDown() override { deleteStory(story); }

    template <typename Visit>
    void eachNode(Visit&& visit)
    {
        // The inner lambda returns false for every node, and the visitor's own return value is
        // ignored, so each test sees every node that walkNodes yields.
        walkNodes(story->characters, [&](KeyedNode* node) {
            visit(node, speechOf(node));
            return false;
        });
    }

    Story* story = nullptr;
};

TEST_F(FamilyStory, EveryRecordFindsItsPlace)
{
    std::ifstream in(inRun(dataFiles::storyFile));
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    // The story file holds six lines per record, so any other line count means a record is broken.
    // Example: 600 lines must give exactly 100 walked nodes; fewer means records were read but
    // never linked into the tree.
    ASSERT_EQ(lines % 6, 0);
    int nodes = 0;
    eachNode([&](KeyedNode*, Speech*) { ++nodes; });
    EXPECT_EQ(nodes, lines / 6) << "records were dropped as orphans";
}

TEST_F(FamilyStory, EveryGotoLandsOnASpeech)
{
    int gotos = 0;
    eachNode([&](KeyedNode*, Speech* s) {
        // A goto speech keeps the target's id in its text, so the target is looked up by that
        // text.
        if (!s->goTo) return;
        ++gotos;
        EXPECT_NE(findSpeechById(story, s->text), nullptr) << "goto " << s->text;
    });
    // At least one goto is required, so the check above cannot pass with nothing to check.
    EXPECT_GT(gotos, 0);
}

TEST_F(FamilyStory, EveryTownspersonOfEveryMapHasAConversation)
{
    // The fun maps are appended to the regular maps, so their townspeople need conversations too.
    std::vector<std::string> maps(std::begin(dataFiles::mapFiles), std::end(dataFiles::mapFiles));
    maps.insert(maps.end(), std::begin(dataFiles::funMaps), std::end(dataFiles::funMaps));
    for (const std::string& path : maps)
        for (const MapEntry& e : readMap(path).entries)
            if (e.kind == "npc") {
                EXPECT_NE(findNodeByName(story->characters, e.name), nullptr) << path << ": " << e.name;
            }
}

TEST_F(FamilyStory, UsesEveryFlagEveryEncounterAndTheShop)
{
    std::set<std::string> flags;
    std::set<int> events;
    eachNode([&](KeyedNode*, Speech* s) {
        if (s->nullify) flags.insert("nullify");
        if (s->afterwards) flags.insert("afterwards");
        if (s->objective) flags.insert("objective");
        if (s->pause) flags.insert("pause");
        if (s->goTo) flags.insert("goto");
        if (s->influence) flags.insert("influence");
        if (s->random) flags.insert("random");
        if (s->eventId != 0) events.insert(s->eventId);
    });
    // Seven distinct flag names must be seen, one per column other than the event number.
    EXPECT_EQ(flags.size(), 7u);
    // Each event id from 1 to 23 must appear on some speech. The negative ids -1 and -2 are
    // checked separately below.
    for (int e = 1; e <= 23; ++e) EXPECT_TRUE(events.count(e)) << "event " << e;
    EXPECT_TRUE(events.count(-1)) << "a common objective is released";
    EXPECT_TRUE(events.count(-2)) << "a path is un-nullified";
    // The seven-ship battle of the demo notice.
    bool vuvaz = false;
    // Event 9 must sit on a speech whose text mentions Vuvaz; any other speech with event 9 does
    // not count.
    eachNode([&](KeyedNode*, Speech* s) { vuvaz = vuvaz || (s->eventId == 9 && s->text.find("Vuvaz") != std::string::npos); });
    EXPECT_TRUE(vuvaz);
}

TEST_F(FamilyStory, ShopEventsBelongToTheShopKeeper)
{
    KeyedNode* marlo = findNodeByName(story->characters, "Marlo");
    ASSERT_NE(marlo, nullptr);
    std::set<int> sold;
    // Only the subtree under Marlo's first speech is walked. Event ids of 20 or more found there
    // must be exactly 20 to 23, so a shop event that is missing, or an extra one, fails.
    walkNodes(speechOf(marlo)->options, [&](KeyedNode* node) {
        if (speechOf(node)->eventId >= 20) sold.insert(speechOf(node)->eventId);
        return false;
    });
    EXPECT_EQ(sold, (std::set<int>{20, 21, 22, 23}));
}

TEST_F(FamilyStory, TheShoesAreReleasedBySomeoneElse)
{
    KeyedNode* shoes = findSpeechById(story, "shoes");
    ASSERT_NE(shoes, nullptr);
    // The first speech found with id "shoes" must carry the objective flag.
    EXPECT_TRUE(speechOf(shoes)->objective) << "the first speech with id shoes waits for the shoes";
    KeyedNode* waiter = findCharacterOf(story, speechOf(shoes));
    bool released = false;
    eachNode([&](KeyedNode*, Speech* s) {
        // The release is a speech with event -1 and the same id "shoes", and it must belong to a
        // character other than the one who waits.
        if (s->eventId == -1 && s->id == "shoes") released = released || findCharacterOf(story, s) != waiter;
    });
    EXPECT_TRUE(released);
}

// The dialogue box is 80 pixels high: the speaker's name, then 10-pixel lines
// from y 25; answers follow the speech and must start above y 70. A line
// holds 64 characters and breaks at the last blank that fits.
int wrappedLines(const std::string& text)
{
    // Each pass cuts one full line off the front until at most 64 characters remain, which counts
    // as the last line. Example: 100 characters with the last blank at or before 64 at index 58
    // leave a 41-character rest, giving 2 lines. Empty text gives 1 line.
    int lines = 0;
    std::string rest = text;
    while (rest.size() > 64) {
        // rfind with position 64 looks at indices 0 to 64, so a blank in column 65 still ends the
        // line there.
        size_t blank = rest.rfind(' ', 64);
        if (blank == std::string::npos) blank = 64;
        rest = rest.substr(blank + 1);
        ++lines;
    }
    return lines + 1;
}

TEST_F(FamilyStory, EverySpeechAndItsAnswersFitTheDialogueBox)
{
    eachNode([&](KeyedNode* node, Speech* s) {
        int shown = 0;
        // Answers keyed "NONE" are not shown and do not count. Every shown answer must fit in 60
        // characters.
        for (KeyedNode* o = s->options; o != nullptr; o = o->link) {
            if (o->cKey == "NONE") continue;
            ++shown;
            EXPECT_LE(o->cKey.size(), 60u) << o->cKey;
        }
        // Random, influence and goto speeches, and speeches whose text is "NONE", skip the box
        // checks below.
        if (s->random || s->influence || s->goTo || s->text == "NONE") return;
        EXPECT_LE(wrappedLines(s->text), 5) << s->text;
        if (shown > 0) {
            // The speech's wrapped lines plus one line per shown answer must total 4 or fewer.
            // Example: a 2-line speech may offer at most 2 answers.
            EXPECT_LE(wrappedLines(s->text) + shown, 4) << node->cKey << ": " << s->text;
        }
    });
}

}  // namespace
