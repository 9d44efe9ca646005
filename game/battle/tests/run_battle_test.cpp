#include "battle_test_support.h"
#include "clock.h"
#include "fight.h"
#include "item_bag.h"
#include "keys.h"
#include "messages.h"
#include "system.h"

#include <allegro.h>
#include <malloc.h>
#include <unistd.h>

namespace {

using RunBattleTest = BattleTest;

// Strong enough to kill a pirate of battle 1 with every blow (5 against
// vitality 3), safe from theirs (1 against vitality 20).
StatBlock strongHero(KeyedList* bag = nullptr)
{
    StatBlock block = newGameBlock(bag);
    block.hp = 30;
    block.strengthLow = block.strengthHigh = 5;
    block.vitality = 20;
    block.experience = 11;
    block.agility = 4;
    return block;
}

TEST_F(RunBattleTest, AWonBattleHandsTheSameBlockBackInTheBattleMode)
{
    StatBlock block = strongHero();
    pulseKey(KEY_ENTER, 100, 100, 400);
    EXPECT_EQ(fightBattle(&block, 1), &block);
    EXPECT_EQ(block.hp, 30);
    EXPECT_EQ(block.experience, 11);
    EXPECT_EQ(block.agility, 4);
    EXPECT_EQ(block.carried, 1);
    EXPECT_EQ(block.name, "Zorad");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, 800);
    EXPECT_EQ(screen->h, 675);
    EXPECT_TRUE(textShownAt(screen, "PRESS ENTER TO QUIT", 320, 410, makecol(255, 255, 255)));
    EXPECT_FALSE(keyDown(KEY_ENTER)) << "the closing Enter has been released";
}

TEST_F(RunBattleTest, TheHerosNewValuesComeBackAndTheGamesBagLosesWhatWasUsed)
{
    // The hero (2 of 30 HP) drinks the Tonic on its first turn, then fights.
    KeyedList bag = nullptr;
    addItem(bag, "Tonic");
    StatBlock block = strongHero(&bag);
    block.hp = 2;
    KeyScript keys(100);
    keys.press(KEY_DOWN);
    keys.press(KEY_DOWN);
    keys.press(KEY_ENTER);  // ITEM
    keys.press(KEY_ENTER);  // the Tonic
    // Three pirates strike (4.5 s), then the hero goes back to ATTACK.
    KeyScript later(5000);
    later.press(KEY_UP);
    later.press(KEY_UP);
    pulseKey(KEY_ENTER, 5300, 100, 400);
    EXPECT_EQ(fightBattle(&block, 1), &block);
    EXPECT_EQ(block.hp, 12);
    EXPECT_EQ(bag, nullptr) << "the game's bag head moved with the used-up first entry";
}

TEST_F(RunBattleTest, ALostBattleReturnsNoneAndLeavesTheBlock)
{
    StatBlock block = newGameBlock();  // 2 HP, vitality 2
    block.hp = 1;
    block.maxHp = 100;
    block.vitality = 0;
    block.strengthLow = block.strengthHigh = 5;  // pirates of battle 9 hit for 5
    pulseKey(KEY_ENTER, 100, 100, 200);
    EXPECT_EQ(fightBattle(&block, 9), nullptr);
    EXPECT_EQ(block.hp, 1);
    EXPECT_TRUE(textShownAt(screen, "PRESS ENTER TO QUIT", 320, 340, makecol(0, 0, 0)));
    EXPECT_EQ(getpixel(screen, 10, 10), makecol(90, 0, 0)) << "YouAreDead.bmp";
}

TEST_F(RunBattleTest, TheDefeatScreenWaitsFiveSecondsBeforeItTakesEnter)
{
    StatBlock block = newGameBlock();
    block.hp = 1;
    block.vitality = 0;
    block.speed = 0;  // the pirates of battle 7 strike first and hit
    block.strengthLow = block.strengthHigh = 5;
    // Enter held through the five seconds does not end the screen early.
    scriptKeyHold(KEY_ENTER, 0, 4000);
    scriptKeyHold(KEY_ENTER, 9000, 9030);
    EXPECT_EQ(fightBattle(&block, 7), nullptr);
    EXPECT_GE(clockMs(), 9030);
}

TEST_F(RunBattleTest, WithoutPagesNoFightHappensAndTheBlockComesBackUnchanged)
{
    failBattlePagesForTesting(true);
    StatBlock block = newGameBlock();
    EXPECT_EQ(fightBattle(&block, 3), &block);
    EXPECT_EQ(block.hp, 2);
    EXPECT_EQ(clockMs(), 0);
    ASSERT_EQ(recordedMessages().size(), 1u);
    EXPECT_EQ(recordedMessages()[0], "Not enough video memory (need two 1024x768 pages and a 320x200 image)\n");
}

TEST_F(RunBattleTest, WithoutItsModeTheProgramEndsWithTheMessage)
{
    EXPECT_EXIT(
        {
            HeadlessFaults faults;
            faults.graphics = true;
            useHeadlessSystem(faults);
            recordMessages(false);  // without a system driver the box is printed
            dup2(2, 1);
            StatBlock block = strongHero();
            fightBattle(&block, 1);
        },
        ::testing::ExitedWithCode(1), "Failure to init video mode!\nscripted failure: set_gfx_mode 800x675");
}

TEST_F(RunBattleTest, RunBattleSeedsItselfAndFightsTheSame)
{
    StatBlock block = strongHero();
    pulseKey(KEY_ENTER, 100, 100, 400);
    EXPECT_EQ(runBattle(&block, 2), &block);
    EXPECT_EQ(runBattle(nullptr, 2), nullptr);
}

#if !defined(__SANITIZE_ADDRESS__)
// The sanitizer build checks the same with LeakSanitizer at exit.
TEST_F(RunBattleTest, TenBattlesInARowKeepNothing)
{
    auto fightOne = [] {
        StatBlock block = strongHero();
        clearKeyScript();
        pulseKey(KEY_ENTER, clockMs() + 100, 100, 400);
        EXPECT_EQ(fightBattle(&block, 1), &block);
    };
    fightOne();  // the first battle may set up Allegro's own caches
    malloc_trim(0);
    size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 10; ++i) fightOne();
    malloc_trim(0);
    size_t after = mallinfo2().uordblks;
    // One battle loads about 10 MB of pictures; what stays must be noise.
    EXPECT_LT(after, before + 16 * 1024) << "grew by " << (after - before) << " bytes";
}
#endif

}  // namespace
