// The editor's changes to a story, checked on the model itself, and the
// spell-check export.
#include "spell_check.h"
#include "story_edits.h"
#include "story_file.h"

#include <gtest/gtest.h>

namespace {

// Each test builds a story in memory through the model's own calls and checks the keys, links and
// flags they leave, or the text the writers produce. The fixture gives every test a fresh story
// from newStory and frees it with deleteStory when the test ends, so nothing carries between
// tests. Files are written to and read from memory streams, never the disk.
struct StoryFixture : ::testing::Test {
    Story* story = newStory();
    ~StoryFixture() override { deleteStory(story); }
};

using StoryEdits = StoryFixture;

TEST_F(StoryEdits, KeysAreHandedOutAsTheAuthorBuilds)
{
    KeyedNode* character = addCharacter(story, "A", "Hello");
    Speech* root = speechOf(character);
    EXPECT_EQ(root->keyFrom, 1);
    EXPECT_EQ(root->keyTo, 2);
    EXPECT_EQ(story->nextKey, 2);

    // An answer hangs from its speech's keyTo (2 here) and starts with keyTo 0 and the text NONE.
    Speech* answer = speechOf(addOption(story, root, "opt"));
    EXPECT_EQ(answer->keyFrom, 2);
    EXPECT_EQ(answer->keyTo, 0);
    EXPECT_EQ(answer->text, "NONE");

    // Adding below a speech whose keyTo is 0 first gives it the next key: nextKey goes from 2 to
    // 3, and both answer->keyTo and the new option's keyFrom become 3.
    Speech* below = speechOf(addOption(story, answer, "sub"));
    EXPECT_EQ(answer->keyTo, 3);
    EXPECT_EQ(below->keyFrom, 3);
    EXPECT_EQ(story->nextKey, 3);

    addOption(story, root, "second");
    EXPECT_EQ(story->nextKey, 3) << "a speech with a key keeps it";
    EXPECT_EQ(countNodes(root->options), 2);
}

TEST_F(StoryEdits, InsertNewSetMovesTheAnswersBelowASilentSpeech)
{
    Speech* root = speechOf(addCharacter(story, "A", "Hi"));
    addOption(story, root, "x");
    addOption(story, root, "y");
    // With nextKey at 5 the insert hands out 7, the value the checks below expect in root->keyTo,
    // the continuation's keyFrom and nextKey.
    story->nextKey = 5;
    KeyedList oldAnswers = root->options;

    KeyedNode* link = insertNewSet(story, root);
    Speech* continuation = speechOf(link);
    EXPECT_EQ(link->cKey, "NONE");
    EXPECT_EQ(link->iKey, 1);
    EXPECT_EQ(root->options, link);
    EXPECT_EQ(link->link, nullptr);
    EXPECT_EQ(root->keyTo, 7);
    EXPECT_EQ(continuation->keyFrom, 7);
    // The continuation takes over the root's old key 2, so the old answers, whose keyFrom is 2,
    // still hang from it.
    EXPECT_EQ(continuation->keyTo, 2);
    EXPECT_EQ(continuation->text, "NONE");
    EXPECT_EQ(continuation->options, oldAnswers);
    EXPECT_EQ(story->nextKey, 7);

    // The file keeps the structure.
    std::string text;
    {
        char* buffer = nullptr;
        size_t size = 0;
        FILE* stream = open_memstream(&buffer, &size);
        ASSERT_TRUE(writeStory(story, stream));
        std::fclose(stream);
        text.assign(buffer, size);
        std::free(buffer);
    }
    FILE* input = fmemopen(text.data(), text.size(), "r");
    Story* loaded = newStory();
    EXPECT_TRUE(readStory(loaded, input).complete);
    std::fclose(input);
    Speech* loadedRoot = speechOf(loaded->characters);
    // After the round trip the root has only the link, and the two answers sit one level below it.
    ASSERT_EQ(countNodes(loadedRoot->options), 1);
    EXPECT_EQ(countNodes(speechOf(loadedRoot->options)->options), 2);
    EXPECT_EQ(loaded->nextKey, 7);
    deleteStory(loaded);
}

TEST_F(StoryEdits, FlagTogglesAndInfluenceNumbering)
{
    Speech* root = speechOf(addCharacter(story, "A", "Pick"));
    for (const char* answer : {"a", "b", "c"}) speechOf(addOption(story, root, answer))->influenceFactor = 9;

    uint8_t flag = 7;
    // A value of 7 comes out as 1 and the next toggle gives 0.
    toggleFlag(flag);
    EXPECT_EQ(flag, 1);
    toggleFlag(flag);
    EXPECT_EQ(flag, 0);

    togglePause(root);
    EXPECT_EQ(root->pause, 1);
    EXPECT_EQ(root->pauseArmed, 1);
    togglePause(root);
    EXPECT_EQ(root->pauseArmed, 0);

    // Turning influence on numbers the answers 1, 2, 3 in list order over their old 9s; turning it
    // off sets every one to 0.
    toggleInfluence(root);
    int expected = 1;
    for (KeyedNode* option = root->options; option != nullptr; option = option->link)
        EXPECT_EQ(speechOf(option)->influenceFactor, expected++);
    toggleInfluence(root);
    for (KeyedNode* option = root->options; option != nullptr; option = option->link)
        EXPECT_EQ(speechOf(option)->influenceFactor, 0);

    for (int id : {-9, -5, -1}) EXPECT_TRUE(isCommonEventId(id)) << id;
    for (int id : {-10, 0, 1, 7}) EXPECT_FALSE(isCommonEventId(id)) << id;
}

TEST_F(StoryEdits, DeletingUnlinksFromWhereverTheNodeHangs)
{
    KeyedNode* first = addCharacter(story, "A", "Hi");
    KeyedNode* second = addCharacter(story, "B", "Yo");
    Speech* root = speechOf(second);
    KeyedNode* x = addOption(story, root, "x");
    addOption(story, speechOf(x), "deep");
    KeyedNode* y = addOption(story, root, "y");
    KeyedNode* z = addOption(story, root, "z");

    deleteNode(story, y);
    EXPECT_EQ(root->options, x);
    EXPECT_EQ(x->link, z);
    deleteNode(story, x);
    EXPECT_EQ(root->options, z);
    deleteNode(story, first);
    EXPECT_EQ(story->characters, second);
    deleteNode(story, second);
    EXPECT_EQ(story->characters, nullptr);
}

TEST(SpellCheck, NameDropsTheExtension)
{
    // Each name loses its last four characters and gains SP.txt, as a.b.txt gives a.bSP.txt; a
    // name shorter than four, like abc, is kept whole.
    struct Case {
        const char* working;
        const char* exported;
    } cases[] = {{"story.dat", "storySP.txt"}, {"a.b.txt", "a.bSP.txt"}, {".dat", "SP.txt"},
                 {"abcd", "SP.txt"},           {"abc", "abcSP.txt"},     {"", "SP.txt"},
                 {"dir/x.dat", "dir/xSP.txt"}};
    for (const Case& c : cases) EXPECT_EQ(spellCheckName(c.working), c.exported) << c.working;
}

TEST_F(StoryEdits, SpellCheckWritesEveryTextButNoneInFileOrder)
{
    Speech* root = speechOf(addCharacter(story, "N", "T"));
    addOption(story, root, "O");
    Speech* second = speechOf(addOption(story, root, "NONE"));
    second->text = "Below";
    addCharacter(story, "M", "NONE");
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    EXPECT_TRUE(writeSpellCheck(story, stream));
    std::fclose(stream);
    // One text per line in the order name, speech, answers; the answer named NONE and the
    // character text NONE are left out, but Below, the text under that answer, is still written.
    EXPECT_EQ(std::string(buffer, size), "N\nT\nO\nBelow\nM\n");
    std::free(buffer);
}

}  // namespace
