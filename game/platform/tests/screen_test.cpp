/*
 * Tests of the headless graphics, message, path and audio layer. They cover the pixel byte order
 * of pages, the memory screen made by setGraphicsMode and its logged system calls, and masked and
 * plain page display. They also cover scripted start-up failures, recorded messages, data path
 * building and the time limit on audio stream waits.
 */
#include "audio.h"
#include "clock.h"
#include "headless.h"
#include "messages.h"
#include "pages.h"
#include "paths.h"
#include "system.h"

#include <allegro.h>

using ScreenTest = HeadlessTest;

TEST_F(ScreenTest, HarnessUsesTheGamesByteOrder)
{
    // Red is in the high byte, so colours in these tests read as 0xRRGGBB.
    EXPECT_EQ(makecol(255, 0, 0), 0xFF0000);
    BITMAP* page = createPage(2, 1, makecol(1, 2, 3));
    const unsigned char* bytes = page->line[0];
    EXPECT_EQ(bytes[0], 3);  // B, G, R as in a BMP file
    // Byte 2 holds red, the 1 given to makecol(1, 2, 3).
    EXPECT_EQ(bytes[2], 1);
    destroyPage(page);
}

TEST_F(ScreenTest, GraphicsModeMakesAMemoryScreenOfThatSize)
{
    ASSERT_TRUE(setGraphicsMode(800, 675));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, 800);
    EXPECT_EQ(screen->h, 675);
    EXPECT_EQ(screenPixel(799, 674), 0);
    leaveGraphicsMode();
    EXPECT_EQ(screen, nullptr);
    // Each mode change is logged with its size, and leaving graphics mode is logged as text mode.
    EXPECT_EQ(systemCallLog(), (std::vector<std::string>{"set_gfx_mode 800x675", "set_gfx_mode text"}));
}

TEST_F(ScreenTest, PagesAreFilledAndShownWithOrWithoutTheMask)
{
    BITMAP* page = createPage(600, 480, 0x123456);
    putpixel(page, 5, 5, 0xFF00FF);
    clear_to_color(screen, 0x010101);
    // The masked copy skips the magenta pixel at (5, 5), so the screen's 0x010101 stays there
    // until showPage copies every pixel.
    showPageMasked(page);
    EXPECT_EQ(screenPixel(0, 0), 0x123456);
    EXPECT_EQ(screenPixel(5, 5), 0x010101);
    showPage(page);
    EXPECT_EQ(screenPixel(5, 5), 0xFF00FF);
    destroyPage(page);
    // destroyPage takes a null page.
    destroyPage(nullptr);
}

TEST_F(ScreenTest, ScriptedFaultsFailWithAnErrorText)
{
    HeadlessFaults faults;
    faults.graphics = true;
    faults.ticker = true;
    useHeadlessSystem(faults);
    // The keyboard and the silent sound still start; only graphics and the ticker are scripted to
    // fail.
    EXPECT_TRUE(startKeyboard());
    EXPECT_FALSE(setGraphicsMode(600, 480));
    EXPECT_NE(std::string(allegro_error).find("set_gfx_mode"), std::string::npos);
    EXPECT_FALSE(startTicker(nullptr, 10));
    EXPECT_TRUE(startSilentSound());
}

TEST_F(ScreenTest, MessagesAreRecordedFormatted)
{
    showMessage("Error opening %s", "./Game Data/AVI/x.avi");
    showMessage("REPORT:  %s\n", "no driver");
    EXPECT_EQ(recordedMessages(),
              (std::vector<std::string>{"Error opening ./Game Data/AVI/x.avi", "REPORT:  no driver\n"}));
}

TEST(PathsTest, DataPathsLiveBelowGameData)
{
    EXPECT_EQ(dataPath("Bitmaps", "head1.bmp"), "./Game Data/Bitmaps/head1.bmp");
    EXPECT_EQ(dataPath("Port Town", "Davit.txt"), "./Game Data/Port Town/Davit.txt");
}

TEST_F(ScreenTest, AudioStreamWaitsHaveALimit)
{
    EXPECT_EQ(waitAudioStreamBuffer(nullptr, 100), nullptr);
    AUDIOSTREAM* stream = openAudioStream(1024, 16, true, 22050, 255, 127);
    ASSERT_NE(stream, nullptr);
    void* first = waitAudioStreamBuffer(stream, 100);
    ASSERT_NE(first, nullptr);
    releaseAudioStreamBuffer(stream);
    // Without a mixer running nothing consumes the stream: the wait gives up.
    int64_t before = clockMs();
    void* second = waitAudioStreamBuffer(stream, 100);
    // A buffer may be free at once, so only a failed wait is checked, and it must have taken at
    // least the 100 ms limit.
    if (!second) EXPECT_GE(clockMs() - before, 100);
    else releaseAudioStreamBuffer(stream);
    closeAudioStream(stream);
}
