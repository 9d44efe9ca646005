// The Config page (scrolling text, the window colour and shade at their
// limits, edit mode) and the System page (Save, Quit).
#include "clock.h"
#include "colour_math.h"
#include "keys.h"
#include "menu_test_support.h"
#include "named_colours.h"
#include "text_window.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

// The page is tested with a town map whose dialogue window starts with typingDelay 1. The lookup
// is installed so the page can reach that window.
class ConfigPageTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // Made after Allegro is up: its window loads the selection beep.
        townMap = std::make_unique<TownMap>();
        map().window.typingDelay = 1;
        setDialogueWindowLookup(&testWindowOfMap);
        game->town = townMap.get();
    }
    // The town pointer and the lookup are cleared before the map is destroyed. Nothing is left
    // pointing into a freed map.
    void TearDown() override
    {
        game->town = nullptr;
        setDialogueWindowLookup(nullptr);
        townMap.reset();
        MenuTest::TearDown();
    }
    // Two Up presses from the list's starting item land on Config. Config is one item above
    // System, which SystemPageTest reaches with a single Up.
    void openConfigPage()
    {
        keys.press(KEY_UP);
        keys.press(KEY_UP);
        keys.press(KEY_ENTER);
    }

    TownMap& map() { return *townMap; }
    std::unique_ptr<TownMap> townMap;
};

// With typingDelay 1 the page shows On. Holding Enter for 300 ms switches only once, to Off, and
// leaving the page writes 0 into the dialogue window.
TEST_F(ConfigPageTest, EnterOnScrollingTextSwitchesItAndLeavingWritesTheDialogueWindow)
{
    openConfigPage();
    MenuShot& on = snapshotNow();
    keys.press(KEY_ENTER, 300);  // held: switches once
    MenuShot& off = snapshotNow();
    keys.press(KEY_ESC);
    MenuShot& back = snapshotNow();
    keys.press(KEY_ESC);
    runMenu();

    EXPECT_TRUE(textShownAt(on.screen, "Scrolling Text", 110, 110, colWhite));
    EXPECT_TRUE(textShownAt(on.screen, "Window", 110, 140, colDarkSlateGray));
    EXPECT_TRUE(textShownAt(on.screen, "On", 250, 110, colWhite));
    EXPECT_TRUE(textShownAt(on.screen, "Off", 300, 110, colDarkSlateGray));
    const char* rows[] = {"Red", "Green", "Blue", "Shade"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(textShownAt(on.screen, rows[i], 130, 160 + 20 * i, colDarkSlateGray)) << rows[i];
        // Each row needs a white bullet at x 115, a black bar at x 250 on the row's y + 5, and a
        // gray outline one pixel above it.
        EXPECT_EQ(pixel(on.screen, 115, 165 + 20 * i), colWhite) << "bullet " << i;
        EXPECT_EQ(pixel(on.screen, 250, 165 + 20 * i), colBlack) << "bar " << i;
        EXPECT_EQ(pixel(on.screen, 250, 164 + 20 * i), colGray) << "outline " << i;
    }
    // Knobs at 100 + value: red 0, green 200, blue 255, shade 0.003 -> 76.
    EXPECT_EQ(pixel(on.screen, 200, 160), colLightGray);
    EXPECT_EQ(pixel(on.screen, 400, 180), colLightGray);
    EXPECT_EQ(pixel(on.screen, 455, 200), colLightGray);
    EXPECT_EQ(pixel(on.screen, 276, 220), colLightGray);

    // After Enter, the On and Off colours have swapped.
    EXPECT_TRUE(textShownAt(off.screen, "On", 250, 110, colDarkSlateGray));
    EXPECT_TRUE(textShownAt(off.screen, "Off", 300, 110, colWhite));
    EXPECT_TRUE(textShownAt(back.screen, "Work Menu", 110, 110, colWhite));
    // After leaving, the page's "Window" item is gone from the work window.
    EXPECT_FALSE(textShownAt(back.screen, "Window", 110, 140, colDarkSlateGray));
    EXPECT_EQ(map().window.typingDelay, 0);
}

// Describes one slider run: the row reached from Red, the arrow that is held, the starting values
// and the values expected once the hold stops at a limit.
struct LimitCase {
    const char* name;
    int rowMoves;  // from Red: positive presses Down, negative presses Up
    int key;       // KEY_LEFT or KEY_RIGHT
    int red, green, blue;
    float shade;
    int endRed, endGreen, endBlue;
    float endShade;
};

// Gives gtest the case's name in failure messages.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class ConfigLimitTest : public ConfigPageTest, public ::testing::WithParamInterface<LimitCase> {};

// The arrow is held for 1000 ms, long enough for the value to run into its limit and stay there.
TEST_P(ConfigLimitTest, HoldingAnArrowStopsTheValueAtItsLimit)
{
    const LimitCase& c = GetParam();
    game->windowRed = c.red;
    game->windowGreen = c.green;
    game->windowBlue = c.blue;
    game->windowShade = c.shade;
    openConfigPage();
    keys.press(KEY_DOWN);   // "Window"
    keys.press(KEY_ENTER);  // edit mode, row Red
    // The row is reached with |rowMoves| presses of Down, or of Up when the number is negative.
    for (int i = 0; i < (c.rowMoves < 0 ? -c.rowMoves : c.rowMoves); ++i) keys.press(c.rowMoves < 0 ? KEY_UP : KEY_DOWN);
    keys.hold(c.key, 1000);
    MenuShot& held = snapshotNow();
    keys.press(KEY_ESC);  // edit mode off
    MenuShot& editOff = snapshotNow();
    keys.press(KEY_ESC);  // leave the page
    keys.press(KEY_ESC);
    runMenu();

    EXPECT_EQ(game->windowRed, c.endRed);
    EXPECT_EQ(game->windowGreen, c.endGreen);
    EXPECT_EQ(game->windowBlue, c.endBlue);
    EXPECT_FLOAT_EQ(game->windowShade, c.endShade);
    // The work window shows the colour at once; the other windows take it
    // when they are drawn next (the money box keeps its own).
    EXPECT_EQ(pixel(held.screen, 300, 100),
              referenceWindowPixel(100, 100, 600, 480, c.endRed, c.endGreen, c.endBlue, c.endShade, 300, 100));
    // The page list is not drawn again during editing, so it still shows the starting colour.
    EXPECT_EQ(pixel(held.screen, 50, 0), referenceWindowPixel(0, 0, 100, 280, c.red, c.green, c.blue, c.shade, 50, 0));
    // Escape in edit mode leaves the keys with the work window, slot 2.
    EXPECT_EQ(editOff.activeMenuWindow, 2);
    // The end colour and shade are written into the dialogue window's own fields, and typingDelay
    // is left at 1.
    EXPECT_EQ(map().window.red, c.endRed);
    EXPECT_EQ(map().window.green, c.endGreen);
    EXPECT_EQ(map().window.blue, c.endBlue);
    EXPECT_FLOAT_EQ(map().window.shadeStep, c.endShade);
    EXPECT_EQ(map().window.typingDelay, 1);
}

// Going by the expected values, colour channels stop at 0 and 255 and the shade stops between
// 0.003 and 0.01. ShadeDownByUpFromRed reaches Shade with one Up from Red. BlueUpWhileFull shows
// that a value already at 255 stays there.
INSTANTIATE_TEST_SUITE_P(
    EachRow, ConfigLimitTest,
    ::testing::Values(LimitCase{"RedUp", 0, KEY_RIGHT, 240, 200, 255, 0.003f, 255, 200, 255, 0.003f},
                      LimitCase{"RedDown", 0, KEY_LEFT, 20, 200, 255, 0.003f, 0, 200, 255, 0.003f},
                      LimitCase{"GreenUp", 1, KEY_RIGHT, 0, 230, 255, 0.003f, 0, 255, 255, 0.003f},
                      LimitCase{"GreenDown", 1, KEY_LEFT, 0, 15, 255, 0.003f, 0, 0, 255, 0.003f},
                      LimitCase{"BlueUpWhileFull", 2, KEY_RIGHT, 0, 200, 255, 0.003f, 0, 200, 255, 0.003f},
                      LimitCase{"BlueDown", 2, KEY_LEFT, 0, 200, 30, 0.003f, 0, 200, 0, 0.003f},
                      LimitCase{"ShadeUp", 3, KEY_RIGHT, 0, 200, 255, 0.0085f, 0, 200, 255, 0.01f},
                      LimitCase{"ShadeDownByUpFromRed", -1, KEY_LEFT, 0, 200, 255, 0.0045f, 0, 200, 255, 0.003f}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// The first Escape gives back the item list (slot 2) and the second returns to the page list (slot
// 0). Green keeps its starting 200, because only the selection moved.
TEST_F(ConfigPageTest, EscapeInEditModeReturnsToTheItemsAndASecondLeavesThePage)
{
    openConfigPage();
    keys.press(KEY_DOWN);
    keys.press(KEY_ENTER);
    MenuShot& editing = snapshotNow();
    keys.press(KEY_DOWN);
    MenuShot& green = snapshotNow();
    keys.press(KEY_ESC);
    MenuShot& items = snapshotNow();
    keys.press(KEY_ESC);
    MenuShot& left = snapshotNow();
    keys.press(KEY_ESC);
    runMenu();

    EXPECT_TRUE(textShownAt(editing.screen, "Red", 130, 160, colWhite));
    EXPECT_TRUE(textShownAt(green.screen, "Red", 130, 160, colDarkSlateGray));
    EXPECT_TRUE(textShownAt(green.screen, "Green", 130, 180, colWhite));
    EXPECT_TRUE(textShownAt(items.screen, "Green", 130, 180, colDarkSlateGray));
    EXPECT_EQ(items.activeMenuWindow, 2);
    EXPECT_EQ(left.activeMenuWindow, 0);
    EXPECT_EQ(game->windowGreen, 200);
}

// Without a town map the sliders still change and clamp, so red goes from 250 to 255. The
// unreachable map keeps red 0 and typingDelay 1.
TEST_F(ConfigPageTest, WithoutARootMapThePageWorksAndWritesNoWindow)
{
    game->town = nullptr;
    game->windowRed = 250;
    openConfigPage();
    keys.press(KEY_ENTER);  // scrolling on (no window to read it from: it starts off)
    keys.press(KEY_DOWN);
    keys.press(KEY_ENTER);
    keys.hold(KEY_RIGHT, 300);
    keys.press(KEY_ESC);
    keys.press(KEY_ESC);
    keys.press(KEY_ESC);
    runMenu();
    EXPECT_EQ(game->windowRed, 255);
    EXPECT_EQ(map().window.red, 0);
    EXPECT_EQ(map().window.typingDelay, 1);
}

class SystemPageTest : public MenuTest {};

// On a 600 by 480 canvas the System window spans (200,140)-(400,340), so "Save" sits at (210,150)
// and "Quit" 30 pixels lower. After Escape, "System" is drawn at y 10 + 6*30 = 190 and "  Gold" at
// 280 + 20 = 300.
TEST_F(SystemPageTest, SaveIsAcceptedWithoutEffectAndEscapeBringsTheFrameBack)
{
    ScopedTempDirectory dir;
    keys.press(KEY_UP);
    keys.press(KEY_ENTER);
    keys.press(KEY_ENTER);  // "Save"
    MenuShot& saved = snapshotNow();
    keys.press(KEY_ESC);
    MenuShot& back = snapshotNow();
    keys.press(KEY_ESC);
    runMenu();

    EXPECT_TRUE(textShownAt(saved.screen, "Save", 210, 150, colWhite));
    EXPECT_TRUE(textShownAt(saved.screen, "Quit", 210, 180, colDarkSlateGray));
    EXPECT_EQ(pixel(saved.screen, 300, 140), referenceWindowPixel(200, 140, 400, 340, 0, 200, 255, 0.003f, 300, 140));
    EXPECT_EQ(pixel(saved.screen, 50, 0), colBlack);  // the frame is covered
    EXPECT_EQ(back.activeMenuWindow, 0);
    EXPECT_EQ(pixel(back.screen, 50, 0), referenceWindowPixel(0, 0, 100, 280, 0, 200, 255, 0.003f, 50, 0));
    EXPECT_TRUE(textShownAt(back.screen, "System", 10, 190, colWhite));
    EXPECT_TRUE(textShownAt(back.screen, "  Gold", 10, 300, colWhite));
    EXPECT_EQ(game->quit, 0);
    EXPECT_EQ(game->systemWindow, nullptr);
    // Save writes no file into the temporary directory.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The clock must not pass the time of the last scripted key. The menu therefore ends without
// waiting for more input, and every window and the canvas are released.
TEST_F(SystemPageTest, QuitEndsTheMenuAtOnce)
{
    keys.press(KEY_UP);
    keys.press(KEY_ENTER);
    keys.press(KEY_DOWN);
    keys.press(KEY_ENTER);  // "Quit"
    int64_t quitAt = keys.time();
    runMenu();
    EXPECT_EQ(game->quit, 1);
    EXPECT_LE(clockMs(), quitAt);
    EXPECT_EQ(game->systemWindow, nullptr);
    EXPECT_EQ(game->menuCanvas, nullptr);
    for (TextWindow* window : game->menuWindows) EXPECT_EQ(window, nullptr);
}
