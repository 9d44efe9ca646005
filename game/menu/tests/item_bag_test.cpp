// The item bag: counting, order, removal with a moving head, long names, and
// the item effects.
#include "clock.h"
#include "headless.h"
#include "item_bag.h"
#include "keys.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {
// Walks the list from the head through link, pairing each node's full name with its count iKey.
// The list is taken by value, so the caller's head is never moved, and an empty list gives no
// rows.
std::vector<std::pair<std::string, int>> contents(KeyedList bag)
{
    std::vector<std::pair<std::string, int>> rows;
    for (KeyedNode* node = bag; node; node = node->link) rows.emplace_back(itemName(node), node->iKey);
    return rows;
}

using Rows = std::vector<std::pair<std::string, int>>;
}

TEST(ItemBagTest, SameNameCountsUpAndNewNamesAppendInFirstSeenOrder)
{
    KeyedList bag = nullptr;
    // "tonic" gets its own entry, so names match case by case. The three "Tonic" adds make a count
    // of 3 at the head, and later names are appended at the tail.
    for (const char* name : {"Tonic", "Tonic", "Elixir", "tonic", "Tonic"}) addItem(bag, name);
    EXPECT_EQ(contents(bag), (Rows{{"Tonic", 3}, {"Elixir", 1}, {"tonic", 1}}));
    // cKey is the shown name. For a name this short it is the whole name.
    EXPECT_EQ(bag->cKey, "Tonic");
    releaseItems(bag);
    // releaseItems takes the list by reference and leaves the caller's head null.
    EXPECT_EQ(bag, nullptr);
}

TEST(ItemBagTest, RemovingTheLastOfTheFirstEntryMovesTheSharedHead)
{
    KeyedList items = nullptr;
    addItem(items, "Tonic");
    addItem(items, "Elixir");
    addItem(items, "Elixir");
    // A fight holds the game's bag through a pointer, as the battles do.
    KeyedList* fightBag = &items;
    // The first of the two Elixirs only lowers that entry's count from 2 to 1; the node stays.
    removeOneItem(*fightBag, "Elixir");
    EXPECT_EQ(contents(items), (Rows{{"Tonic", 1}, {"Elixir", 1}}));
    // The last Tonic takes the head node out. Because fightBag points at items, the new head shows
    // in items itself, and the returned head is that same node.
    KeyedList returned = removeOneItem(*fightBag, "Tonic");
    EXPECT_EQ(returned, items);
    EXPECT_EQ(contents(items), (Rows{{"Elixir", 1}}));
    // A name that is not in the bag, or an empty bag, leaves the list as it was and does not
    // crash.
    removeOneItem(items, "Rum");  // not in the bag
    EXPECT_EQ(contents(items), (Rows{{"Elixir", 1}}));
    removeOneItem(items, "Elixir");
    EXPECT_EQ(items, nullptr);
    removeOneItem(items, "Elixir");  // an empty bag stays empty
    EXPECT_EQ(items, nullptr);
}

TEST(ItemBagTest, RemovingAMiddleEntryKeepsTheOthersLinked)
{
    KeyedList bag = nullptr;
    for (const char* name : {"A", "B", "C"}) addItem(bag, name);
    // Unlinking the middle node must link A straight to C.
    removeOneItem(bag, "B");
    EXPECT_EQ(contents(bag), (Rows{{"A", 1}, {"C", 1}}));
    removeOneItem(bag, "C");
    // D must be appended after A, so removing C must also have moved the tail back to A.
    addItem(bag, "D");
    EXPECT_EQ(contents(bag), (Rows{{"A", 1}, {"D", 1}}));
    releaseItems(bag);
}

TEST(ItemBagTest, LongNamesKeepTheWholeNameAndShowAtMost29Bytes)
{
    std::string first(40, 'x');
    // first and second share their first 29 bytes, so both get the same shown name but stay
    // separate entries, because matching uses the whole name.
    std::string second = std::string(29, 'x') + "y";
    // "é" is two bytes in UTF-8; the 29-byte cut would fall inside the last.
    std::string accented = std::string(28, 'a') + "\xC3\xA9" + "tail";
    KeyedList bag = nullptr;
    for (const std::string& name : {first, second, first, accented}) addItem(bag, name);
    EXPECT_EQ(contents(bag), (Rows{{first, 2}, {second, 1}, {accented, 1}}));
    // The shown name is cut at 29 bytes: 40 'x' and 29 'x' + "y" both give 29 'x'.
    EXPECT_EQ(bag->cKey, std::string(29, 'x'));
    EXPECT_EQ(bag->link->cKey, std::string(29, 'x'));
    // The cut steps back to a whole character: 28 'a' plus a two-byte letter would be split at
    // byte 29, so only the 28 'a' are kept.
    EXPECT_EQ(bag->link->link->cKey, std::string(28, 'a'));
    // Removal matches the whole name, so only second goes, even though first shows the same cKey.
    removeOneItem(bag, second);
    EXPECT_EQ(contents(bag), (Rows{{first, 2}, {accented, 1}}));
    releaseItems(bag);
}

// One use of one item: the target before it, the expected target after it, and the expected result
// of applyItemEffect.
struct EffectCase {
    const char* name;
    ItemTarget before;
    ItemTarget after;
    bool effective;
};

// googletest calls this to name a failing case by its item and its starting HP and SP.
void PrintTo(const EffectCase& c, std::ostream* out)
{
    *out << c.name << " on " << c.before.hp << "/" << c.before.maxHp << " HP, " << c.before.sp << "/" << c.before.maxSp
         << " SP";
}

class ItemEffectTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(ItemEffectTest, ChangesOnlyWhatTheItemGives)
{
    const EffectCase& c = GetParam();
    ItemTarget target = c.before;
    // Traced through the cases: Tonic adds 10 HP, capped at maxHp (2 to 12, but 25 only to 30).
    // Hi-Tonic adds 50 HP, capped (10 to 60 of 100). Steroids raises maxHp by 20 and leaves HP
    // alone. Elixir fills both HP and SP. Lower-case "tonic", "Rum" and "" change nothing and give
    // false.
    EXPECT_EQ(applyItemEffect(target, c.name), c.effective);
    EXPECT_EQ(target.hp, c.after.hp);
    EXPECT_EQ(target.sp, c.after.sp);
    EXPECT_EQ(target.maxHp, c.after.maxHp);
    EXPECT_EQ(target.maxSp, c.after.maxSp);
}

// {hp, sp, maxHp, maxSp}
INSTANTIATE_TEST_SUITE_P(
    Effects, ItemEffectTest,
    ::testing::Values(EffectCase{"Tonic", {2, 1, 30, 10}, {12, 1, 30, 10}, true},
                      EffectCase{"Tonic", {25, 1, 30, 10}, {30, 1, 30, 10}, true},
                      EffectCase{"Hi-Tonic", {2, 1, 30, 10}, {30, 1, 30, 10}, true},
                      EffectCase{"Hi-Tonic", {10, 1, 100, 10}, {60, 1, 100, 10}, true},
                      EffectCase{"Steroids", {2, 1, 30, 10}, {2, 1, 50, 10}, true},
                      EffectCase{"Elixir", {5, 1, 30, 10}, {30, 10, 30, 10}, true},
                      EffectCase{"tonic", {2, 1, 30, 10}, {2, 1, 30, 10}, false},
                      EffectCase{"Rum", {2, 1, 30, 10}, {2, 1, 30, 10}, false},
                      EffectCase{"", {2, 1, 30, 10}, {2, 1, 30, 10}, false}));

class ItemSoundTest : public HeadlessTest {};

// Enter is held for 300 ms. applyItem must not return before that key is released, both for an
// item with an effect (Elixir) and for one without (Rum).
TEST_F(ItemSoundTest, ApplyWaitsForEnterToBeReleasedWithOrWithoutEffect)
{
    ScopedTempDirectory dir;
    for (const char* name : {"Elixir", "Rum"}) {
        int64_t releaseAt = clockMs() + 300;
        scriptKeyHold(KEY_ENTER, clockMs(), releaseAt);
        applyScriptedKeys();
        ItemTarget target{1, 1, 30, 10};
        applyItem(target, name);
        EXPECT_GE(clockMs(), releaseAt) << name;
        EXPECT_FALSE(keyDown(KEY_ENTER));
    }
    // Frees the item sound once, after both uses.
    releaseItemSound();
}
