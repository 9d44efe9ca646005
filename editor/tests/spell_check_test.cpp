// The spell-check export and the game's reading of what the editor saved,
// through the real binary.
#include "editor_session.h"
#include "engine.h"
#include "story_file.h"

#include <gtest/gtest.h>

namespace {

TEST(SpellCheckFile, IsNamedAfterTheStoryAndHoldsItsTexts)
{
    EditorSession session;
    session.writeFile("story.dat", plainRecord("N", 1, 2, "T") + plainRecord("O", 2, 0, "NONE"));
    SessionResult result = session.run("2\nstory.dat\n7\n8\n4\n");
    EXPECT_EQ(result.status, 0);
    // Keys and texts appear in file order, one per line, and O's text "NONE" is left out.
    EXPECT_EQ(session.readFile("storySP.txt"), "N\nT\nO\n");
    // The menu appears before and after choice 7, with nothing printed in between.
    EXPECT_EQ(countOf(result.output, "Currently working on:  story.dat\n"), 2) << "no message, the menu again";

    // Without ".dat", the name gets "SP.txt" appended. With it, "SP.txt" replaces the ".dat".
    session.writeFile("ab", plainRecord("N", 1, 2, "T"));
    session.run("2\nab\n7\n8\n4\n");
    EXPECT_EQ(session.readFile("abSP.txt"), "N\nT\n");
}

TEST(SpellCheckFile, UnwritablePlaceReportsAndKeepsEditing)
{
    EditorSession session;
    // The story is named inside a folder that doesn't exist, so writing the spell-check file
    // fails.
    SessionResult result = session.run("1\nmissing/story\n7\n8\n4\n");
    EXPECT_NE(result.output.find("ERROR:  Failure in accessing file.\n"), std::string::npos);
    EXPECT_EQ(result.status, 0);
}

// Walks the tree the way a conversation lists it: name, keys, flags, text.
std::string describe(KeyedList first, const std::string& indent = "")
{
    std::string text;
    // Follows link through the siblings and recurses into each speech's options, indenting two
    // more spaces per level.
    for (KeyedNode* node = first; node != nullptr; node = node->link) {
        const Speech* s = speechOf(node);
        text += indent + node->cKey + " [" + std::to_string(s->keyFrom) + "," + std::to_string(s->keyTo) + "] n" +
                std::to_string(s->nullify) + " e" + std::to_string(s->eventId) + " a" +
                std::to_string(s->afterwards) + " o" + std::to_string(s->objective) + " p" +
                std::to_string(s->pause) + " g" + std::to_string(s->goTo) + " i" + std::to_string(s->influence) +
                " r" + std::to_string(s->random) + " id=" + s->id + ": " + s->text + "\n";
        text += describe(s->options, indent + "  ");
    }
    return text;
}

TEST(SpellCheckFile, AStoryWrittenByTheEditorReadsBackInTheLibrary)
{
    EditorSession session;
    // Two characters; the first three levels deep with flags on every level
    // and both common events.
    const std::string input =
        "1\ntale\n"
        "2\nMara\nWelcome aboard.\n"
        "1\n3\n1\n5\n10\n4\n5\n5\nfirst\n1\n6\n"  // Nullify, Pause, factor 5, id "first"
        "2\n1\nWho are you?\n1\nGoodbye\n4\n"
        "1\n2\nI am Mara.\n1\n3\n3\n8\n9\n1\n2\nkey\n3\n10\n6\n"  // Afterwards, Random, waits on "key"
        "2\n1\nAnd then?\n4\n"
        "1\n2\nThe end.\n1\n3\n2\n-10\n6\n7\n9\n2\n1\n3\n10\n6\n"  // event, Goto, Influence, un-nullify
        "3\n3\n5\n"
        "2\nOld Tom\nArr.\n1\n3\n9\n1\n1\nkey\n3\n10\n6\n5\n"  // releases "key"
        "1\n1\n8\n4\n";
    SessionResult result = session.run(input);
    ASSERT_EQ(result.status, 0) << result.output;

    // The saved file is read back by the library's readStory, not by the editor.
    FILE* file = std::fopen(session.path("tale.dat").c_str(), "r");
    ASSERT_NE(file, nullptr);
    Story* story = newStory();
    StoryReadResult read = readStory(story, file);
    std::fclose(file);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.dropped, 0);
    // Each line shows the flags set through the menus. Objective option 1 gives Old Tom event -1
    // and id key, option 2 gives the answer Objective 1 and id key, and un-nullify gives event -2.
    // Each answer takes its parent's keyTo as its keyFrom.
    EXPECT_EQ(describe(story->characters),
              "Mara [1,2] n1 e0 a0 o0 p1 g0 i0 r0 id=first: Welcome aboard.\n"
              "  Who are you? [2,3] n0 e0 a1 o1 p0 g0 i0 r1 id=key: I am Mara.\n"
              "    And then? [3,0] n0 e-2 a0 o0 p0 g1 i1 r0 id=: The end.\n"
              "  Goodbye [2,0] n0 e0 a0 o0 p0 g0 i0 r0 id=: NONE\n"
              "Old Tom [1,4] n0 e-1 a0 o0 p0 g0 i0 r0 id=key: Arr.\n");
    // 4 is the largest keyTo in the file.
    EXPECT_EQ(story->nextKey, 4);
    // Frees what newStory and readStory built.
    deleteStory(story);
}

}  // namespace
