/*
 * Drives the start screens headless: the demo notice, the splash video, and startUp followed by
 * both. ScreensTest gives each test a temporary directory holding a red 40 × 40 portrait for the
 * notice. It can write a splash AVI of solid-colour frames with silent audio, and it counts the
 * screen pixels of one colour in a rectangle. Keys are scripted against the test clock, so the
 * clock read afterwards shows when each screen returned. TearDown resets debugMode because the
 * start-up test turns it on.
 */
#include "avi_writer.h"
#include "clock.h"
#include "demo_notice.h"
#include "globals.h"
#include "headless.h"
#include "keys.h"
#include "messages.h"
#include "named_colours.h"
#include "splash.h"
#include "startup.h"

#include <allegro.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
// A small "Game Data" tree: the notice's portrait and, when asked, a splash
// video of `frames` frames at 10 fps whose frames are filled with `colour`.
class ScreensTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        std::filesystem::create_directories("Game Data/Bitmaps");
        BITMAP* head = create_bitmap(40, 40);
        clear_to_color(head, colRed);
        save_bmp("Game Data/Bitmaps/head1.bmp", head, nullptr);
        destroy_bitmap(head);
    }

    void TearDown() override
    {
        debugMode = 0;
        HeadlessTest::TearDown();
    }

    static void writeSplash(int frames, int r, int g, int b)
    {
        std::filesystem::create_directories("Game Data/AVI");
        AviWriter avi;
        // This path is the one the splash reports when the file is missing; at 10 fps, 10 frames
        // last 1000 ms.
        ASSERT_TRUE(avi.open("Game Data/AVI/BLACKFINWORKS.avi", 600, 480, 10, AviAudioFormat{11025, 16, 1}));
        std::vector<uint8_t> pixels(600 * 480 * 3);
        // The writer takes each pixel as blue, green, red, so blue is stored first.
        for (size_t i = 0; i < pixels.size(); i += 3) {
            pixels[i] = static_cast<uint8_t>(b);
            pixels[i + 1] = static_cast<uint8_t>(g);
            pixels[i + 2] = static_cast<uint8_t>(r);
        }
        // 11025 Hz at 10 fps is 1102.5 samples a frame, rounded up to 1103, so the sound lasts at
        // least as long as the frames.
        std::vector<int16_t> sound(1103 * frames, 0);
        for (int i = 0; i < frames; ++i) ASSERT_TRUE(avi.addFrame(pixels.data()));
        ASSERT_TRUE(avi.addAudio(sound.data(), sound.size()));
        ASSERT_TRUE(avi.close());
    }

    int count(int colour, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        // The right and bottom bounds are exclusive.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += screenPixel(x, y) == colour;
        return n;
    }

    ScopedTempDirectory dir;
};
}

TEST_F(ScreensTest, DemoNoticeShowsItsLinesOverTheGradientUntilEscape)
{
    scriptKeyHold(KEY_ESC, 1000, 1100);
    showDemoNotice();
    // The notice returns the moment Escape goes down, at 1000 ms.
    EXPECT_EQ(clockMs(), 1000);
    EXPECT_EQ(screenPixel(300, 0), packRgb(0, 200, 255));  // the gradient's top colour
    EXPECT_EQ(screenPixel(300, 479), colBlack);
    EXPECT_GT(count(colYellow, 268, 10, 300, 18), 20);  // "DEMO"
    EXPECT_GT(count(colYellow, 10, 90, 90, 98), 20);    // "CONTROLS"
    EXPECT_GT(count(colWhite, 10, 30, 600, 38), 100);
    EXPECT_GT(count(colBlue, 10, 360, 300, 368), 50);
    EXPECT_EQ(count(colRed, 420, 150, 460, 190), 40 * 40);  // the portrait
    // Text is drawn over magenta, Allegro's mask colour at this depth, so no magenta may reach the
    // screen.
    EXPECT_EQ(count(colMagenta, 0, 0, 600, 480), 0);
}

TEST_F(ScreensTest, DemoNoticeOutlastsTheEscapeThatSkippedTheSplash)
{
    // The notice does not count an Escape already held when it starts; it returns only on the
    // fresh press at 500.
    scriptKeyHold(KEY_ESC, 0, 300);
    scriptKeyHold(KEY_ESC, 500, 600);
    showDemoNotice();
    EXPECT_EQ(clockMs(), 500);
}

TEST_F(ScreensTest, NoticeLinesKeepTheirPlacesAndTexts)
{
    ASSERT_EQ(demoNoticeLineCount, 29);
    EXPECT_STREQ(demoNoticeLines[0].text, "                     DEMO ");
    EXPECT_EQ(std::string(demoNoticeLines[5].text).rfind("become.   -", 0), 0u);
    EXPECT_EQ(std::string(demoNoticeLines[6].text), std::string(30, ' '));
    EXPECT_EQ(demoNoticeLines[15].y, 180);
    EXPECT_EQ(demoNoticeLines[16].x, 270);
    EXPECT_EQ(demoNoticeLines[16].colour, colRed);
    EXPECT_STREQ(demoNoticeLines[28].text,
                 "     program and not meant for the genral public.  But you can try.  :) ");
    EXPECT_EQ(demoNoticeLines[28].y, 460);
}

TEST_F(ScreensTest, AMissingSplashIsReportedAndSkipped)
{
    playSplashVideo();
    EXPECT_EQ(recordedMessages(), (std::vector<std::string>{"Error opening ./Game Data/AVI/BLACKFINWORKS.avi"}));
    // A video that cannot be opened costs no time at all.
    EXPECT_EQ(clockMs(), 0);
}

TEST_F(ScreensTest, SplashPlaysToItsEndAndShowsItsFrames)
{
    writeSplash(10, 30, 60, 90);
    playSplashVideo();
    EXPECT_TRUE(recordedMessages().empty());
    // 10 frames at 10 fps bring the clock to at least 1000 ms.
    EXPECT_GE(clockMs(), 1000);
    EXPECT_LT(clockMs(), 1100);
    EXPECT_EQ(screenPixel(10, 10), packRgb(30, 60, 90));
    // frameClock is set on every rendered frame, so it reaches the last frame's time.
    EXPECT_GE(frameClock, 950);
}

TEST_F(ScreensTest, EscapeSkipsTheSplash)
{
    writeSplash(50, 30, 60, 90);
    scriptKeyHold(KEY_ESC, 200, 250);
    playSplashVideo();
    // Escape at 200 ms ends the 50-frame, 5000 ms video at once.
    EXPECT_EQ(clockMs(), 200);
}

TEST_F(ScreensTest, StartUpThenSplashThenNotice)
{
    writeSplash(50, 30, 60, 90);
    scriptKeyHold(KEY_ESC, 300, 400);  // skips the splash, not the notice
    scriptKeyHold(KEY_ESC, 1200, 1300);
    // With debug mode on, startUp's log reports create err_report.txt.
    debugMode = 1;
    initAllegro();
    playSplashVideo();
    EXPECT_EQ(clockMs(), 300);
    showDemoNotice();
    EXPECT_TRUE(std::filesystem::exists("err_report.txt"));
    EXPECT_EQ(clockMs(), 1200);
    EXPECT_EQ(screenPixel(300, 0), packRgb(0, 200, 255));
}
