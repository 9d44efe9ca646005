// The item list file: counting lines, awkward lines, and a missing file.
#include "clock.h"
#include "game_state.h"
#include "headless.h"
#include "item_bag.h"
#include "item_file.h"
#include "keys.h"
#include "menu_test_support.h"
#include "named_colours.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

// TearDown frees the loaded bag before the headless teardown runs, whatever the test loaded.
class ItemFileTest : public HeadlessTest {
protected:
    ScopedTempDirectory dir;
    GameState game;
    void TearDown() override
    {
        releaseItems(game.items);
        HeadlessTest::TearDown();
    }
};

TEST_F(ItemFileTest, EveryLineAddsOneOfItsItem)
{
    // Each line adds one of its item, so two "Tonic" lines make a single entry with a count of 2.
    loadItems(game, writeItemFile(dir, "Tonic\nTonic\nElixir\n"));
    ASSERT_EQ(countNodes(game.items), 2);
    EXPECT_EQ(itemName(game.items), "Tonic");
    EXPECT_EQ(game.items->iKey, 2);
    EXPECT_EQ(itemName(game.items->link), "Elixir");
    EXPECT_EQ(game.items->link->iKey, 1);
}

TEST_F(ItemFileTest, EmptyLinesBlanksAndCarriageReturnsAreTakenAsTheyStand)
{
    // CR LF ends one line. Each empty line adds an empty name, so the two empty lines make one ""
    // entry with a count of 2. Spaces are kept, and a last line without a line feed is still read.
    loadItems(game, writeItemFile(dir, "Tonic\r\n\n  Rum \n\nElixir"));
    ASSERT_EQ(countNodes(game.items), 4);
    EXPECT_EQ(itemName(nodeAt(game.items, 1)), "Tonic");
    EXPECT_EQ(itemName(nodeAt(game.items, 2)), "");
    EXPECT_EQ(nodeAt(game.items, 2)->iKey, 2);
    EXPECT_EQ(itemName(nodeAt(game.items, 3)), "  Rum ");
    EXPECT_EQ(itemName(nodeAt(game.items, 4)), "Elixir");
}

TEST_F(ItemFileTest, LongAndBinaryLinesLoadWithoutCutsOrOverflow)
{
    std::string longName(5000, 'L');
    // Five bytes with an embedded NUL; the explicit length keeps every byte in the string.
    std::string binary("\x01\x80\xC3\x00\xFE", 5);
    // 0xFF ends a line as a line feed does.
    std::string file = longName + "\n" + binary + "\n" + "Rum\xFFTonic\n" + longName + "\n";
    // The 5000-byte name is read twice, so it counts 2, keeps all its bytes, and shows 29. The
    // binary line keeps its NUL. "Rum\xFFTonic" gives two items.
    loadItems(game, writeItemFile(dir, file));
    ASSERT_EQ(countNodes(game.items), 4);
    EXPECT_EQ(itemName(game.items), longName);
    EXPECT_EQ(game.items->iKey, 2);
    EXPECT_EQ(game.items->cKey.size(), 29u);
    EXPECT_EQ(itemName(game.items->link), binary);
    EXPECT_EQ(itemName(nodeAt(game.items, 3)), "Rum");
    EXPECT_EQ(itemName(nodeAt(game.items, 4)), "Tonic");
}

TEST_F(ItemFileTest, MissingFileIsShownAndWaitsForUThenTheBagStaysAsItWas)
{
    addItem(game.items, "Tonic");
    scriptKeyHold(KEY_U, 2000, 2100);
    // The folder does not exist. loadItems looks for items.txt in it, as the message shows, and
    // shows the failure in white at the top left. It returns only once the U held from 2000 to
    // 2100 ms has been pressed, and it leaves the existing single Tonic untouched.
    loadItems(game, dir.path() + "/nowhere/");
    EXPECT_GE(clockMs(), 2000);
    std::string message = "Failed to open:  " + dir.path() + "/nowhere/items.txt";
    EXPECT_TRUE(textShownAt(screen, message.substr(0, 70), 0, 0, colWhite));
    ASSERT_EQ(countNodes(game.items), 1);
    EXPECT_EQ(game.items->iKey, 1);
}
