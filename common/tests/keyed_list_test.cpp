/*
 * Tests the keyed list through its public functions: appends and the copies they make, lookups by
 * both kinds of key, counting and positional access, sorting over a table of key sequences, and
 * the exact display texts captured from a memory stream.
 */
#include "keyed_list.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<int> keysOf(KeyedList list)
{
    std::vector<int> keys;
    for (; list != nullptr; list = list->link) keys.push_back(list->iKey);
    return keys;
}

std::string displayed(KeyedList list, bool wholeList)
{
    char* buffer = nullptr;
    size_t size = 0;
    // open_memstream collects output in a malloc'd buffer whose size is final only after fclose,
    // so the text is copied after closing and the buffer is then freed.
    FILE* stream = open_memstream(&buffer, &size);
    if (wholeList)
        displayList(list, stream);
    else
        displayNode(list, stream);
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

TEST(KeyedList, AppendingToAnEmptyListReturnsACopyAndLeavesTheGivenNodeUnlinked)
{
    KeyedNode given;
    given.iKey = 7;
    given.cKey = "a name far longer than the thirty bytes the old buffers held";
    int payload = 0;
    given.data = &payload;

    KeyedList list = appendNode(nullptr, &given);
    ASSERT_NE(list, nullptr);
    // appendNode stores a fresh copy, so the first node is a different node that shares the given
    // node's name and payload pointer.
    EXPECT_NE(list, &given);
    EXPECT_EQ(list->cKey, given.cKey);
    EXPECT_EQ(list->data, &payload);
    EXPECT_EQ(given.link, nullptr);

    KeyedList same = appendByStringKey(list, nullptr, "second");
    same = appendByIntKey(same, &payload, 42);
    // Appending to a non-empty list keeps the same first node.
    EXPECT_EQ(same, list);
    EXPECT_EQ(countNodes(list), 3);
    EXPECT_EQ(findByStringKey(list, "second"), nodeAt(list, 2));
    EXPECT_EQ(findByIntKey(list, 42), nodeAt(list, 3));
    // String lookup is case-sensitive.
    EXPECT_EQ(findByStringKey(list, "Second"), nullptr);
    EXPECT_EQ(findByIntKey(nullptr, 0), nullptr);
    EXPECT_EQ(nodeAt(list, 4), nullptr);
    EXPECT_EQ(nodeAt(list, 0), nullptr);
    freeList(list);
}

TEST(KeyedList, SortOrdersByIntegerKeyAndKeepsEqualKeysInOrder)
{
    struct Case {
        std::vector<int> keys;
        std::vector<int> sorted;
    };
    const Case cases[] = {
        {{5, 1, 4, 1}, {1, 1, 4, 5}},
        {{}, {}},
        {{3}, {3}},
        {{1, 2, 3}, {1, 2, 3}},
        {{3, 2, 1}, {1, 2, 3}},
        {{2, -7, 2, 0, -7}, {-7, -7, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        KeyedList list = nullptr;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            list = appendByIntKey(list, nullptr, c.keys[i]);
            // Each node's name is its original position, so after sorting the order of equal keys
            // can be checked; with at most five keys per case, the one-digit names compare like
            // numbers.
            lastNode(list)->cKey = std::to_string(i);
        }
        list = sortByIntKey(list);
        EXPECT_EQ(keysOf(list), c.sorted);
        for (KeyedNode* node = list; node != nullptr && node->link != nullptr; node = node->link) {
            if (node->iKey == node->link->iKey) {
                EXPECT_LT(node->cKey, node->link->cKey);
            }
        }
        freeList(list);
    }
}

TEST(KeyedList, DisplayWritesTheFixedTexts)
{
    EXPECT_EQ(displayed(nullptr, false), "List Display:\nList is NULL");
    EXPECT_EQ(displayed(nullptr, true), "List is NULL");

    // The "%s" in the name checks that the name is printed as text, not used as a format.
    KeyedList one = appendByStringKey(nullptr, nullptr, "Bosun %s");
    // The three line feeds are displayNode's two closing ones plus the separator from displayList.
    EXPECT_EQ(displayed(one, true),
              "List Display:\n  iKey:  0\n  cKey:  Bosun %s\n  Link: NONE\n  Data: NONE\n\n\nLIST COUNT: 1\n");

    int payload = 0;
    KeyedList two = appendByIntKey(one, &payload, 9);
    EXPECT_EQ(displayed(two, false), "List Display:\n  iKey:  0\n  cKey:  Bosun %s\n  Link: 9\n  Data: NONE\n\n");
    EXPECT_EQ(displayed(two->link, false), "List Display:\n  iKey:  9\n  cKey:  \n  Link: NONE\n  Data: YES\n\n");
    freeList(two);
}

}  // namespace
