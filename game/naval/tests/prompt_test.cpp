/*
 * Tests the growing prompt boxes and the boarding check, with Enter and the arrows fed in by the
 * key script on the virtual clock. PromptTest adds the Yes, No and defeat pictures the fixture
 * does not make and paints the page ocean blue, so pixels the box did not touch can be told apart.
 * BoardingTest sets up two enemies with the player's bow inside enemy 1 and starts the battle
 * timers. It then copies the world into a NavalBattle whose fight hands the hero straight back.
 * Results are read from screen pixels and from lastPrompt, hull, y and remaining.
 */
#include "naval_fixture.h"

#include "battle_clock.h"
#include "canvas_colours.h"
#include "clock.h"
#include "collision_canvas.h"
#include "keys.h"
#include "naval_frame.h"
#include "prompts.h"
#include "sailing.h"

#include <allegro.h>

namespace {
// 204 in each of red, green and blue, packed as 204 × 65536 + 204 × 256 + 204 = 13421772.
const int grey = 204 * 65536 + 204 * 256 + 204;

class PromptTest : public NavalTest {
protected:
    void SetUp() override
    {
        NavalTest::SetUp();
        world.pictures.boardingYes = makeSolidPicture(40, makecol(0, 200, 0));
        world.pictures.boardingNo = makeSolidPicture(40, makecol(200, 0, 0));
        world.pictures.dead = makeSolidPicture(40, makecol(90, 0, 0));
        clear_to_color(world.page, makecol(20, 60, 160));
    }
    void TearDown() override
    {
        // Only the three pictures this class added are freed here, and NavalTest::TearDown then
        // frees the rest.
        for (BITMAP* picture : {world.pictures.boardingYes, world.pictures.boardingNo, world.pictures.dead})
            destroy_bitmap(picture);
        NavalTest::TearDown();
    }
};

TEST_F(PromptTest, TheDefeatBoxStopsGrowingWhenOneEdgeArrives)
{
    // Enter from 5000 to 5100 virtual ms is what ends the prompt.
    scriptKeyHold(KEY_ENTER, 5000, 5100);
    EXPECT_EQ(defeatPrompt(world, 50, 550, 100, 300), 1);
    // 2 sideways and 1 up and down per pass: the top and bottom arrive after
    // 100 passes, when the box is 400 wide.
    EXPECT_EQ(screenPixel(100, 200), grey);
    // From x 100 outward the columns read grey, white, grey and then the page's blue, a
    // three-pixel frame.
    EXPECT_EQ(screenPixel(99, 200), makecol(255, 255, 255));
    EXPECT_EQ(screenPixel(98, 200), grey);
    EXPECT_EQ(screenPixel(97, 200), makecol(20, 60, 160));
    EXPECT_EQ(screenPixel(501, 200), makecol(255, 255, 255)) << "the picture covers the inner right line";
    EXPECT_EQ(screenPixel(300, 100), grey);
    EXPECT_EQ(screenPixel(300, 200), makecol(90, 0, 0));
}

TEST_F(PromptTest, BoardingAnswersNoUnlessTheLeftArrowChoseYes)
{
    // A box with both sides at 300 grows toward the target; after 50 passes its sides sit exactly
    // on 150 and 450.
    PromptBox box{300, 300, 150, 150};
    int passes = 0;
    while (growPromptBox(box, {150, 450, 100, 200})) ++passes;
    EXPECT_EQ(passes, 50);
    EXPECT_EQ(box.left, 150);
    EXPECT_EQ(box.right, 450);

    scriptKeyHold(KEY_ENTER, 1000, 1100);
    // With no arrow pressed, Enter alone gives 1, and the box centre (300, 150) shows the No
    // picture's red.
    EXPECT_EQ(boardingPrompt(world, 150, 450, 100, 200), 1);
    EXPECT_EQ(screenPixel(300, 150), makecol(200, 0, 0));

    // The old holds are dropped, and the new times are based on clockMs because the prompt before
    // moved the clock on.
    clearKeyScript();
    scriptKeyHold(KEY_LEFT, clockMs() + 200, clockMs() + 400);
    scriptKeyHold(KEY_ENTER, clockMs() + 1000, clockMs() + 1100);
    EXPECT_EQ(boardingPrompt(world, 150, 450, 100, 200), 0);
    EXPECT_EQ(screenPixel(300, 150), makecol(0, 200, 0));

    clearKeyScript();
    scriptKeyHold(KEY_LEFT, clockMs() + 200, clockMs() + 400);
    // A right arrow after the left one turns the answer back to No.
    scriptKeyHold(KEY_RIGHT, clockMs() + 500, clockMs() + 600);
    scriptKeyHold(KEY_ENTER, clockMs() + 1000, clockMs() + 1100);
    EXPECT_EQ(boardingPrompt(world, 150, 450, 100, 200), 1);
}

class BoardingTest : public PromptTest {
protected:
    void SetUp() override
    {
        PromptTest::SetUp();
        placeFleet(2);
        buildStrips();
        startBattleTimers();
        // The player's bow inside enemy 1's hull.
        ShipRecord& enemy = world.enemies[1];
        // The player, 40 below enemy 1 at the same x, has the bow of its picture inside that
        // enemy's hull.
        enemy.x = 300;
        enemy.y = 200;
        setHullPoints(enemy, Hull::enemy);
        world.player.x = 300;
        world.player.y = 240;
        world.player.lastPrompt = 0;
        // Hull points are set again after the moves so they match the new positions.
        setHullPoints(world.player, Hull::player);
        // The canvas is drawn with these positions before the world is copied into the battle, so
        // the copy sees the overlap.
        drawCanvas(world);
        battle.world = world;
        // Two enemies are left; a taken ship lowers this to 1.
        battle.remaining = 2;
        battle.currentPage = 0;  // the fixture composes on pageA
        // The hero is only the address of `token`, and fight returns it unchanged, so a Yes
        // completes without a real boarding fight.
        battle.hero = reinterpret_cast<StatBlock*>(&token);
        battle.fight = [](StatBlock* hero, int) { return hero; };
    }
    void TearDown() override
    {
        battle.world = NavalWorld();  // the fixture's world owns the bitmaps
        PromptTest::TearDown();
    }

    NavalBattle battle;
    int token = 0;
};

TEST_F(BoardingTest, APromptComesAtMostEveryEightBattleSeconds)
{
    advanceVirtualClock(7000);  // 7 seconds after the last prompt: no prompt
    int64_t before = clockMs();
    boardingCheck(battle);
    EXPECT_EQ(clockMs(), before) << "no prompt waited for Enter";
    EXPECT_EQ(battle.world.player.lastPrompt, 0);
    EXPECT_NEAR(battle.world.player.y, 242, 1e-9) << "bounced all the same";

    // Puts the player back inside enemy 1, with fresh hull points, so the second check sees the
    // overlap again.
    battle.world.player.y = 240;
    setHullPoints(battle.world.player, Hull::player);
    // 8000 ms have now passed since lastPrompt 0, the least that allows a prompt.
    advanceVirtualClock(1000);
    scriptKeyHold(KEY_ENTER, clockMs() + 500, clockMs() + 600);
    boardingCheck(battle);  // answered No
    // lastPrompt holds the battle second of the prompt: 8000 ms gives 8.
    EXPECT_EQ(battle.world.player.lastPrompt, 8);
    EXPECT_EQ(battle.world.enemies[1].hull, 100);
    EXPECT_NEAR(battle.world.player.y, 242, 1e-9);
    EXPECT_EQ(screenPixel(300, 150), makecol(200, 0, 0)) << "the prompt showed No";
}

TEST_F(BoardingTest, ATakenShipCannotBeBoardedAgain)
{
    advanceVirtualClock(20000);
    // With hullBoarded, even 20 seconds after the last prompt there is no prompt and no bounce.
    battle.world.enemies[1].hull = hullBoarded;
    boardingCheck(battle);
    EXPECT_EQ(battle.world.player.lastPrompt, 0);
    EXPECT_NEAR(battle.world.player.y, 240, 1e-9) << "no bounce either";
}

TEST_F(BoardingTest, YesHandsOverAndComesBackToTheSea)
{
    advanceVirtualClock(20000);
    battle.world.enemies[1].hull = 0;  // disabled ships can be boarded
    battle.pages[0] = battle.world.page;
    battle.pages[1] = battle.world.shownPage;
    // The battle now owns the pages, and the fixture's pointers are cleared so TearDown does not
    // destroy them.
    pageA = pageB = nullptr;  // the hand-over replaces the pages
    battle.saves[0] = create_bitmap(600, 480);
    battle.saves[1] = create_bitmap(600, 480);
    scriptKeyHold(KEY_LEFT, clockMs() + 100, clockMs() + 200);
    scriptKeyHold(KEY_ENTER, clockMs() + 500, clockMs() + 600);
    boardingCheck(battle);
    EXPECT_EQ(battle.world.enemies[1].hull, hullBoarded);
    EXPECT_EQ(battle.remaining, 1);
    // 20000 ms gives lastPrompt 20.
    EXPECT_EQ(battle.world.player.lastPrompt, 20);
    ASSERT_NE(battle.pages[0], nullptr);
    EXPECT_EQ(battle.world.page, battle.pages[battle.currentPage]);
    EXPECT_EQ(pixel(battle.world.page, 5, 5), makecol(20, 60, 160)) << "the sea as it was";
    // The battle's pages and saves are freed here, since the fixture no longer tracks them.
    for (BITMAP* bitmap : {battle.pages[0], battle.pages[1], battle.saves[0], battle.saves[1]}) destroy_bitmap(bitmap);
}

TEST_F(BoardingTest, TouchingEnemiesBounceEachPairOnce)
{
    ShipRecord& first = battle.world.enemies[0];
    // Enemy 0 takes the player's old place below enemy 1, and the player is moved well away, so
    // the only touch is between the two enemies.
    first.x = 300;
    first.y = 240;
    first.lastTurn = 0;
    setHullPoints(first, Hull::enemy);
    battle.world.player.x = 100;
    battle.world.player.y = 100;
    drawCanvas(battle.world);
    resolveTouches(battle.world);
    EXPECT_NEAR(first.y, 242, 1e-9);
    EXPECT_NEAR(battle.world.enemies[1].y, 200, 1e-9) << "the touched ship was handled with the pair";
}
}
