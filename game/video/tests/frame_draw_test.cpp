/*
 * Tests drawDibFrame by building tiny 3 x 2 frames in 8-, 24- and 32-bit layouts, stored bottom-up
 * or top-down, drawing them into a small Allegro bitmap and checking each pixel against the frame
 * colour or the background. makeFrame fills the pixel rows (and, for 8 bits, a palette) and points
 * a DibFrame into the vectors it owns, so the TestFrame must stay alive while its dib is used.
 * Headless Allegro is started before each test, and drawAndCompare builds its target at the depth
 * asked for.
 */
#include <gtest/gtest.h>

#include <allegro.h>

#include <vector>

#include "frame_draw.h"
#include "headless.h"

namespace {

// A 3 x 2 frame, every pixel its own colour; (x, y) from the top left.
int frameColour(int x, int y) { return makecol24(40 + x * 60, 100 + y * 100, 7 * (x + 1) * (y + 1)); }

// Owns the buffers that dib points into.
struct TestFrame {
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> palette;
    DibFrame dib;
};

TestFrame makeFrame(int bits, bool topDown)
{
    TestFrame t;
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12
    // bytes, of 8 bits give 4 and of 32 bits give 12.
    int stride = ((3 * bits + 31) / 32) * 4;
    // The 0xEE filler stays in the padding bytes and in the unused fourth byte of 32-bit pixels,
    // so a drawer that reads them shows wrong colours.
    t.pixels.assign(size_t(stride) * 2, 0xEE);
    for (int y = 0; y < 2; y++) {
        // A bottom-up frame stores its last image row first, so image row y lives at stored row 1
        // - y.
        uint8_t* row = &t.pixels[size_t(stride) * size_t(topDown ? y : 1 - y)];
        for (int x = 0; x < 3; x++) {
            int c = frameColour(x, y);
            // Splits the colour into the frame's byte order, low byte first, taking the low byte
            // as blue.
            uint8_t bgr[3] = {uint8_t(c & 0xFF), uint8_t(c >> 8), uint8_t(c >> 16)};
            if (bits == 8) {
                // The index is the pixel's position in reading order, e.g. (2, 1) gives 5, and the
                // palette entries are appended in that same order, four bytes each with a zero
                // last byte.
                row[x] = uint8_t(y * 3 + x);
                t.palette.insert(t.palette.end(), {bgr[0], bgr[1], bgr[2], 0});
            } else {
                std::copy(bgr, bgr + 3, row + x * (bits / 8));
            }
        }
    }
    t.dib.header.biWidth = 3;
    // A negative height marks a top-down frame.
    t.dib.header.biHeight = topDown ? -2 : 2;
    t.dib.header.biBitCount = uint16_t(bits);
    t.dib.pixels = t.pixels.data();
    t.dib.stride = stride;
    t.dib.palette = t.palette.empty() ? nullptr : t.palette.data();
    // Counts 4-byte entries: 6 for the 8-bit frame, 0 when there is no palette.
    t.dib.paletteSize = int(t.palette.size() / 4);
    return t;
}

// The frame's colour at target pixel (x, y) when drawn at (left, top), or the
// background.
int expectedAt(int x, int y, int left, int top, int background)
{
    // E.g. drawn at (-1, -1), target pixel (0, 0) shows frame pixel (1, 1).
    int fx = x - left, fy = y - top;
    return fx >= 0 && fx < 3 && fy >= 0 && fy < 2 ? frameColour(fx, fy) : background;
}

class FrameDraw : public ::testing::Test {
protected:
    void SetUp() override { startHeadlessAllegro(); }

    // Draws into a fresh 5 x 4 bitmap of `depth` and compares every pixel.
    void drawAndCompare(const DibFrame& frame, int depth, int left, int top)
    {
        // create_bitmap takes the current colour depth, so it is set just for the target and put
        // back to 24 at once.
        set_color_depth(depth);
        BITMAP* target = create_bitmap(5, 4);
        set_color_depth(24);
        ASSERT_NE(target, nullptr);
        // Built at the target depth, so it compares directly with the raw value getpixel returns.
        int background = makecol_depth(depth, 1, 2, 3);
        clear_to_color(target, background);
        drawDibFrame(target, left, top, frame);
        for (int y = 0; y < 4; y++) {
            for (int x = 0; x < 5; x++) {
                // -1 marks a pixel outside the frame, since frameColour never yields a negative
                // value.
                int want = expectedAt(x, y, left, top, -1);
                int got = getpixel(target, x, y);
                SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
                if (want < 0) {
                    EXPECT_EQ(got, background);
                } else {
                    // The frame colour is rebuilt at the target depth, so a 16-bit target is
                    // compared after the same loss of precision.
                    int r = want >> 16, g = (want >> 8) & 0xFF, b = want & 0xFF;
                    EXPECT_EQ(got, makecol_depth(depth, r, g, b));
                }
            }
        }
        destroy_bitmap(target);
    }
};

TEST_F(FrameDraw, EveryPixelLayoutLandsRightInEveryTargetDepth)
{
    struct Layout {
        int bits;
        bool topDown;
    } layouts[] = {{24, false}, {24, true}, {32, false}, {32, true}, {8, false}, {8, true}};
    for (const Layout& l : layouts) {
        TestFrame frame = makeFrame(l.bits, l.topDown);
        for (int depth : {24, 32, 16}) {
            // Positions inside, at the corner, cut off at the top left, cut to 2 x 1 at the bottom
            // right, and at (-5, 0), which leaves the whole frame off the left edge.
            for (auto at : {std::pair<int, int>{1, 1}, {0, 0}, {-1, -1}, {3, 3}, {-5, 0}}) {
                SCOPED_TRACE(::testing::Message()
                    << l.bits << (l.topDown ? " top-down" : " bottom-up") << " into " << depth << " at "
                    << at.first << "," << at.second);
                drawAndCompare(frame.dib, depth, at.first, at.second);
            }
        }
    }
}

// Before a graphics mode is set Allegro stores 24-bit pixels as R, G, B; the
// frame must still come out in the right colours.
TEST_F(FrameDraw, FollowsTheByteOrderAllegroReportsAtRunTime)
{
    // The shift globals are saved so the other tests see the usual order again.
    int r = _rgb_r_shift_24, b = _rgb_b_shift_24;
    _rgb_r_shift_24 = 0;
    _rgb_b_shift_24 = 16;
    for (int bits : {24, 8}) {
        SCOPED_TRACE(bits);
        drawAndCompare(makeFrame(bits, false).dib, 24, 1, 1);
    }
    _rgb_r_shift_24 = r;
    _rgb_b_shift_24 = b;
}

TEST_F(FrameDraw, StaysInsideTheClipRectangleAndBlacksOutMissingPaletteEntries)
{
    // This frame is bottom-up with 8-bit indices.
    TestFrame frame = makeFrame(8, false);
    frame.dib.paletteSize = 4; // indices 4 and 5 (the bottom row's last two) have no colour
    BITMAP* target = create_bitmap(5, 4);
    clear_to_color(target, makecol(9, 9, 9));
    // Clips to columns 1 and 2 of all four rows, so frame column 0 must not appear.
    set_clip_rect(target, 1, 0, 2, 3);
    drawDibFrame(target, 0, 0, frame.dib);
    EXPECT_EQ(getpixel(target, 0, 0), makecol(9, 9, 9));
    EXPECT_EQ(getpixel(target, 1, 0), frameColour(1, 0));
    // Target (2, 1) is frame pixel (2, 1), index 5, which has no palette entry and so comes out
    // black.
    EXPECT_EQ(getpixel(target, 2, 1), 0);
    EXPECT_EQ(getpixel(target, 1, 1), 0);
    // Column 3 lies outside both the clip rectangle and the frame.
    EXPECT_EQ(getpixel(target, 3, 0), makecol(9, 9, 9));
    destroy_bitmap(target);
}

} // namespace
