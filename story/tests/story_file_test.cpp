/*
 * Tests the story-file format through the builder's text helpers. It covers exact writer output,
 * round trips, line ends, rebuilding the tree from keys, damaged input, flag storage per variant,
 * very deep and wide stories, and saving to disk. Most checks compare namesInFileOrder, whose
 * first lines of each record show both which records survived and where they were placed. The
 * fixture selects the editor variant because storedFlag keeps flags differently in the game.
 */
#include "engine.h"
#include "story_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// One record as the writer lays it out.
std::string record(const std::string& key, const std::string& numbers, const std::string& id, int keyFrom,
                   int keyTo, const std::string& text)
{
    // The same six-line layout that writeRecord produces.
    return key + "\n" + numbers + "\n" + id + "\n" + std::to_string(keyFrom) + "\n" + std::to_string(keyTo) +
           "\n" + text + "\n";
}

const std::string zeros = "0 0 0 0 0 0 0 0";

std::string namesInFileOrder(const Story* story)
{
    std::string names;
    std::istringstream lines(storyFileText(story));
    std::string line;
    // Every sixth line from the first is a key line, as long as no text holds a line feed.
    for (int i = 0; std::getline(lines, line); ++i)
        if (i % 6 == 0) names += line + ";";
    return names;
}

class StoryFile : public testing::Test {
protected:
    void SetUp() override { configureEngine(EngineVariant::Editor, {}); }
};

TEST_F(StoryFile, WritesTheHarbourMasterExampleExactly)
{
    Story* story = newStory();
    Speech* root = addCharacter(story, "Harbour Master", "State your business.");
    // An answer with commas and digits is written verbatim as its key line.
    addOption(story, root, "Just passing, 3 days, 2 ships", "Then pass quickly.");
    const std::string expected = record("Harbour Master", zeros, "", 1, 2, "State your business.") +
                                 record("Just passing, 3 days, 2 ships", zeros, "", 2, 0, "Then pass quickly.");
    EXPECT_EQ(storyFileText(story), expected);
    deleteStory(story);
}

TEST_F(StoryFile, SaveThenLoadGivesTheSameStoryBack)
{
    Story* story = newStory();
    Speech* root = addCharacter(story, "Tamsin", "My shoes!");
    Speech* a = addOption(story, root, "Where?", "By the pier.");
    Speech* b = addOption(story, root, "No.", "NONE");
    addOption(story, a, "NONE", "Hurry.");
    addCharacter(story, "Old Gull", "Caw, 1, 2.");
    a->id = "shoes";
    a->objective = 1;
    a->pause = 1;
    b->eventId = -10;
    b->influence = 1;
    b->random = 1;
    b->goTo = 1;
    b->nullify = 1;
    b->afterwards = 1;
    root->options->iKey = markChosen;

    const std::string text = storyFileText(story);
    Story* loaded = storyFromText(text);
    EXPECT_EQ(storyFileText(loaded), text);
    // The reader sets nextKey to the largest keyFrom or keyTo it saw, which matches the builder's
    // count.
    EXPECT_EQ(loaded->nextKey, story->nextKey);
    EXPECT_EQ(namesInFileOrder(loaded), "Tamsin;Where?;NONE;No.;Old Gull;");
    Speech* loadedA = speechOf(speechOf(loaded->characters)->options);
    // The reader copies pause into pauseArmed.
    EXPECT_EQ(loadedA->pauseArmed, 1);
    // The chosen mark is not written, so the loaded node's iKey is 0.
    EXPECT_EQ(speechOf(loaded->characters)->options->iKey, 0) << "choice marks are not stored";
    deleteStory(loaded);
    deleteStory(story);
}

TEST_F(StoryFile, AnEmptyFileIsAnEmptyStory)
{
    StoryReadResult result;
    Story* story = storyFromText("", &result);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(story->characters, nullptr);
    // Even with no records the reader sets nextKey to 1.
    EXPECT_EQ(story->nextKey, 1);
    EXPECT_EQ(storyFileText(story), "");
    deleteStory(story);
}

TEST_F(StoryFile, CarriageReturnLineEndsReadTheSame)
{
    std::string lf = record("A", zeros, "id", 1, 2, "text one") + record("B", "1 0 0 0 0 0 0 0", "", 2, 0, "two");
    std::string crlf;
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Story* fromLf = storyFromText(lf);
    Story* fromCrlf = storyFromText(crlf);
    EXPECT_EQ(storyFileText(fromCrlf), lf);
    EXPECT_EQ(storyFileText(fromLf), lf);
    deleteStory(fromLf);
    deleteStory(fromCrlf);
}

TEST_F(StoryFile, RebuildsTheTreeByKeys)
{
    struct Case {
        const char* what;
        std::string file;
        std::string names;
        int dropped;
    };
    // The cases trace findParents and findPlaced. A child placed before its root is still linked
    // under it. With two records of keyTo 2, the child goes under R1, the first in file order.
    // Keys 5 and 5 make a record its own parent. Records x (6 to 5) and y (5 to 6) are each
    // other's parent, and z (from 6) hangs below y, so all three are dropped.
    const Case cases[] = {
        {"a root anywhere is a character",
         record("child", zeros, "", 2, 0, "c") + record("Root", zeros, "", 1, 2, "r"), "Root;child;", 0},
        {"an orphan is dropped", record("Root", zeros, "", 1, 2, "r") + record("lost", zeros, "", 9, 0, "l"),
         "Root;", 1},
        {"the first speech with a key wins",
         record("R1", zeros, "", 1, 2, "a") + record("R2", zeros, "", 1, 2, "b") + record("c", zeros, "", 2, 0, "c"),
         "R1;c;R2;", 0},
        {"a record that is its own parent is dropped",
         record("Root", zeros, "", 1, 2, "r") + record("self", zeros, "", 5, 5, "s"), "Root;", 1},
        {"a cycle and what hangs below it are dropped",
         record("x", zeros, "", 6, 5, "x") + record("y", zeros, "", 5, 6, "y") + record("z", zeros, "", 6, 0, "z") +
             record("Root", zeros, "", 1, 2, "r"),
         "Root;", 3},
    };
    for (const Case& c : cases) {
        StoryReadResult result;
        Story* story = storyFromText(c.file, &result);
        EXPECT_TRUE(result.complete) << c.what;
        EXPECT_EQ(namesInFileOrder(story), c.names) << c.what;
        EXPECT_EQ(result.dropped, c.dropped) << c.what;
        deleteStory(story);
    }
}

TEST_F(StoryFile, DamagedFilesKeepTheWholeRecordsBeforeTheDamage)
{
    const std::string good = record("Root", zeros, "", 1, 2, "hello");
    struct Case {
        const char* what;
        std::string file;
        int line;
    };
    const Case cases[] = {
        {"ends inside the numbers", good + "Next\n0 0 0", 8},
        {"ends after the keys", good + "Next\n" + zeros + "\n\n2\n0\n", 12},
        {"a letter among the flags", good + "Next\n0 0 x 0 0 0 0 0\nid\n2\n0\nt\n", 8},
        {"a key beyond 32 bits", good + "Next\n" + zeros + "\n\n2\n99999999999\nt\n", 11},
        {"garbage bytes", good + "\x01\x02\x03\nnot numbers at all", 8},
    };
    for (const Case& c : cases) {
        StoryReadResult result;
        Story* story = storyFromText(c.file, &result);
        EXPECT_FALSE(result.complete) << c.what;
        EXPECT_EQ(result.line, c.line) << c.what;
        // A problem is always set: damage found at the end of the text gets the end-of-file
        // message even where readRecordBody passes an empty one.
        EXPECT_FALSE(result.problem.empty()) << c.what;
        EXPECT_EQ(namesInFileOrder(story), "Root;") << c.what;
        deleteStory(story);
    }
}

TEST_F(StoryFile, ToleratesBlankLinesAtTheEndAndNumbersSpreadOverLines)
{
    StoryReadResult result;
    // number skips line feeds like any white space, so the eight flags may span two lines, and
    // trailing blank lines pass onlyWhiteSpaceLeft.
    Story* story = storyFromText("Root\n0 0\n0 0 0 0 0 0\n\n1\n2\nhi\n\n\n", &result);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(namesInFileOrder(story), "Root;");
    deleteStory(story);
}

TEST_F(StoryFile, FlagsAreStoredByTheProgramsRules)
{
    // In the editor each flag keeps its low eight bits: 2 stays 2, 256 becomes 0 and 3 stays 3. In
    // the game each non-zero flag becomes 1, and the event number is kept whole in both.
    const std::string file = record("Root", "2 -7 256 1 3 0 0 0", "", 1, 0, "t");
    Story* inEditor = storyFromText(file);
    Speech* speech = speechOf(inEditor->characters);
    EXPECT_EQ(speech->nullify, 2);
    EXPECT_EQ(speech->afterwards, 0) << "the editor keeps the low eight bits";
    EXPECT_EQ(speech->pause, 3);
    EXPECT_EQ(speech->pauseArmed, 3);
    EXPECT_EQ(speech->eventId, -7);

    configureEngine(EngineVariant::Game, {});
    Story* inGame = storyFromText(file);
    speech = speechOf(inGame->characters);
    EXPECT_EQ(speech->nullify, 1);
    EXPECT_EQ(speech->afterwards, 1);
    EXPECT_EQ(speech->pause, 1);
    deleteStory(inEditor);
    deleteStory(inGame);
}

TEST_F(StoryFile, DeepAndWideStoriesRoundTrip)
{
    // A 100,000-deep chain and a 100,000-wide list both round-trip without loss or dropped
    // records.
    for (Story* big : {chainStory(100000), wideStory(100000)}) {
        const std::string text = storyFileText(big);
        StoryReadResult result;
        Story* loaded = storyFromText(text, &result);
        EXPECT_TRUE(result.complete);
        EXPECT_EQ(result.dropped, 0);
        EXPECT_EQ(storyFileText(loaded), text);
        deleteStory(loaded);
        deleteStory(big);
    }
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(StoryFile, SavingReplacesTheFileWholeOrNotAtAll)
{
    char folder[] = "/tmp/storysaveXXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/tale.dat";
    std::ofstream(path) << "the old story\n";

    Story* story = newStory();
    addCharacter(story, "Mate", "Ahoy.");
    EXPECT_TRUE(saveStoryFile(story, path));
    EXPECT_EQ(fileText(path), storyFileText(story));

    // mkstemp fails in a missing folder, so the save returns false, the earlier file is untouched
    // and the folder still holds only that one file.
    EXPECT_FALSE(saveStoryFile(story, std::string(folder) + "/no such folder/tale.dat"));
    EXPECT_EQ(fileText(path), storyFileText(story));
    EXPECT_EQ(std::system((std::string("test $(ls -A ") + folder + " | wc -l) -eq 1").c_str()), 0)
        << "no temporary file is left behind";
    deleteStory(story);
    std::system((std::string("rm -rf ") + folder).c_str());
}

}  // namespace
