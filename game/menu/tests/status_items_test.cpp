// The Status and Items pages: what they show and using items on the hero.
#include "character.h"
#include "item_bag.h"
#include "keys.h"
#include "menu_test_support.h"
#include "named_colours.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

namespace {
// A text expected on a snapshot at a screen position and in a colour.
struct ShownText {
    const char* text;
    int x, y;
    int colour;
};
}

class StatusPageTest : public MenuTest {};

TEST_F(StatusPageTest, ShowsTheHerosValuesAndTheMoneyAndChangesNothing)
{
    // The hero alone, with an empty bag; Enter on the first row opens Status.
    fillGame(*game, {});
    game->money = 77;
    keys.press(KEY_ENTER);
    MenuShot& status = snapshotNow();
    keys.press(KEY_ESC);
    MenuShot& back = snapshotNow();
    keys.press(KEY_ESC);
    runMenu();

    // Work window at (100, 100): positions are the page's plus that corner.
    const ShownText shown[] = {
        {"Name:", 110, 140, colYellow}, {"Zorad", 200, 120, colWhite},
        {"HP:", 110, 160, colYellow},   {"2", 200, 160, colWhite},    {"\\", 224, 160, colYellow},
        {"30", 248, 160, colWhite},     {"SP:", 110, 180, colYellow}, {"10", 200, 180, colWhite},
        {"\\", 224, 180, colYellow},    {"10", 248, 180, colWhite},   {"XP:", 110, 200, colYellow},
        {"0", 200, 200, colWhite},      {"STR:", 110, 220, colYellow}, {"3", 200, 220, colWhite},
        {"VIT:", 110, 240, colYellow},  {"2", 200, 240, colWhite},    {"SPEED:", 110, 260, colYellow},
        {"2", 200, 260, colWhite},      {"ATK:", 110, 280, colYellow}, {"0", 200, 280, colWhite},
        {"DEF:", 110, 300, colYellow},  {"0", 200, 300, colWhite},    {"AGI:", 110, 320, colYellow},
        {"0", 200, 320, colWhite},      {"FAIR POINTS:", 110, 340, colYellow}, {"77", 250, 340, colWhite},
        {"Press Escape to go back to menu options...", 110, 400, colYellow},
    };
    for (const ShownText& t : shown) EXPECT_TRUE(textShownAt(status.screen, t.text, t.x, t.y, t.colour)) << t.text;
    EXPECT_EQ(status.activeMenuWindow, 2);
    EXPECT_EQ(back.activeMenuWindow, 0);
    EXPECT_TRUE(textShownAt(back.screen, "Status", 10, 10, colWhite));

    // Only viewing happened, so the hero's HP and the money are as before.
    Character* hero = partyHero(*game);
    EXPECT_EQ(hero->hp, 2);
    EXPECT_EQ(hero->maxHp, 30);
    EXPECT_EQ(game->money, 77);
}

TEST_F(StatusPageTest, WithoutAHeroShowsTheLabelsAndTheMoney)
{
    // No fillGame here, so there is no hero, yet the labels and the money are still drawn.
    game->money = 5;
    keys.press(KEY_ENTER);
    MenuShot& status = snapshotNow();
    keys.press(KEY_ESC);
    keys.press(KEY_ESC);
    runMenu();
    EXPECT_TRUE(textShownAt(status.screen, "Name:", 110, 140, colYellow));
    EXPECT_TRUE(textShownAt(status.screen, "5", 250, 340, colWhite));
}

class ItemsPageTest : public MenuTest {
protected:
    void openItemsPage()
    {
        // Three Downs move from Status to Items, the fourth row.
        for (int i = 0; i < 3; ++i) keys.press(KEY_DOWN);
        keys.press(KEY_ENTER);
    }
};

TEST_F(ItemsPageTest, UsingItemsHealsTheHeroAndUsesThemUpRowByRow)
{
    // The bag holds Tonic twice and Elixir and Rum once each. The hero starts at 2 of 30 HP, and
    // SP is lowered to 3 so that the Elixir has something to fill.
    fillGame(*game, {"Tonic", "Tonic", "Elixir", "Rum"});
    Character* hero = partyHero(*game);
    hero->sp = 3;
    openItemsPage();
    MenuShot& listed = snapshotNow();
    keys.press(KEY_ENTER);  // Tonic: 2 -> 12
    keys.press(KEY_ENTER);  // the last Tonic: 12 -> 22, its row goes
    MenuShot& tonicGone = snapshotNow();
    keys.press(KEY_DOWN);
    keys.press(KEY_ENTER);  // Rum: no effect, used up all the same
    MenuShot& rumGone = snapshotNow();
    keys.press(KEY_ENTER);  // selection past the last row: nothing
    keys.press(KEY_UP);
    keys.press(KEY_ENTER);  // Elixir: HP and SP full, the bag empty
    keys.press(KEY_ENTER);  // empty bag: nothing
    keys.press(KEY_ESC);
    keys.press(KEY_ESC);
    runMenu();

    // Rows are 10 pixels apart from y = 140, with the count at x = 400. The selected row is white
    // and the others are dark slate gray.
    const ShownText shown[] = {
        {"ITEM", 110, 120, colYellow},        {"COUNT", 390, 120, colYellow},
        {"2", 400, 140, colWhite},            {"Tonic", 110, 140, colWhite},
        {"1", 400, 150, colDarkSlateGray},    {"Elixir", 110, 150, colDarkSlateGray},
        {"1", 400, 160, colDarkSlateGray},    {"Rum", 110, 160, colDarkSlateGray},
    };
    for (const ShownText& t : shown) EXPECT_TRUE(textShownAt(listed.screen, t.text, t.x, t.y, t.colour)) << t.text;
    // With the Tonic row gone, every later row moves up by one.
    EXPECT_TRUE(textShownAt(tonicGone.screen, "Elixir", 110, 140, colWhite));
    EXPECT_TRUE(textShownAt(tonicGone.screen, "Rum", 110, 150, colDarkSlateGray));
    EXPECT_EQ(rumGone.workSelection, 2);  // the selection stays where it was
    EXPECT_TRUE(textShownAt(rumGone.screen, "Elixir", 110, 140, colDarkSlateGray));
    EXPECT_FALSE(textShownAt(rumGone.screen, "Rum", 110, 150, colDarkSlateGray));

    EXPECT_EQ(game->items, nullptr);
    // The Elixir takes HP from 22 to 30 and SP from 3 to 10; maxHp is unchanged, since no Steroids
    // were used.
    EXPECT_EQ(hero->hp, 30);
    EXPECT_EQ(hero->sp, 10);
    EXPECT_EQ(hero->maxHp, 30);
}

TEST_F(ItemsPageTest, TheEnterThatOpensThePageUsesNothing)
{
    fillGame(*game, {"Tonic"});
    for (int i = 0; i < 3; ++i) keys.press(KEY_DOWN);
    // Enter is still down when the Items page starts, yet the Tonic count stays 1 and HP stays 2.
    keys.press(KEY_ENTER, 400);  // held well past the page's start
    keys.press(KEY_ESC);
    keys.press(KEY_ESC);
    runMenu();
    ASSERT_NE(game->items, nullptr);
    EXPECT_EQ(game->items->iKey, 1);
    EXPECT_EQ(partyHero(*game)->hp, 2);
}

TEST_F(ItemsPageTest, AwkwardNamesAndALongBagAreShownWithinTheWindow)
{
    std::string longName(5000, 'L');
    // The list holds a 5000-byte name, a binary name with a NUL, an empty name and a cut two-byte
    // sequence, followed by 60 numbered items: 64 entries in all.
    fillGame(*game, {longName, std::string("\x01\x80\xC3\x00\xFE", 5), "", "\xE2\x82"});
    for (int i = 0; i < 60; ++i) addItem(game->items, "Item " + std::to_string(i));
    openItemsPage();
    MenuShot& listed = snapshotNow();
    keys.press(KEY_UP);  // wraps to the last row, below the window's edge
    keys.press(KEY_ENTER);
    keys.press(KEY_ESC);
    keys.press(KEY_ESC);
    runMenu();

    // Only the first 29 bytes of the long name are drawn.
    EXPECT_TRUE(textShownAt(listed.screen, std::string(29, 'L'), 110, 140, colWhite));
    EXPECT_FALSE(textShownAt(listed.screen, std::string(30, 'L'), 110, 140, colWhite));
    // The fifth row, at 140 + 4 * 10, lists Item 0 after the four awkward names.
    EXPECT_TRUE(textShownAt(listed.screen, "Item 0", 110, 180, colDarkSlateGray));
    // 64 entries less the used "Item 59", whose count was 1, leave 63.
    EXPECT_EQ(countNodes(game->items), 63);  // "Item 59" used up
    EXPECT_EQ(findItem(game->items, "Item 59"), nullptr);
}
