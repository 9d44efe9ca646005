/*
 * Tests the outline compiler by parsing outline text with parseOutline and rendering it with
 * storyFileText, then comparing the exact text produced. Two tests pin down the record layout:
 * which column each flag lands in, and how record numbers follow the tree. A table of malformed
 * outlines checks that parsing fails and that the error names the offending line.
 */
#include "story_source.h"

#include <gtest/gtest.h>

namespace {

// A parse failure is recorded as a test failure, but the possibly partial outline is still
// rendered, so the caller's text comparison fails as well instead of the test stopping here.
std::string compile(const std::string& source)
{
    Outline outline;
    std::string error;
    EXPECT_TRUE(parseOutline(source, &outline, &error)) << error;
    return storyFileText(outline);
}

TEST(StorySource, CharacterWithOneAnswerGivesTwoKeyedRecords)
{
    // Each record is six lines: key, eight flag columns, id (empty here), two numbers, then the
    // speech text. The character record pairs the name with its first speech and reads 1 2. The
    // answer record pairs "Thanks." with the reply it leads to and reads 2 0: its own level, then
    // the level of its answers, or 0 when it has none.
    EXPECT_EQ(compile("@ Harbour Master\n- Welcome.\n  > Thanks.\n    - Off you go.\n"),
              "Harbour Master\n0 0 0 0 0 0 0 0\n\n1\n2\nWelcome.\n"
              "Thanks.\n0 0 0 0 0 0 0 0\n\n2\n0\nOff you go.\n");
}

TEST(StorySource, FlagsLandInTheirColumnsAndKeysFollowTheTree)
{
    std::string text = compile(
        "# comment\n"
        "@ A\n"
        "- {id=k objective} Wait.\n"
        "  > NONE\n"
        "    - {nullify event=-2 afterwards pause goto influence random} target\n"
        "      > x\n"
        "        - y\n"
        "@ B\n"
        "- {event=7} Go.\n");
    // The flags line shows the columns in order: nullify, event, afterwards, objective, pause,
    // goto, influence, random. The "# comment" line leaves no record, and B starts again at level
    // 1.
    EXPECT_EQ(text,
              "A\n0 0 0 1 0 0 0 0\nk\n1\n2\nWait.\n"
              "NONE\n1 -2 1 0 1 1 1 1\n\n2\n3\ntarget\n"
              "x\n0 0 0 0 0 0 0 0\n\n3\n0\ny\n"
              "B\n0 7 0 0 0 0 0 0\n\n1\n0\nGo.\n");
}

TEST(StorySource, MalformedOutlinesNameTheirLine)
{
    struct Case {
        const char* source;
        const char* message;
    };
    const Case cases[] = {
        {"- orphan speech\n", "line 1: expected a character"},
        {"@ A\n  > answer first\n", "line 2: expected a speech"},
        {"@ A\n- {bogus} hi\n", "line 2: unknown flag 'bogus'"},
        {"@ A\n- {event=x} hi\n", "line 2: unknown flag 'event=x'"},
        {"@ A\n- {pause hi\n", "line 2: unclosed '{'"},
        {"@ A\n- {pause}\n", "line 2: a speech needs its text"},
        {"@ A\n- hi\n  > yes\n", "ends where a speech should follow"},
        {"@ A\n- hi\n      - too deep\n", "line 3: indented deeper"},
        {"@ A\n- hi\nplain words\n", "line 3: expected '@ '"},
    };
    // Only a substring of the error is matched, so "ends where a speech should follow" passes
    // whatever line number the parser reports for a truncated outline.
    for (const Case& c : cases) {
        Outline outline;
        std::string error;
        EXPECT_FALSE(parseOutline(c.source, &outline, &error)) << c.source;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.source << " gave: " << error;
    }
}

}  // namespace
