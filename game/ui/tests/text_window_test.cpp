/*
 * Drives TextWindow on the headless screen, with scripted keys and a virtual clock, so waits on
 * Enter or the arrow keys show up as elapsed milliseconds. Each test sets a colour and rectangle,
 * opens the window, then reads fields or screen pixels back. The gradient is compared with a
 * reference that fills every band down to the bottom, so the strip-only drawing must give
 * identical pixels.
 */
#include "clock.h"
#include "colour_math.h"
#include "headless.h"
#include "keys.h"
#include "named_colours.h"
#include "pages.h"
#include "text_window.h"

#include <allegro.h>

#include <set>

using TextWindowTest = HeadlessTest;

TEST_F(TextWindowTest, OpensFromItsCentreInFiveStepsAndSnaps)
{
    TextWindow window;
    // Width 170 and height 120 with ten steps give steps of 17 and 12. The window starts at the
    // centre: (100 + 270) / 2 = 185 and (50 + 170) / 2 = 110.
    ASSERT_TRUE(window.setRect(100, 50, 270, 170));
    EXPECT_EQ(window.stepX, 17);
    EXPECT_EQ(window.stepY, 12);
    EXPECT_EQ(window.left, 185);
    EXPECT_EQ(window.top, 110);
    int opening = 0;
    while (!window.isOpen) {
        window.stepOpen(screen);
        ++opening;
        // Open and closed are never both set while the window animates.
        EXPECT_FALSE(window.isOpen && window.isClosed);
    }
    // From 185, five steps of 17 reach exactly 100, where the rectangle snaps to its target.
    EXPECT_EQ(opening, 5);
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.right, 270);
    EXPECT_EQ(window.top, 50);
    EXPECT_EQ(window.bottom, 170);

    int closing = 0;
    // Shrinking moves left from 100 and right from 270 by 17 each step. After five steps both are
    // at 185, and left >= right marks the window closed.
    while (!window.isClosed) {
        window.stepClose(screen);
        ++closing;
        if (!window.isClosed) {
            EXPECT_FALSE(window.isOpen);
        }
    }
    EXPECT_EQ(closing, 5);
}

TEST_F(TextWindowTest, StepsShrinkToAThinWindow)
{
    TextWindow window;
    // The height of 6 is below ten steps, so steps drops to 6. That gives stepY 6 / 6 = 1 and
    // stepX 200 / 6 = 33.
    ASSERT_TRUE(window.setRect(0, 0, 200, 6));
    EXPECT_EQ(window.steps, 6);
    EXPECT_EQ(window.stepY, 1);
    EXPECT_EQ(window.stepX, 33);
}

TEST_F(TextWindowTest, RefusesRectanglesWithoutArea)
{
    TextWindow window;
    ASSERT_TRUE(window.setRect(10, 10, 50, 50));
    // A refused rectangle keeps the previous one: targetRight stays 50 and the canvas stays 40
    // wide.
    EXPECT_FALSE(window.setRect(10, 10, 10, 50));
    EXPECT_FALSE(window.setRect(10, 60, 50, 50));
    EXPECT_EQ(window.targetRight, 50);
    EXPECT_EQ(window.canvas->w, 40);
}

TEST_F(TextWindowTest, OpeningWaitsForEnterToBeReleased)
{
    TextWindow window;
    window.setRect(0, 0, 100, 100);
    // Enter is held until 250 ms. The final opening step waits for its release, which moves the
    // virtual clock to 250.
    scriptKeyHold(KEY_ENTER, 0, 250);
    window.open(screen, 0);
    EXPECT_EQ(clockMs(), 250);
}

// Every band filled from its top edge down to the bottom, as the gradient is
// defined; the window draws only the visible strips.
static void referenceGradient(BITMAP* dest, const TextWindow& w)
{
    int r = w.red, g = w.green, b = w.blue;
    for (float t = 0.0f; t < 1.0f; t += w.shadeStep) {
        rectfill(dest, w.left, static_cast<int>(w.top + (w.bottom - w.top) * t), w.right, w.bottom, packRgb(r, g, b));
        if (r > 0) r -= w.shadeDecrement;
        if (g > 0) g -= w.shadeDecrement;
        if (b > 0) b -= w.shadeDecrement;
    }
}

TEST_F(TextWindowTest, GradientMatchesFillingEveryBandToTheBottom)
{
    struct Case {
        int left, top, right, bottom;
    } cases[] = {{0, 0, 600, 480}, {215, 360, 385, 480}, {10, 20, 110, 26}, {0, 0, 600, 1000}};
    for (const Case& c : cases) {
        TextWindow window;
        window.setColour(0, 200, 255);
        // With the border off, only gradient pixels are compared.
        window.border = 0;
        window.setRect(c.left, c.top, c.right, c.bottom);
        window.open(screen, 0);
        BITMAP* expected = createPage(600, 480, 0);
        // Copying the screen first makes the pixels outside the window match.
        blit(screen, expected, 0, 0, 0, 0, 600, 480);
        referenceGradient(expected, window);
        // Every row is checked, but only every seventh column, to keep the test short.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 600; x += 7)
                ASSERT_EQ(getpixel(screen, x, y), getpixel(expected, x, y)) << x << "," << y;
        destroyPage(expected);
    }
}

TEST_F(TextWindowTest, ColouredWindowPaints334BandsDarkeningDownwards)
{
    TextWindow window;
    window.setColour(0, 200, 255);
    window.border = 0;
    // With shadeStep 0.003, t runs 0, 0.003, and so on below 1, giving 334 bands. Each band lowers
    // every positive component by 1.
    window.setRect(0, 0, 600, 480);
    window.open(screen, 0);
    EXPECT_EQ(screenPixel(300, 0), packRgb(0, 200, 255));
    std::set<int> colours;
    for (int y = 0; y < 480; ++y) colours.insert(screenPixel(300, y));
    // 334 bands on 480 rows: some bands are hidden by the next one.
    EXPECT_GT(colours.size(), 200u);
    // Blue reaches 0 after 255 bands and green after 200, so the last band, on the bottom row, is
    // black.
    EXPECT_EQ(screenPixel(300, 479), colBlack);
}

TEST_F(TextWindowTest, BevelRingsAndPortraitDivider)
{
    TextWindow window;
    window.setColour(0, 200, 255);
    BITMAP* face = createPage(20, 20, colRed);
    window.portrait = face;
    window.setRect(100, 100, 400, 200);
    window.open(screen, 0);
    // Rings go snow at 1 px in, light gray at 2, dark gray at 3 and black at 4. All end at (right
    // - 1, bottom - 1), where snow is drawn last.
    EXPECT_EQ(screenPixel(101, 150), colSnow);
    EXPECT_EQ(screenPixel(102, 150), colLightGray);
    EXPECT_EQ(screenPixel(103, 150), colDarkGray);
    EXPECT_EQ(screenPixel(104, 150), colBlack);
    EXPECT_EQ(screenPixel(399, 199), colSnow);  // every ring ends at the shared corner, snow last
    // divider after the square portrait area, rings in the same order
    EXPECT_EQ(screenPixel(200, 150), colSnow);
    EXPECT_EQ(screenPixel(203, 150), colBlack);
    EXPECT_EQ(window.contentLeft, 205);
    EXPECT_EQ(screenPixel(150, 140), colRed);  // portrait scaled to 90 x 75 at (105, 105)
    destroyPage(face);
}

TEST_F(TextWindowTest, TransparentWindowLeavesOnlyTheMask)
{
    TextWindow window;
    window.setTransparent();
    window.border = 0;
    window.setRect(0, 0, 100, 50);
    window.open(screen, 0);
    // Transparent means one magenta band with no darkening, so the whole window is the mask
    // colour.
    EXPECT_EQ(screenPixel(0, 0), colMagenta);
    EXPECT_EQ(screenPixel(99, 49), colMagenta);
}

TEST_F(TextWindowTest, OptionsStopAtNoneAndHighlightTheSelection)
{
    TextWindow window;
    window.setTransparent();
    window.border = 0;
    window.setRect(0, 0, 200, 100);
    window.open(screen, 0);
    window.textX = 10;
    // Labels go at y = 10 + i * 20. The "NONE" at index 2 ends the list, so y 70 stays black.
    // Selection 1 is white at y 30, and the other label is dark slate gray at y 10.
    window.labels[0] = "AAAA";
    window.labels[1] = "BBBB";
    window.labels[3] = "CCCC";  // after the "NONE" at 2: never shown
    window.selection = 1;
    window.redraw = 1;
    clear_to_color(screen, colBlack);
    window.drawOptions(screen, 20);
    std::set<int> row10, row30, row70;
    for (int x = 10; x < 42; ++x)
        for (int y = 0; y < 8; ++y) {
            row10.insert(screenPixel(x, 10 + y));
            row30.insert(screenPixel(x, 30 + y));
            row70.insert(screenPixel(x, 70 + y));
        }
    EXPECT_TRUE(row10.count(colDarkSlateGray));
    EXPECT_FALSE(row10.count(colWhite));
    EXPECT_TRUE(row30.count(colWhite));
    EXPECT_EQ(row70, (std::set<int>{colBlack}));
}

TEST_F(TextWindowTest, OptionsAreNotDrawnWithoutRedraw)
{
    TextWindow window;
    window.setRect(0, 0, 200, 100);
    window.labels[0] = "AAAA";
    // drawOptions draws nothing unless redraw is 1.
    window.redraw = 0;
    clear_to_color(screen, colBlack);
    window.drawOptions(screen, 20);
    EXPECT_EQ(screenPixel(2, 12), colBlack);
}

TEST_F(TextWindowTest, SelectionWrapsAroundBothWays)
{
    TextWindow window;
    window.selection = 1;
    // Up is held 0–10 ms, so moveSelection waits to 10. Then 1 - 1 = 0 is below the lowest, 1, and
    // wraps to the highest, 3.
    scriptKeyHold(KEY_UP, 0, 10);
    window.moveSelection(1, 3);
    EXPECT_EQ(window.selection, 3);
    EXPECT_EQ(window.redraw, 1);
    // The rest reaches 20 ms, when Down is held, and 3 + 1 wraps to 1. The third call sees no key,
    // and redraw drops back to 0.
    scriptKeyHold(KEY_DOWN, 20, 30);
    restMs(10);
    window.moveSelection(1, 3);
    EXPECT_EQ(window.selection, 1);
    window.moveSelection(1, 3);
    EXPECT_EQ(window.redraw, 0);
}

TEST_F(TextWindowTest, SliderBarOutlineAndKnob)
{
    TextWindow window;
    window.setRect(100, 100, 300, 200);
    window.left = 100;
    window.top = 100;
    clear_to_color(screen, colWhite);
    // The bar is (110,120)–(210,124): black, with a gray outline. The knob sits at 100 + 10 + 50 =
    // 160, spanning 158..162 by 116..124 in light gray, so (165,122) is back on the black bar.
    window.drawSlider(screen, 10, 20, 110, 24, 50);
    EXPECT_EQ(screenPixel(130, 122), colBlack);
    EXPECT_EQ(screenPixel(130, 120), colGray);
    EXPECT_EQ(screenPixel(160, 116), colLightGray);
    EXPECT_EQ(screenPixel(165, 122), colBlack);
}

TEST_F(TextWindowTest, CopiedSettingsLeaveCanvasAndBeepAlone)
{
    TextWindow first;
    first.setColour(10, 20, 30);
    first.typingDelay = 5;
    first.setRect(0, 0, 50, 50);
    TextWindow second;
    // Only colour, shading, delay and steps are copied. The second window never ran setRect, so
    // its canvas stays null.
    second.copySettingsFrom(first);
    EXPECT_EQ(second.red, 10);
    EXPECT_EQ(second.typingDelay, 5);
    EXPECT_FLOAT_EQ(second.shadeStep, 0.003f);
    EXPECT_EQ(second.canvas, nullptr);
}
