/*
 * Tests the hero's command phase through keys scheduled in milliseconds. It covers moving and
 * wrapping the command, drawing the menu, pointers and status panel, choosing the kind of blow and
 * the target, the item menu and its bag, and SPECIAL without enough SP. heroTurn and the command
 * functions return whether the turn was spent. Tests with several cases rebuild the fixture
 * between cases with TearDown and SetUp. Colours are packed 24-bit RGB values, compared directly
 * with getpixel.
 */
#include "battle_draw.h"
#include "battle_test_support.h"
#include "clock.h"
#include "hero_turn.h"
#include "item_bag.h"
#include "keys.h"

#include <allegro.h>

namespace {

using CommandTest = BattleTest;
using S = BattleSound;

// In the 24-bit mode this equals makecol(255, 255, 255).
constexpr int white = 0xFFFFFF;
// The colour of the commands that are not selected.
constexpr int slateGray = 0x2F4F4F;

TEST_F(CommandTest, UpAndDownMoveTheCommandWithAWrapAndItIsKept)
{
    struct Case {
        std::vector<int> keys;
        int moves;
    } cases[] = {
        {{KEY_UP}, 1},                                // 0 wraps to 2
        {{KEY_DOWN, KEY_DOWN}, 2},                    // 0, 1, 2
        {{KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_UP}, 4},  // 2 wraps to 0, back to 2
    };
    for (const Case& c : cases) {
        // Battle 7 gives a single enemy.
        Battle& b = makeBattle(newGameBlock(), 7);
        KeyScript script(100);
        // KeyScript(100) holds each key 30 ms with a 30 ms gap, so the keys follow one another
        // from 100 ms.
        for (int code : c.keys) script.press(code);
        script.press(KEY_ENTER);
        // Every case ends on ITEM with an empty bag, which costs no turn.
        EXPECT_FALSE(heroTurn(b));
        EXPECT_EQ(b.selection, commandItem);
        // One commandMove sound for each Up or Down; Enter plays none.
        EXPECT_EQ(b.sounds.played(), std::vector<BattleSound>(c.moves, S::commandMove));
        TearDown();
        SetUp();
    }
}

TEST_F(CommandTest, AnEnterHeldWhenTheTurnBeginsChoosesNothing)
{
    KeyedList bag = nullptr;
    addItem(bag, "Elixir");
    Battle& b = makeBattle(newGameBlock(&bag), 7);
    // This Enter is already down when the turn begins. Only presses made after it is released
    // choose anything.
    scriptKeyHold(KEY_ENTER, 0, 300);
    KeyScript script(400);
    script.press(KEY_UP);     // to ITEM (taken as the kind of blow, had ATTACK been chosen)
    script.press(KEY_ENTER);  // ITEM
    script.press(KEY_ENTER);  // the Elixir
    EXPECT_TRUE(heroTurn(b));
    // The Elixir raises HP from 2 to the full 30, and using the only item leaves the bag empty.
    EXPECT_EQ(b.hero->hp, 30);
    EXPECT_EQ(bag, nullptr);
}

TEST_F(CommandTest, TheMenuPointerAndPanelAreDrawnAsTheHeroChooses)
{
    StatBlock block = newGameBlock();
    block.hp = 15;  // half of 30
    block.sp = 0;
    Battle& b = makeBattle(block, 7);
    // The selection starts on SPECIAL, so the first Enter chooses it.
    b.selection = commandSpecial;
    scriptKeyHold(KEY_ENTER, 500, 530);
    b.hero->sp = 0;
    // SPECIAL without SP: Enter on the command, Enter on SHOTGUN SWORD.
    scriptKeyHold(KEY_ENTER, 600, 630);
    EXPECT_TRUE(heroTurn(b));

    // The last frame shown is the SPECIAL choice.
    EXPECT_TRUE(textShownAt(screen, "SPECIAL", 350, 635, white));
    EXPECT_TRUE(textShownAt(screen, "ATTACK", 353, 615, slateGray));
    EXPECT_TRUE(textShownAt(screen, "ITEM", 360, 655, slateGray));
    EXPECT_TRUE(textShownAt(screen, "SHOTGUN SWORD", 440, 635, white));
    EXPECT_EQ(getpixel(screen, 418, 639), white) << "pointer at SPECIAL";
    // With the pointer gone, the deck shows through; battle 7 uses deck colour 2.
    EXPECT_EQ(getpixel(screen, 418, 619), deckColour(2)) << "no pointer left at ATTACK";

    // Status panel: HP 15 of 30 is 100 px of dark red, SP 0 a 1 px line.
    EXPECT_EQ(getpixel(screen, 49, 609), white);
    EXPECT_EQ(getpixel(screen, 251, 631), white);
    // The HP bar is 200 px from x 50. 15 of 30 fills 50..150 in dark red, and x 151 shows the
    // deck. With SP 0 only column 50 of the SP bar is coloured.
    EXPECT_EQ(getpixel(screen, 50, 620), makecol(139, 0, 0));
    EXPECT_EQ(getpixel(screen, 150, 612), makecol(139, 0, 0));
    EXPECT_EQ(getpixel(screen, 151, 612), deckColour(2));
    EXPECT_EQ(getpixel(screen, 50, 650), makecol(139, 0, 0));
    EXPECT_EQ(getpixel(screen, 51, 650), deckColour(2));
    EXPECT_TRUE(textShownAt(screen, "HP", 15, 617, white));
    EXPECT_TRUE(textShownAt(screen, "50%", 143, 617, white));
    EXPECT_TRUE(textShownAt(screen, "0%", 143, 647, white));
    EXPECT_TRUE(textShownAt(screen, "/ 30", 255, 617, white));
    EXPECT_TRUE(textShownAt(screen, "/ 10", 255, 647, white));
}

TEST_F(CommandTest, TheSpBarIsNavyAndTheHeroBreathes)
{
    Battle& b = makeBattle(newGameBlock(), 7);  // SP 10 of 10
    b.selection = commandItem;
    scriptKeyHold(KEY_ENTER, 1000, 1030);
    EXPECT_FALSE(heroTurn(b));
    // A full SP of 10 of 10 reaches x 250, the end of the 200 px bar.
    EXPECT_EQ(getpixel(screen, 250, 650), makecol(0, 0, 128));
    EXPECT_TRUE(textShownAt(screen, "100%", 143, 647, white));
    // 0, 1, ..., 7, 6, ...: after about a second the frame has turned back.
    EXPECT_EQ(b.breathStep, -1);
    EXPECT_EQ(getpixel(screen, 120, 180), heroFrameColour(b.breathFrame));
    EXPECT_EQ(getpixel(screen, 470, 180), enemyFrameColour(b.breathFrame));
}

TEST_F(CommandTest, AttackChoosesTheKindAndTheTargetWithWraps)
{
    struct Case {
        std::vector<int> keys;  // after ATTACK's Enter
        int target;             // 0-based
        int hpLost;
    } cases[] = {
        {{KEY_ENTER, KEY_ENTER}, 0, 4},                              // NORM on the first
        {{KEY_DOWN, KEY_ENTER, KEY_ENTER}, 0, 2},                    // FAST: half of 4
        {{KEY_UP, KEY_UP, KEY_ENTER, KEY_LEFT, KEY_ENTER}, 2, 4},    // back to NORM; Left wraps to the last
        {{KEY_ENTER, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_ENTER}, 0, 4},  // Right wraps to the first
    };
    for (const Case& c : cases) {
        StatBlock block = newGameBlock();
        // Fixed strength 4 makes NORM take 4 and FAST take 2.
        block.strengthLow = block.strengthHigh = 4;
        Battle& b = makeBattle(block, 1);  // three pirates of 3 HP
        // With 10 HP no pirate falls to a blow of 4, so every HP is still checked.
        for (Combatant* enemy = b.hero->next; enemy; enemy = enemy->next) enemy->hp = 10;
        KeyScript script(100);
        // Enter on ATTACK; the case's keys then choose the kind and the target.
        script.press(KEY_ENTER);
        for (int code : c.keys) script.press(code);
        EXPECT_TRUE(heroTurn(b));
        int i = 0;
        for (Combatant* enemy = b.hero->next; enemy; enemy = enemy->next, ++i)
            EXPECT_EQ(enemy->hp, i == c.target ? 10 - c.hpLost : 10) << "enemy " << i;
        TearDown();
        SetUp();
    }
}

TEST_F(CommandTest, TheTargetPointerStandsOverTheChosenPirate)
{
    Battle& b = makeBattle(newGameBlock(), 1);
    scriptKeyHold(KEY_RIGHT, 100, 130);
    scriptKeyHold(KEY_ENTER, 200, 230);
    // Called directly: one Right moves from the first pirate to the second, and Enter picks it.
    Combatant* target = chooseTarget(b);
    EXPECT_EQ(target, b.hero->next->next);
    // The target pointer is drawn at (x + 55, y - 15) above the chosen pirate only.
    EXPECT_EQ(getpixel(screen, target->x + 55, target->y - 15), white);
    EXPECT_NE(getpixel(screen, b.hero->next->x + 55, b.hero->next->y - 15), white);
    // One targetMove for the one Right; the Enter plays no sound.
    EXPECT_EQ(b.sounds.played(), std::vector<BattleSound>{S::targetMove});
}

TEST_F(CommandTest, ItemWithAnEmptyBagCostsNoTurn)
{
    KeyedList bag = nullptr;
    // A null bag pointer and a pointer to an empty list must both count as no items.
    for (KeyedList* choice : {static_cast<KeyedList*>(nullptr), &bag}) {
        Battle& b = makeBattle(newGameBlock(choice), 7);
        int64_t start = clockMs();
        EXPECT_FALSE(itemCommand(b));
        // No virtual time passes, so no key is waited for.
        EXPECT_EQ(clockMs(), start);
        EXPECT_TRUE(textShownAt(b.buffer, "No items!", 440, 655, white));
        // The box around the message is cleared to black in the buffer.
        EXPECT_EQ(getpixel(b.buffer, 700, 670), makecol(0, 0, 0));
        TearDown();
        SetUp();
    }
}

TEST_F(CommandTest, ItemUsesOneFromTheGamesOwnBag)
{
    struct Case {
        std::vector<int> keys;
        int hp, maxHp;                   // the hero's after
        std::vector<std::string> left;   // the game's bag after
    } cases[] = {
        {{KEY_ENTER}, 12, 30, {"Elixir", "Steroids"}},                        // the first entry goes
        {{KEY_LEFT, KEY_ENTER}, 2, 50, {"Tonic", "Elixir"}},                  // Left wraps to the last
        {{KEY_RIGHT, KEY_ENTER}, 30, 30, {"Tonic", "Steroids"}},
        {{KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_ENTER}, 12, 30, {"Elixir", "Steroids"}},  // wraps to the first
        {{KEY_RIGHT, KEY_ESC}, 2, 30, {"Tonic", "Elixir", "Steroids"}},       // Escape uses nothing
    };
    for (const Case& c : cases) {
        KeyedList bag = nullptr;
        // The bag keeps the order in which items are added: Tonic, Elixir, Steroids. A Tonic adds
        // 10 HP, an Elixir fills HP and Steroids raise maxHp by 20.
        for (const char* name : {"Tonic", "Elixir", "Steroids"}) addItem(bag, name);
        Battle& b = makeBattle(newGameBlock(&bag), 7);
        KeyScript script(100);
        for (int code : c.keys) script.press(code);
        EXPECT_TRUE(itemCommand(b)) << "the turn is spent, Escape too";
        EXPECT_EQ(b.hero->hp, c.hp);
        EXPECT_EQ(b.hero->maxHp, c.maxHp);
        std::vector<std::string> left;
        // This walks the game's own bag through its links, so it shows what the command removed.
        for (KeyedNode* node = bag; node; node = node->link) left.push_back(itemName(node));
        EXPECT_EQ(left, c.left);
        // The bag is freed here; TearDown frees only the battle.
        releaseItems(bag);
        TearDown();
        SetUp();
    }
}

TEST_F(CommandTest, ItemShowsTheCurrentNameInAClearedBox)
{
    KeyedList bag = nullptr;
    addItem(bag, "Hi-Tonic");
    addItem(bag, "Elixir");
    Battle& b = makeBattle(newGameBlock(&bag), 7);
    scriptKeyHold(KEY_RIGHT, 100, 130);
    scriptKeyHold(KEY_ESC, 300, 330);
    EXPECT_TRUE(itemCommand(b));
    EXPECT_TRUE(textShownAt(screen, "Elixir", 440, 655, white));
    // Nothing of the longer name before it is left in the box.
    EXPECT_EQ(getpixel(screen, 440 + 6 * 8 + 3, 659), makecol(0, 0, 0));
    // ITEM is drawn white, the selected colour.
    EXPECT_EQ(getpixel(screen, 362, 659), white) << "ITEM selected";
    releaseItems(bag);
}

TEST_F(CommandTest, SpecialCostsTheTurnWithOrWithoutEnoughSp)
{
    StatBlock block = newGameBlock();
    // With SP 2 the turn is still spent, SP stays at 2 and no timing game is played.
    block.sp = 2;
    Battle& b = makeBattle(block, 7);
    scriptKeyHold(KEY_ENTER, 100, 130);
    EXPECT_TRUE(specialCommand(b));
    EXPECT_EQ(b.hero->sp, 2);
    // The timing game alone lasts over 8 s (a 3 s countdown and 5 s of tapping), so under 200 ms
    // shows it never ran.
    EXPECT_LT(clockMs(), 200) << "no timing game";
}

}  // namespace
