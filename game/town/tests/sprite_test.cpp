/*
 * Tests Sprite's walking animation, arrow-key reading, wandering direction choice, the blocked()
 * collision probe and the diagonal step that slides along a wall, all on small in-memory bitmaps
 * under the headless fixture. Each test sets fields by hand and checks the frame, direction or
 * position that results, so the expected numbers spell out the rules: frame columns 30 pixels
 * apart, one sheet row per direction, and probes 2 pixels ahead of the feet.
 */
#include "headless.h"
#include "keys.h"
#include "random.h"
#include "sprite.h"

#include <allegro.h>

#include <vector>

using SpriteTest = HeadlessTest;

// The walk cycle runs 0, 30, 60 and back again, turning at either end; an interval of exactly 100
// is not yet due, but 101 is.
TEST_F(SpriteTest, WalkingFramesTurnAtEitherEndAndStandingShowsTheMiddle)
{
    Sprite figure;
    figure.animInterval = 100;
    figure.direction = 2;
    // Elapsed time equal to the interval does not advance the frame, so the first advancing call
    // starts at column 0.
    EXPECT_FALSE(figure.animate(100));
    std::vector<int> columns;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(figure.animate(101));
        columns.push_back(figure.frameX);
    }
    EXPECT_EQ(columns, (std::vector<int>{0, 30, 60, 30, 0, 30}));
    EXPECT_EQ(figure.frameY, 90);
    // Direction 0 is standing: the middle column 30 is shown and the row of the last direction is
    // kept.
    figure.direction = 0;
    figure.animate(101);
    EXPECT_EQ(figure.frameX, 30);
    EXPECT_EQ(figure.frameY, 90);  // the last row stays
}

TEST_F(SpriteTest, ArrowKeysGiveDirectionsRowsAndFacing)
{
    // One key combination with the direction and sheet row it should give; facing is expected to
    // equal the direction.
    struct Case {
        std::vector<int> keys;
        int direction, row;
    };
    // Opposite keys held together resolve to down or to right, as the last two cases expect; the
    // up diagonals have their own rows, 120 and 150, while the down diagonals reuse the right and
    // left rows.
    const Case cases[] = {
        {{KEY_DOWN}, 1, 60},           {{KEY_UP}, 2, 90},
        {{KEY_RIGHT}, 3, 0},           {{KEY_LEFT}, 4, 30},
        {{KEY_DOWN, KEY_RIGHT}, 5, 0}, {{KEY_DOWN, KEY_LEFT}, 6, 30},
        {{KEY_UP, KEY_RIGHT}, 7, 120}, {{KEY_UP, KEY_LEFT}, 8, 150},
        {{KEY_UP, KEY_DOWN}, 1, 60},   {{KEY_LEFT, KEY_RIGHT}, 3, 0},
    };
    for (const Case& c : cases) {
        clearKeyScript();
        for (int code : c.keys) key[code] = 1;
        Sprite player;
        // A value no row uses, so each case proves that readArrowKeys set the row.
        player.frameY = 999;
        player.readArrowKeys();
        EXPECT_EQ(player.direction, c.direction);
        EXPECT_EQ(player.frameY, c.row);
        EXPECT_EQ(player.facing, c.direction);
    }
    // With no key held, direction falls to 0 while facing keeps its last value, 4.
    clearKeyScript();
    Sprite still;
    still.facing = 4;
    still.readArrowKeys();
    EXPECT_EQ(still.direction, 0);
    EXPECT_EQ(still.facing, 4);
    key[KEY_UP] = 1;
    // A frozen sprite ignores the held key and keeps both direction and facing.
    still.frozen = 1;
    still.readArrowKeys();
    EXPECT_EQ(still.direction, 0);
    EXPECT_EQ(still.facing, 4);
}

TEST_F(SpriteTest, WanderersChooseWhenTheirCounterIsBackAtZero)
{
    // The generator is reseeded both before the draw and before chooseDirection, so the expected
    // direction is the first randomUpTo(8) after seed 7, whatever the constructor consumed.
    seedRandomWith(7);
    WanderingSprite wanderer;
    seedRandomWith(7);
    int first = randomUpTo(8);
    seedRandomWith(7);
    wanderer.chooseDirection();
    EXPECT_EQ(wanderer.direction, first);
    // A non-zero step counter means no new choice, so the hand-set direction survives.
    wanderer.stepCount = 1;
    wanderer.direction = 42;
    wanderer.chooseDirection();
    EXPECT_EQ(wanderer.direction, 42);
    // Freezing forces direction 0 even though the counter is still non-zero.
    wanderer.frozen = 1;
    wanderer.chooseDirection();
    EXPECT_EQ(wanderer.direction, 0);
}

namespace {
// 100 x 100, a red wall in the columns 50..59.
BITMAP* wallBitmap()
{
    BITMAP* collision = create_bitmap(100, 100);
    clear_bitmap(collision);
    // The cleared bitmap is black, which is free ground; only this rectangle is red.
    rectfill(collision, 50, 0, 59, 99, makecol(255, 0, 0));
    return collision;
}
}

TEST_F(SpriteTest, ProbesStopAtTheMapsEdgesAndWalls)
{
    BITMAP* collision = wallBitmap();
    // blocked(bitmap, x, y, dx, dy) tests only the point (x + dx, y + dy): here 40 + 2 = 42, which
    // is open ground.
    EXPECT_FALSE(blocked(collision, 40, 60, 2, 0));
    EXPECT_TRUE(blocked(collision, 48, 60, 2, 0));     // reaches 50
    EXPECT_FALSE(blocked(collision, 50, 60, 0, 0));    // the point itself is never tested
    // At the left edge negative x blocks; at the top, y below 30 blocks.
    EXPECT_TRUE(blocked(collision, 1, 60, -2, 0));     // x -1
    EXPECT_FALSE(blocked(collision, 2, 60, -2, 0));    // x 0
    EXPECT_TRUE(blocked(collision, 20, 31, 0, -2));    // y 29
    EXPECT_FALSE(blocked(collision, 20, 32, 0, -2));   // y 30
    // Right and bottom edges allow exactly one pixel past the bitmap: 100 is free and 101 is
    // blocked.
    EXPECT_FALSE(blocked(collision, 98, 60, 2, 0));    // x 100: just past the edge, free
    EXPECT_TRUE(blocked(collision, 99, 60, 2, 0));     // x 101
    EXPECT_FALSE(blocked(collision, 20, 98, 0, 2));    // y 100
    EXPECT_TRUE(blocked(collision, 20, 99, 0, 2));     // y 101
    destroy_bitmap(collision);
}

TEST_F(SpriteTest, DiagonalStepSlidesAlongAWall)
{
    BITMAP* collision = wallBitmap();
    // Feet start at 15, 30 with direction 5, down-right, which moves 2 pixels on each open axis
    // per step.
    Sprite figure;
    figure.width = 30;
    figure.footX = 15;
    figure.footY = 30;
    figure.direction = 5;
    // Of the twelve steps, x advances only during the first nine (9 × 2 = 18), while y advances on
    // every one (12 × 2 = 24).
    for (int i = 0; i < 12; ++i) figure.step(collision, 0, 0);
    // The right probe (feet + 15 + 2) touches the wall at 50 once the feet are at 33.
    EXPECT_EQ(figure.x, 18);
    EXPECT_EQ(figure.y, 24);
    // A step still counts as moved when only one axis advances; the feet follow the position, 18 +
    // 15 = 33 and 26 + 30 = 56.
    EXPECT_TRUE(figure.step(collision, 0, 0));
    EXPECT_EQ(figure.x, 18);
    EXPECT_EQ(figure.y, 26);
    EXPECT_EQ(figure.footX, 33);
    EXPECT_EQ(figure.footY, 56);
    // Straight right is fully blocked, so step reports no movement.
    figure.direction = 3;
    EXPECT_FALSE(figure.step(collision, 0, 0));
    destroy_bitmap(collision);
}
