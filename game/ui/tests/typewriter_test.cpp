/*
 * Tests the typewriter and paragraph printing in a transparent 100 x 50 window opened before each
 * test. Results are compared pixel by pixel with lines printed straight onto a magenta page by
 * textprintf_ex. The virtual clock paces the typing delay, scripted Enter holds turn the pages,
 * and the window's progress fields are read after each call.
 */
#include "clock.h"
#include "headless.h"
#include "keys.h"
#include "named_colours.h"
#include "pages.h"
#include "text_window.h"

#include <allegro.h>

#include <string>
#include <vector>

namespace {
// Ten words of four letters: two words a line, four lines a page in a
// 100 x 50 window (12 columns, lines at 0, 10, 20, 30).
const char* tenWords = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj";

class TypewriterTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        window.setTransparent();
        window.border = 0;
        window.setRect(0, 0, 100, 50);
        window.open(screen, 0);
    }

    // Each call wipes the screen to magenta and puts the cursor back at the window's corner, so
    // only what this call draws is compared.
    void type(const char* text)
    {
        clear_to_color(screen, colMagenta);
        window.textX = 0;
        window.textY = 0;
        window.typeText(screen, text, colWhite, clockMs());
    }

    // The screen shows exactly these lines, 10 px apart, from the window's top.
    void expectLines(const std::vector<std::string>& lines, int firstY = 0)
    {
        BITMAP* expected = createPage(100, 50, colMagenta);
        for (size_t i = 0; i < lines.size(); ++i)
            textprintf_ex(expected, font, 0, firstY + 10 * static_cast<int>(i), colWhite, colMagenta, "%s",
                          lines[i].c_str());
        // Only the first differing pixel is reported, and the page is freed before returning.
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x)
                if (getpixel(expected, x, y) != screenPixel(x, y)) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " differs; first line " << lines[0];
                    destroyPage(expected);
                    return;
                }
        destroyPage(expected);
    }

    TextWindow window;
};
}

TEST_F(TypewriterTest, WithoutDelayTheWholeTextAppearsAtOnce)
{
    // "aaaa bbbb cccc" is 14 characters. With no delay, all 14 appear in one call, and the next
    // call has nothing to redraw.
    type("aaaa bbbb cccc");
    EXPECT_EQ(window.revealed, 14);
    EXPECT_EQ(window.finished, 1);
    EXPECT_EQ(window.redraw, 1);
    expectLines({"aaaa bbbb", "cccc"});
    type("aaaa bbbb cccc");
    EXPECT_EQ(window.redraw, 0);  // nothing left to type
}

TEST_F(TypewriterTest, OneCharacterPerCallOnceTheDelayHasPassed)
{
    // With a 1 ms delay, the traced calls show one more character only at 2 ms and again at 4 ms.
    window.typingDelay = 1;
    struct Step {
        int64_t at;
        int revealed;
    } steps[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
    for (const Step& step : steps) {
        advanceVirtualClock(step.at - clockMs());
        type("abc");
        EXPECT_EQ(window.revealed, step.revealed) << "at " << step.at;
    }
    expectLines({"ab"});
    EXPECT_EQ(window.finished, 0);
}

TEST_F(TypewriterTest, EnterTurnsAFullPageAndOnlyTheLastPageFinishes)
{
    // Four lines of two words fill the page at "gggg hhhh". The next page starts at index 40, the
    // first i.
    type(tenWords);
    EXPECT_EQ(window.pageFull, 1);
    EXPECT_EQ(window.finished, 0);
    expectLines({"aaaa bbbb", "cccc dddd", "eeee ffff", "gggg hhhh"});
    type(tenWords);  // waits on the full page
    EXPECT_EQ(window.pageStart, 0);

    // Enter is held for 50 ms, and the page turns only once it is released.
    scriptKeyHold(KEY_ENTER, clockMs(), clockMs() + 50);
    type(tenWords);
    EXPECT_EQ(window.pageStart, 40);
    EXPECT_EQ(window.pageFull, 0);
    EXPECT_EQ(window.finished, 0);
    EXPECT_EQ(clockMs(), 50);  // Enter was released before the page turned
    type(tenWords);
    expectLines({"iiii jjjj"});
    EXPECT_EQ(window.finished, 1);
}

TEST_F(TypewriterTest, TypedTextPagesOnEnterToo)
{
    window.typingDelay = 1;
    int calls = 0;
    // The call counts are capped, so a page that never fills fails the test instead of looping
    // forever.
    while (!window.pageFull && calls < 200) {
        advanceVirtualClock(2);
        type(tenWords);
        ++calls;
    }
    ASSERT_EQ(window.pageFull, 1);
    // The fourth line holds "gggg hhhh ii"; the page is full at the third i.
    EXPECT_EQ(window.revealed, 43);

    // Turning a page typed one character at a time still restarts at index 40, not at the 43
    // characters revealed.
    scriptKeyHold(KEY_ENTER, clockMs(), clockMs() + 20);
    type(tenWords);
    EXPECT_EQ(window.pageStart, 40);
    while (!window.finished && calls < 400) {
        advanceVirtualClock(2);
        type(tenWords);
        ++calls;
    }
    EXPECT_EQ(window.finished, 1);
    expectLines({"iiii jjjj"});
}

TEST_F(TypewriterTest, AWordLongerThanALineIsCutAtTheLinesEnd)
{
    // At 12 columns, the 52 characters break after 12, 24, 36 and 48. The second page holds the
    // last four.
    const char* longWord = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOP";
    type(longWord);
    expectLines({"abcdefghijkl", "mnopqrstuvwx", "yz0123456789", "ABCDEFGHIJKL"});
    scriptKeyHold(KEY_ENTER, clockMs(), clockMs() + 1);
    type(longWord);
    EXPECT_EQ(window.pageStart, 48);
    type(longWord);
    expectLines({"MNOP"});
    EXPECT_EQ(window.finished, 1);
}

TEST_F(TypewriterTest, SpeakerNameTakesTwoLinesOfThePage)
{
    // The yellow speaker name takes the first two lines. Only "aaaa bbbb cccc dddd " fits, so the
    // next page starts at index 20.
    window.speaker = "Mab";
    type(tenWords);
    EXPECT_EQ(window.pageFull, 1);
    int yellow = 0;
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 8; ++y) yellow += screenPixel(x, y) == colYellow;
    EXPECT_GT(yellow, 10);
    scriptKeyHold(KEY_ENTER, clockMs(), clockMs() + 1);
    type(tenWords);
    EXPECT_EQ(window.pageStart, 20);
}

TEST_F(TypewriterTest, ParagraphsFollowEachOtherAndStopAtTheBottom)
{
    clear_to_color(screen, colMagenta);
    window.textX = 0;
    window.textY = 0;
    // Two printed lines move textY from 0 to 20. The next paragraph continues at 20.
    window.printParagraph(screen, "aaaa bbbb cccc", colWhite);
    EXPECT_EQ(window.textY, 20);
    window.printParagraph(screen, "dddd", colWhite);
    expectLines({"aaaa bbbb", "cccc", "dddd"});
    // y 40 is past the last text line at 30, so nothing is printed and textY stays 30.
    window.printAt(screen, "zz", colWhite, 0, 40);  // at the bottom line: not printed
    EXPECT_EQ(window.textY, 30);
    expectLines({"aaaa bbbb", "cccc", "dddd"});
}
