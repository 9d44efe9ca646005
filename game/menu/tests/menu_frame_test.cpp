// The menu's frame: four windows in the player's colours, the page list, the
// money and time box, the notice pages, and Escape in and out.
#include "clock.h"
#include "colour_math.h"
#include "keys.h"
#include "menu.h"
#include "menu_test_support.h"
#include "named_colours.h"
#include "text_window.h"

#include <allegro.h>
#include <gtest/gtest.h>

class MenuFrameTest : public MenuTest {};

TEST_F(MenuFrameTest, FrameShowsEveryWindowInThePlayersColoursAndReleasesThemOnClose)
{
    // The window colour, money and carried seconds are set before the menu opens; 3725 s is 1 h 2
    // min 5 s, shown as "01:02:05".
    game->windowRed = 10;
    game->windowGreen = 20;
    game->windowBlue = 30;
    game->money = 1234;
    game->carriedSeconds = 3725;
    // The key script starts at 200 ms and pauses until 400, so a shot at 300 ms is taken with the
    // menu open and before the closing Escape.
    MenuShot& shot = snapshotAt(300);
    keys.pause(200);
    keys.press(KEY_ESC);
    runMenu();

    ASSERT_TRUE(shot.taken);
    BITMAP* s = shot.screen;
    // The four windows' rectangles are the page list (0,0 to 100,280), the title (100,0 to
    // 600,100), the work window (100,100 to 600,480) and the money and time box (0,280 to
    // 100,480), each compared with the same window drawn alone in the player's colour.
    EXPECT_EQ(pixel(s, 50, 0), referenceWindowPixel(0, 0, 100, 280, 10, 20, 30, 0.003f, 50, 0));
    EXPECT_EQ(pixel(s, 300, 0), referenceWindowPixel(100, 0, 600, 100, 10, 20, 30, 0.003f, 300, 0));
    EXPECT_EQ(pixel(s, 300, 100), referenceWindowPixel(100, 100, 600, 480, 10, 20, 30, 0.003f, 300, 100));
    EXPECT_EQ(pixel(s, 50, 280), referenceWindowPixel(0, 280, 100, 480, 10, 20, 30, 0.003f, 50, 280));
    // A window in 0, 200, 255 would give another pixel, so the frame really uses the game's
    // colour.
    EXPECT_NE(pixel(s, 50, 0), referenceWindowPixel(0, 0, 100, 280, 0, 200, 255, 0.003f, 50, 0));
    EXPECT_EQ(pixel(s, 1, 1), colSnow);  // the bevel's outer ring
    EXPECT_EQ(pixel(s, 4, 4), colBlack);

    EXPECT_TRUE(textShownAt(s, "Status", 10, 10, colWhite));
    const char* others[] = {"Attributes", "Equipment", "Items", "Journal", "Config", "System"};
    // The unselected pages follow Status at 30-pixel steps from y = 40, in dark slate gray.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(textShownAt(s, others[i], 10, 40 + 30 * i, colDarkSlateGray)) << others[i];
    EXPECT_TRUE(textShownAt(s, "Single", 110, 10, colWhite));
    EXPECT_TRUE(textShownAt(s, "Multiple", 110, 40, colDarkSlateGray));
    EXPECT_TRUE(textShownAt(s, "Work Menu", 110, 110, colWhite));
    EXPECT_TRUE(textShownAt(s, "  Gold", 10, 300, colWhite));
    EXPECT_TRUE(textShownAt(s, "1234", 30, 320, colWhite));
    EXPECT_TRUE(textShownAt(s, "  Time", 10, 350, colWhite));
    EXPECT_TRUE(textShownAt(s, "01:02:05", 25, 370, colWhite));

    // Closing clears quit and menuOpen and frees the canvas and every window.
    EXPECT_EQ(game->quit, 0);
    EXPECT_EQ(game->menuOpen, 0);
    EXPECT_EQ(game->menuCanvas, nullptr);
    for (TextWindow* window : game->menuWindows) EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(keyDown(KEY_ESC));  // the town does not see the closing Escape
}

TEST_F(MenuFrameTest, UpOnStatusWrapsToSystemAndDownComesBack)
{
    // Up from the first page wraps to System, the seventh row at y = 40 + 30 * 5 = 190, and Down
    // from there comes back to Status.
    keys.press(KEY_UP);
    MenuShot& up = snapshotNow();
    keys.press(KEY_DOWN);
    MenuShot& down = snapshotNow();
    keys.press(KEY_ESC);
    runMenu();

    EXPECT_TRUE(textShownAt(up.screen, "System", 10, 190, colWhite));
    EXPECT_TRUE(textShownAt(up.screen, "Status", 10, 10, colDarkSlateGray));
    EXPECT_TRUE(textShownAt(down.screen, "Status", 10, 10, colWhite));
    EXPECT_TRUE(textShownAt(down.screen, "System", 10, 190, colDarkSlateGray));
}

// The parameter is the number of Down presses before Enter: 1 is Attributes, 2 is Equipment and 4
// is Journal, the pages that only show a notice.
class NoticePageTest : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(NoticePageTest, EnterShowsTheNoticeAndEscapeReturnsToThePageList)
{
    int page = GetParam();
    for (int i = 0; i < page; ++i) keys.press(KEY_DOWN);
    keys.press(KEY_ENTER);
    MenuShot& notice = snapshotNow();
    keys.press(KEY_ESC);
    MenuShot& back = snapshotNow();
    keys.press(KEY_ESC);
    runMenu();

    // While the notice is shown the work window (2) is active, and its list is gone. Escape gives
    // control back to the page list (0).
    EXPECT_EQ(notice.activeMenuWindow, 2);
    EXPECT_TRUE(textShownAt(notice.screen, "Press Escape to go back to menu options...", 110, 400, colYellow));
    EXPECT_FALSE(textShownAt(notice.screen, "Work Menu", 110, 110, colDarkSlateGray));
    EXPECT_EQ(back.activeMenuWindow, 0);
    EXPECT_TRUE(textShownAt(back.screen, "Work Menu", 110, 110, colDarkSlateGray));
    EXPECT_FALSE(textShownAt(back.screen, "Press Escape to go back to menu options...", 110, 400, colYellow));
    // A fresh game's window colour draws the work window as a window in 0, 200, 255 would be
    // drawn.
    EXPECT_EQ(pixel(back.screen, 300, 100), referenceWindowPixel(100, 100, 600, 480, 0, 200, 255, 0.003f, 300, 100));
}

INSTANTIATE_TEST_SUITE_P(AttributesEquipmentJournal, NoticePageTest, ::testing::Values(1, 2, 4));

TEST_F(MenuFrameTest, TheEscapeThatOpenedTheMenuDoesNotCloseIt)
{
    // Escape is held from 0 to 150 ms, as if it had just opened the menu. The menu must still be
    // open at 400 ms and close only on the Escape pressed at 600.
    scriptKeyHold(KEY_ESC, 0, 150);
    MenuShot& open = snapshotAt(400);
    keys.pause(400);
    keys.press(KEY_ESC);
    // The time after the last press. The menu must close before it, that is, during the Escape
    // scripted from 600 to 640 ms.
    int64_t closedAt = keys.time();
    game->quit = 1;  // a new opening starts with the flag cleared
    runMenu();

    ASSERT_TRUE(open.taken);
    EXPECT_TRUE(textShownAt(open.screen, "Status", 10, 10, colWhite));
    EXPECT_GE(clockMs(), 600);
    EXPECT_LT(clockMs(), closedAt);
    EXPECT_EQ(game->quit, 0);
}

TEST_F(MenuFrameTest, ClosingWaitsForEscapeToBeReleased)
{
    // Escape is pressed at 300 ms and released at 900; the menu returns only after the release.
    scriptKeyHold(KEY_ESC, 300, 900);
    runMenu();
    EXPECT_GE(clockMs(), 900);
    EXPECT_FALSE(keyDown(KEY_ESC));
}

TEST_F(MenuFrameTest, NullGameDoesNothing)
{
    // With no game, openMenu returns before the virtual clock has moved at all.
    openMenu(nullptr);
    EXPECT_EQ(clockMs(), 0);
}
